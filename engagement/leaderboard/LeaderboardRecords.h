#pragma once
// The leaderboard service's records: one entry, the four top lists and the player's own entries.
// Some fields are named apart from their keys ("playerWonBetsCount" fills
// playerStandardWonBetsMode, "playerAccuracy" playerStandardAccuracyMode).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct LeaderboardsPlayerData {
    // The rank, 1 for the first.
    std::int64_t place = 0;
    // The score; on the accuracy board the fraction times 10000 (0.8765 is 8765).
    std::int64_t points = 0;
    std::optional<std::string> user_id;
    std::optional<std::string> displayName;

    LeaderboardsPlayerData() = default;
    // An object without "place" or "points" gives an empty entry.
    LeaderboardsPlayerData(const nlohmann::json& json, bool isPercent);
};

using LeaderboardList = std::vector<LeaderboardsPlayerData>;

// The top-players reply, read from its "players" object.
struct LeaderboardsServer {
    std::optional<LeaderboardList> topPlayers;
    std::optional<LeaderboardList> topPlayersCelebrityMode;
    std::optional<LeaderboardList> topPlayersStarsCount;
    std::optional<LeaderboardList> topPlayersStandardAccuracy;

    LeaderboardsServer() = default;
    explicit LeaderboardsServer(const nlohmann::json& json);
};

// The player's own entries.
struct LeaderboardsCurrentPlayerServer {
    std::optional<LeaderboardsPlayerData> player;
    std::optional<LeaderboardsPlayerData> playerCelebrityMode;
    std::optional<LeaderboardsPlayerData> playerStandardWonBetsMode;
    std::optional<LeaderboardsPlayerData> playerStandardAccuracyMode;
    std::optional<LeaderboardsPlayerData> playerStarsCount;

    LeaderboardsCurrentPlayerServer() = default;
    explicit LeaderboardsCurrentPlayerServer(const nlohmann::json& json);
};

}  // namespace skyvane
