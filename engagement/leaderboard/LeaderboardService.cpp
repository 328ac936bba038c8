/*
 * Sends the two leaderboard GET requests and turns each outcome into one callback. Both routines
 * wait for the reply, separate a failed request from an unreadable body, and otherwise build the
 * record from the JSON. Failure gives empty values and an unreadable body absent ones, so the
 * receiver can tell them apart. Without a callback the request is still sent and errors are still
 * logged.
 */
#include "engagement/leaderboard/LeaderboardService.h"

#include <algorithm>
#include <utility>

#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;

namespace {

// An absent list comes out empty, so a readable reply always yields four present lists. Places 2,
// -1, 0, 1 come out as 0, 1, 2; entries with equal places have no fixed order among themselves.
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

// The arguments are taken by value because the routine is suspended during the request and may
// outlive the caller's own strings.
engine::Routine LeaderboardService::RequestGlobalLeaderboards(std::string servicePath,
                                                              GlobalCallback cb) {
    // Lives in the routine's frame, so it is still there to be filled while the routine waits.
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(Get(servicePath + "/top-players"), reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while getting global leaderboards:\n" + reply.message);
        if (cb) {
            cb(LeaderboardList{}, LeaderboardList{}, LeaderboardList{}, LeaderboardList{});
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing global leaderboards request's response:\n" + reply.message);
        if (cb) {
            cb(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        }
        co_return;
    }
    LeaderboardsServer boards(reply.json);
    if (cb) {
        cb(Ranked(std::move(boards.topPlayers)), Ranked(std::move(boards.topPlayersCelebrityMode)),
           Ranked(std::move(boards.topPlayersStarsCount)),
           Ranked(std::move(boards.topPlayersStandardAccuracy)));
    }
}

engine::Routine LeaderboardService::RequestGetCurrentPlayerLeaderboards(std::string userid,
                                                                        std::string servicePath,
                                                                        PlayerCallback cb) {
    ServiceReply reply;
    // The id has to be one path segment; an unencoded "/" or "?" in it would change the address
    // requested.
    engine::Routine send =
        SendLinearForReply(Get(servicePath + "/v2/player/" + engine::PercentEncode(userid)), reply);
    co_await std::move(send);
    // Place 0, points 0, no id and no name.
    const LeaderboardsPlayerData empty;
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while getting current player leaderboards:\n" + reply.message);
        if (cb) {
            cb(empty, empty, empty, empty);
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing current player leaderboards request's response:\n" +
                   reply.message);
        if (cb) {
            cb(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        }
        co_return;
    }
    LeaderboardsCurrentPlayerServer own(reply.json);
    if (!cb) {
        co_return;
    }
    // The won-bets entry is read and not passed on.
    if (own.player) {
        // The main entry decides for all four: when it is present, the others are passed as they
        // are, possibly absent.
        cb(std::move(own.player), std::move(own.playerCelebrityMode),
           std::move(own.playerStarsCount), std::move(own.playerStandardAccuracyMode));
    } else {
        // Entries the reply held for the other boards are dropped here too.
        cb(empty, empty, empty, empty);
    }
}

}  // namespace skyvane
