#pragma once
// A resolved bet as it stood before an item changed it, sent inside a bet notification.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace skyvane {

struct DataBeforeApplyingItem {
    DataBeforeApplyingItem() = default;
    // Reads nothing unless all seventeen keys are there, and then logs a warning.
    explicit DataBeforeApplyingItem(const nlohmann::json& json);

    std::int32_t bet_locationID = 0;
    std::int32_t bet_timeslotHours = 0;
    std::int32_t mistakesOvercast = 0;
    std::int32_t mistakesTemperature = 0;
    std::int32_t mistakesWindspeed = 0;
    std::int32_t type = 0;
    std::int32_t user_temp_low = 0;
    std::int32_t user_temp_high = 0;
    std::int32_t user_windspd_low = 0;
    std::int32_t user_windspd_high = 0;
    std::int32_t user_overcast = 0;
    std::int32_t totalMistakes = 0;
    double bet_odds = 0.0;
    double bet_resolution_time = 0.0;
    double time_created = 0.0;
    std::int64_t bet_cash_won = 0;
    std::int64_t bet_cash_spent = 0;
};

}  // namespace skyvane
