#include "engagement/leaderboard/LeaderboardService.h"

#include <algorithm>
#include <utility>

#include "engagement/SideModeReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;

namespace {

LeaderboardList Ranked(std::optional<LeaderboardList> list) {
    LeaderboardList ranked;
    if (list) {
        for (LeaderboardsPlayerData& entry : *list) {
            if (entry.place >= 0) {
                ranked.push_back(std::move(entry));
            }
        }
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const LeaderboardsPlayerData& a, const LeaderboardsPlayerData& b) {
                  return a.place < b.place;
              });
    return ranked;
}

CustomRequest Get(std::string url) {
    return CustomRequest(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
}

}  // namespace

engine::Routine LeaderboardService::RequestGlobalLeaderboards(std::string servicePath,
                                                              GlobalCallback cb) {
    SideModeReply reply;
    engine::Routine send = SendWithRetries(Get(servicePath + "/top-players"), reply);
    co_await std::move(send);
    if (reply.failed) {
        Log::Warning("Error while getting global leaderboards:\n" + reply.errorText);
        if (cb) {
            cb(LeaderboardList{}, LeaderboardList{}, LeaderboardList{}, LeaderboardList{});
        }
        co_return;
    }
    if (!reply.Readable()) {
        Log::Error("Error while parsing global leaderboards request's response:\n" +
                   reply.parseError);
        if (cb) {
            cb(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        }
        co_return;
    }
    LeaderboardsServer boards(reply.body);
    if (cb) {
        cb(Ranked(std::move(boards.topPlayers)), Ranked(std::move(boards.topPlayersCelebrityMode)),
           Ranked(std::move(boards.topPlayersStarsCount)),
           Ranked(std::move(boards.topPlayersStandardAccuracy)));
    }
}

engine::Routine LeaderboardService::RequestGetCurrentPlayerLeaderboards(std::string userid,
                                                                        std::string servicePath,
                                                                        PlayerCallback cb) {
    SideModeReply reply;
    engine::Routine send =
        SendWithRetries(Get(servicePath + "/v2/player/" + engine::PercentEncode(userid)), reply);
    co_await std::move(send);
    const LeaderboardsPlayerData empty;
    if (reply.failed) {
        Log::Warning("Error while getting current player leaderboards:\n" + reply.errorText);
        if (cb) {
            cb(empty, empty, empty, empty);
        }
        co_return;
    }
    if (!reply.Readable()) {
        Log::Error("Error while parsing current player leaderboards request's response:\n" +
                   reply.parseError);
        if (cb) {
            cb(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        }
        co_return;
    }
    LeaderboardsCurrentPlayerServer own(reply.body);
    if (!cb) {
        co_return;
    }
    // The won-bets entry is read and not passed on.
    if (own.player) {
        cb(std::move(own.player), std::move(own.playerCelebrityMode),
           std::move(own.playerStarsCount), std::move(own.playerStandardAccuracyMode));
    } else {
        cb(empty, empty, empty, empty);
    }
}

}  // namespace skyvane
