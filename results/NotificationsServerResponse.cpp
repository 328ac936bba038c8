#include "results/NotificationsServerResponse.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

NotificationsServerResponse::NotificationsServerResponse(const nlohmann::json& json) {
    if (!HasKeys(json, {"notifications", "celebrityNotifications"})) {
        engine::Log::Warning("Could not create NotificationServerResponse - invalid json!");
        return;
    }
    const nlohmann::json& bets = json["notifications"];
    if (bets.is_array()) {
        notifications.reserve(bets.size());
        for (const nlohmann::json& element : bets) {
            notifications.emplace_back(element);
        }
    }
    const nlohmann::json& celebrities = json["celebrityNotifications"];
    if (celebrities.is_array()) {
        celebrityNotifications.reserve(celebrities.size());
        for (const nlohmann::json& element : celebrities) {
            celebrityNotifications.emplace_back(element);
        }
    }
}

std::vector<ResolvedBetNotification> NotificationsServerResponse::ToBetNotification() const {
    std::vector<ResolvedBetNotification> list;
    list.reserve(notifications.size());
    for (const ResolvedBetNotificationServer& record : notifications) {
        list.emplace_back(record);
    }
    return list;
}

ClaimNotificationServerResponse::ClaimNotificationServerResponse(const nlohmann::json& json) {
    if (!json.is_object()) {
        return;
    }
    using A = AuxiliaryMethods;
    if (json.contains("claimedNotification")) {
        const nlohmann::json& claimed = json["claimedNotification"];
        A::JSONObjectGetField(claimed, "leaderboardScore", leaderboardScore);
        A::JSONObjectGetField(claimed, "bet_cash_won", cashWon);
    }
    if (const nlohmann::json* name = FieldOf(json, "error"); name && name->is_string()) {
        A::JSONObjectGetField(json, "error", error);
        auto code = ErrorNameToCodeMap.find(engine::ToUpper(*error));
        errorCode = code != ErrorNameToCodeMap.end() ? code->second : ErrorCode::UnknownError;
    }
    if (json.contains("errorDescription")) {
        A::JSONObjectGetField(json, "errorDescription", errorDescription);
    }
}

SimulatedBetNotification::SimulatedBetNotification(const nlohmann::json& json) {
    if (!HasKey(json, "notification")) {
        engine::Log::Warning("SimulatedBetNotification response not contains required fields!" +
                             celebrity_json::PrettyText(json));
        return;
    }
    using A = AuxiliaryMethods;
    notificationServer.emplace(json["notification"]);
    if (json.contains("costPremium")) {
        A::JSONObjectGetField(json, "costPremium", costPremium);
    }
    A::JSONObjectGetField(json, "error", error);
    if (error) {
        engine::Log::Error(*error);
    }
    A::JSONObjectGetField(json, "errorDescription", errorDescription);
    if (errorDescription) {
        engine::Log::Error(*errorDescription);
    }
}

}  // namespace skyvane
