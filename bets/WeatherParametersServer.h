#pragma once
// The choices offered for one time slot: the forecast the pickers start on, the sky conditions,
// the temperature ranges and the wind values (read in pairs as range ends).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "weather/Temperature.h"

namespace skyvane {

struct WeatherParameterServerForecast {
    WeatherParameterServerForecast() = default;
    // Reads all three values, or none.
    explicit WeatherParameterServerForecast(const nlohmann::json& json);

    // A WeatherOvercast value.
    std::int32_t overcast = 0;
    std::int32_t windSpeed = 0;
    std::int32_t temperature = 0;
};

struct WeatherParametersServer {
    WeatherParametersServer() = default;
    // Reads the object under "weatherParameters", warning when it or one of its required keys is
    // missing; "error" is read from that object, or from the top level without it.
    explicit WeatherParametersServer(const nlohmann::json& json);

    WeatherParameterServerForecast forecast;
    // Sky-condition names in the backend's order.
    std::vector<std::optional<std::string>> overcast;
    std::vector<std::int32_t> wind;
    std::int32_t locationID = 0;
    std::optional<std::string> error;
    // One entry per element of the reply; none where the element was no pair of numbers.
    std::vector<std::optional<Temperature>> temperature;
};

}  // namespace skyvane
