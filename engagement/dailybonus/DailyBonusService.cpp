/*
 * Sends the daily-bonus requests and turns each reply into a typed record for its callback. The
 * routines share one path: send and wait until the local ServiceReply is filled, branch on its
 * kind, log a failure or build the record from the JSON, then call back. Callers learn of a failed
 * request only through an empty or absent record; the details go to the log.
 */
#include "engagement/dailybonus/DailyBonusService.h"

#include <utility>

#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;

namespace {

CustomRequest Get(const std::string& url) {
    return CustomRequest(url, CustomRequest::REQUEST_METHOD::GET, std::nullopt);
}

}  // namespace

engine::Routine DailyBonusService::RequestDailyBonusesForUser(std::string userid,
                                                              std::string servicePath,
                                                              BonusCallback cb) {
    // Lives in the routine's own frame, so it is still there when the send finishes and the code
    // below reads it.
    ServiceReply reply;
    // The id becomes part of the path, so it is encoded first; a space in it, for example, would
    // not be valid in an address.
    engine::Routine send = SendLinearForReply(
        Get(servicePath + "/available-bonus/" + engine::PercentEncode(userid)), reply);
    co_await std::move(send);
    // Starts empty and stays so in both failure branches: no name, so IsBonusAvailable is false,
    // and a timestamp of 0, so the manager schedules no read.
    DailyBonusServer bonus;
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while getting available daily bonuses for user:\n" + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing daily bonus microservice request's response:\n" +
                   reply.message);
    } else {
        bonus = DailyBonusServer(reply.json);
    }
    if (cb) {
        cb(bonus);
    }
}

engine::Routine DailyBonusService::RequestDailyBonusWages(std::string servicePath,
                                                          WagesCallback cb) {
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(Get(servicePath + "/daily-bonus"), reply);
    co_await std::move(send);
    // Stays absent in both failure branches, which differs from a readable reply without
    // "dailyBonus": that gives a record whose bonus is absent.
    std::optional<DailyBonusWages> wages;
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("Error while getting available daily bonuses wages " + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing daily bonus wages " + reply.message);
    } else {
        wages = DailyBonusWages(reply.json);
    }
    if (cb) {
        cb(std::move(wages));
    }
}

engine::Routine DailyBonusService::RequestClaimDailyBonus(std::string userid,
                                                          std::string servicePath,
                                                          std::string /*bonusName*/,
                                                          ClaimCallback cb) {
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(
        Get(servicePath + "/claim-bonus/" + engine::PercentEncode(userid)), reply);
    co_await std::move(send);
    // An absent claim means the request failed or could not be read. A refusal that the backend
    // words in "error" arrives as a record with that text, so callers have to check both.
    std::optional<DailyBonusClaimedSever> claim;
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Error while getting data from daily bonus claim request: " + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Info("Error while parsing response for claim bonus request:\n" + reply.message);
    } else {
        claim = DailyBonusClaimedSever(reply.json);
    }
    if (cb) {
        cb(std::move(claim));
    }
}

}  // namespace skyvane
