#pragma once
// One hour of a station's forecast, in both units. Eight keys are required together (the
// condition name is optional): when one is missing the entry keeps its defaults. The local
// hour, day, month and year of the time stamp are taken in the device's zone when the entry is
// built. Temperatures and wind speeds written with a fraction read rounded, halves away from zero.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/sky/WeatherOvercast.h"

namespace skyvane {

struct HourlyWeatherForecast {
    // A condition name, mapped by WeatherOvercastObject where it is shown.
    std::optional<std::string> overcast_name;
    std::optional<std::string> overcast_desc;
    std::int32_t overcast_id = 0;
    // A WeatherOvercast value.
    std::int32_t overcast = 0;
    std::int32_t temp_c = 0;
    std::int32_t temp_f = 0;
    // Unix seconds of the hour.
    double timestamp = 0.0;
    std::int32_t windspd_kph = 0;
    std::int32_t windspd_mph = 0;
    // Derived, local: hour 0 to 23, day of the month, month 1 to 12, year.
    std::int32_t hour = 0;
    std::int32_t mday = 0;
    std::int32_t mon = 0;
    std::int32_t year = 0;

    HourlyWeatherForecast() = default;
    explicit HourlyWeatherForecast(const nlohmann::json& json);
};

}  // namespace skyvane
