#include "engagement/dailybonus/DailyBonusService.h"

#include <utility>

#include "engagement/SideModeReply.h"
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
    SideModeReply reply;
    engine::Routine send = SendWithRetries(
        Get(servicePath + "/available-bonus/" + engine::PercentEncode(userid)), reply);
    co_await std::move(send);
    DailyBonusServer bonus;
    if (reply.failed) {
        Log::Warning("Error while getting available daily bonuses for user:\n" + reply.errorText);
    } else if (!reply.Readable()) {
        Log::Error("Error while parsing daily bonus microservice request's response:\n" +
                   reply.parseError);
    } else {
        bonus = DailyBonusServer(reply.body);
    }
    if (cb) {
        cb(bonus);
    }
}

engine::Routine DailyBonusService::RequestDailyBonusWages(std::string servicePath,
                                                          WagesCallback cb) {
    SideModeReply reply;
    engine::Routine send = SendWithRetries(Get(servicePath + "/daily-bonus"), reply);
    co_await std::move(send);
    std::optional<DailyBonusWages> wages;
    if (reply.failed) {
        Log::Warning("Error while getting available daily bonuses wages " + reply.errorText);
    } else if (!reply.Readable()) {
        Log::Error("Error while parsing daily bonus wages " + reply.parseError);
    } else {
        wages = DailyBonusWages(reply.body);
    }
    if (cb) {
        cb(std::move(wages));
    }
}

engine::Routine DailyBonusService::RequestClaimDailyBonus(std::string userid,
                                                          std::string servicePath,
                                                          std::string /*bonusName*/,
                                                          ClaimCallback cb) {
    SideModeReply reply;
    engine::Routine send =
        SendWithRetries(Get(servicePath + "/claim-bonus/" + engine::PercentEncode(userid)), reply);
    co_await std::move(send);
    std::optional<DailyBonusClaimedSever> claim;
    if (reply.failed) {
        Log::Error("Error while getting data from daily bonus claim request: " + reply.errorText);
    } else if (!reply.Readable()) {
        Log::Info("Error while parsing response for claim bonus request:\n" + reply.parseError);
    } else {
        claim = DailyBonusClaimedSever(reply.body);
    }
    if (cb) {
        cb(std::move(claim));
    }
}

}  // namespace skyvane
