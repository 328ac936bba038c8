/*
 * Turns the JSON replies of the notifications service into structs, each constructor reading
 * through tables of keys and members. The list reply holds nested records, a claim draws its
 * amounts and its error texts from two levels of the JSON, and a fix reply also logs the error
 * texts it carries.
 */
#include "results/NotificationsServerResponse.h"

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

NotificationsServerResponse::NotificationsServerResponse(const nlohmann::json& json) {
    using R = NotificationsServerResponse;
    static const wire::Field<R> kFields[] = {
        {"notifications", &R::notifications, wire::Required,
         wire::Array{wire::Nested<ResolvedBetNotificationServer>}},
        {"celebrityNotifications", &R::celebrityNotifications, wire::Required,
         wire::Array{wire::Nested<ResolvedCelebrityBetNotificationServer>}},
    };
    wire::ReadRecord(json, *this, kFields,
                     "Could not create NotificationServerResponse - invalid json!");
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
    using R = ClaimNotificationServerResponse;
    static const wire::Field<R> kFields[] = {
        {"error", &R::error, wire::Optional, wire::WrittenText},
        {"errorDescription", &R::errorDescription, wire::Optional, wire::WrittenText},
    };
    // These keys lie inside "claimedNotification", while those of kFields lie beside it, so two
    // tables and two reads are needed. Without that object both amounts stay 0.
    static const wire::Field<R> kClaimedFields[] = {
        {"leaderboardScore", &R::leaderboardScore, wire::Optional, wire::Long},
        {"bet_cash_won", &R::cashWon, wire::Optional, wire::Long},
    };
    if (const nlohmann::json* claimed = wire::FieldOf(json, "claimedNotification")) {
        wire::ReadRecord(claimed, *this, kClaimedFields);
    }
    wire::ReadRecord(json, *this, kFields);
    if (error) {
        // The map's keys are upper case, so the name is raised before the search:
        // "BankTransactionFailed" finds its code and an unlisted name gives UnknownError. A reply
        // without an error keeps None.
        auto code = ErrorNameToCodeMap.find(engine::ToUpper(*error));
        errorCode = code != ErrorNameToCodeMap.end() ? code->second : ErrorCode::UnknownError;
    }
}

SimulatedBetNotification::SimulatedBetNotification(const nlohmann::json& json) {
    using R = SimulatedBetNotification;
    static const wire::Field<R> kFields[] = {
        {"notification", &R::notificationServer, wire::Required,
         wire::Nested<ResolvedBetNotificationServer>},
        {"costPremium", &R::costPremium, wire::Optional, wire::Int},
        {"error", &R::error, wire::Optional, wire::WrittenText},
        {"errorDescription", &R::errorDescription, wire::Optional, wire::WrittenText},
    };
    // A refused reply leaves the members at their defaults, so there would be no error text to log
    // below.
    if (!wire::ReadRecord(json, *this, kFields,
                          {"SimulatedBetNotification response not contains required fields!",
                           &wire::TreeDetail})) {
        return;
    }
    // An error text does not discard the record: notificationServer stays filled beside it.
    if (error) {
        engine::Log::Error(*error);
    }
    if (errorDescription) {
        engine::Log::Error(*errorDescription);
    }
}

}  // namespace skyvane
