#pragma once
// The current forecast for a placed bet's slot and station.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct BetWeatherPrediction {
    BetWeatherPrediction() = default;
    // Reads the error texts, then the forecast of "prediction" when it holds the three values;
    // without "prediction" it logs a warning.
    explicit BetWeatherPrediction(const nlohmann::json& json);

    std::int32_t temperature = 0;
    std::int32_t windspeed = 0;
    // A WeatherOvercast value.
    std::int32_t overcast = 0;
    // Unix seconds.
    std::int64_t timestamp = 0;
    std::optional<std::string> temperatureUnits;
    std::optional<std::string> windSpeedUnits;
    std::optional<std::string> betID;
    // A text here: a number in its place reads as absent.
    std::optional<std::string> locationID;
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
};

}  // namespace skyvane
