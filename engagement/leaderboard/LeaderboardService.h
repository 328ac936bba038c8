#pragma once
// The leaderboard service: the top entries of the four boards in one request, the player's own
// entries in another. Each request is a routine that the manager runs on its own object and
// that calls back exactly once.
#include <functional>
#include <optional>
#include <string>

#include "engagement/leaderboard/LeaderboardRecords.h"
#include "engine/core/Routine.h"

namespace skyvane {

class LeaderboardService {
public:
    // Main, celebrity, stars, accuracy. Empty lists after a network failure, absent ones after
    // an unreadable body.
    using GlobalCallback = std::function<void(
        std::optional<LeaderboardList> main, std::optional<LeaderboardList> celebrity,
        std::optional<LeaderboardList> stars, std::optional<LeaderboardList> accuracy)>;
    // Main, celebrity, stars, accuracy. Empty entries after a network failure or a reply without
    // "player", absent ones after an unreadable body.
    using PlayerCallback = std::function<void(std::optional<LeaderboardsPlayerData> main,
                                              std::optional<LeaderboardsPlayerData> celebrity,
                                              std::optional<LeaderboardsPlayerData> stars,
                                              std::optional<LeaderboardsPlayerData> accuracy)>;

    // GET servicePath + "/top-players"; each list without absent entries and negative places,
    // sorted by place.
    static engine::Routine RequestGlobalLeaderboards(std::string servicePath, GlobalCallback cb);
    // GET servicePath + "/v2/player/" + userid.
    static engine::Routine RequestGetCurrentPlayerLeaderboards(std::string userid,
                                                               std::string servicePath,
                                                               PlayerCallback cb);
};

}  // namespace skyvane
