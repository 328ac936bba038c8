#pragma once
// One resolved bet of the main mode as the notifications service sends it: the player's choice,
// the observed weather, the mistakes, the payout and the items.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "results/DataBeforeApplyingItem.h"

namespace skyvane {

class ResolvedBetNotification;

struct ResolvedBetNotificationServer {
    ResolvedBetNotificationServer() = default;
    // Reads nothing unless the twenty required keys are there, and then logs a warning.
    explicit ResolvedBetNotificationServer(const nlohmann::json& json);

    ResolvedBetNotification ToBetNotification() const;
    // Every field on its own line after a label, for the log.
    std::string ToString() const;

    // The backend's notification kind; 3 and 4 are celebrity bets.
    std::int32_t type = 0;
    std::int32_t user_temp_low = 0;
    std::int32_t user_temp_high = 0;
    std::int32_t user_windspd_low = 0;
    std::int32_t user_windspd_high = 0;
    // WeatherOvercast values.
    std::int32_t user_overcast = 0;
    std::int32_t bet_locationID = 0;
    std::int32_t actual_overcast = 0;
    std::int32_t actual_temp_low = 0;
    std::int32_t actual_temp_high = 0;
    std::int32_t actual_windspd_low = 0;
    std::int32_t actual_windspd_high = 0;
    std::int32_t totalMistakes = 0;
    std::int64_t bet_cash_won = 0;
    std::int64_t bet_cash_spent = 0;
    // -1 when the backend sent none.
    std::int64_t leaderboard_score = 0;
    std::optional<std::string> user_id;
    std::optional<std::string> notification_id;
    std::optional<std::string> temperatureUnits;
    std::optional<std::string> bet_id;
    // Unix seconds.
    double time_created = 0.0;
    double bet_resolution_time = 0.0;
    double bet_odds = 0.0;
    bool claimed = false;
    // 0 means that the parameter was hit.
    std::int32_t mistakesOvercast = 0;
    std::int32_t mistakesTemperature = 0;
    std::int32_t mistakesWindspeed = 0;
    // The notifications made from this record carry the same values.
    std::optional<DataBeforeApplyingItem> dataBeforeApplyingItem;
    std::vector<std::string> itemsList;
};

}  // namespace skyvane
