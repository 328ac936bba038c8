#pragma once
// A station's hourly forecast: {"forecasts": [entry, ...]} in the answer's order. Without a
// "forecasts" array there is no forecast at all, which consumers tell from an empty one.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "weather/HourlyWeatherForecast.h"

namespace skyvane {

struct HourlyWeatherFullForecast {
    std::optional<std::vector<HourlyWeatherForecast>> forecasts;

    HourlyWeatherFullForecast() = default;
    explicit HourlyWeatherFullForecast(const nlohmann::json& json);
};

}  // namespace skyvane
