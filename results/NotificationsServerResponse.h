#pragma once
// The replies of the notifications service: the claimable lists, a claim, and the preview or
// purchase of mistake fixes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"
#include "results/ResolvedBetNotification.h"
#include "results/ResolvedBetNotificationServer.h"

namespace skyvane {

struct NotificationsServerResponse {
    NotificationsServerResponse() = default;
    // Both lists stay empty, with a warning, unless both keys are there; a record that fails its
    // own key test is kept with its defaults.
    explicit NotificationsServerResponse(const nlohmann::json& json);

    // One notification per bet record, in list order.
    std::vector<ResolvedBetNotification> ToBetNotification() const;

    std::vector<ResolvedBetNotificationServer> notifications;
    std::vector<ResolvedCelebrityBetNotificationServer> celebrityNotifications;
};

struct ClaimNotificationServerResponse {
    enum class ErrorCode { None = 0, UnknownError = 1, BankTransactionFailed = 2 };

    ClaimNotificationServerResponse() = default;
    explicit ClaimNotificationServerResponse(const nlohmann::json& json);

    std::int64_t leaderboardScore = 0;
    std::int64_t cashWon = 0;
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
    ErrorCode errorCode = ErrorCode::None;
    std::map<std::string, ErrorCode> ErrorNameToCodeMap = {
        {"UNKNOWNERROR", ErrorCode::UnknownError},
        {"BANKTRANSACTIONFAILED", ErrorCode::BankTransactionFailed},
    };
};

struct SimulatedBetNotification {
    SimulatedBetNotification() = default;
    // Without "notification" it logs a warning with the reply and keeps the defaults.
    explicit SimulatedBetNotification(const nlohmann::json& json);

    // The bet as it would stand, or stands, with the chosen mistakes fixed.
    std::optional<ResolvedBetNotificationServer> notificationServer;
    // The gem price of the chosen fixes.
    std::int32_t costPremium = 0;
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
};

}  // namespace skyvane
