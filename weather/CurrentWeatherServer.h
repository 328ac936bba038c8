#pragma once
// The observed weather of a station now, in both units. Nine keys are required together: when
// one is missing, nothing is read and the record keeps its defaults (zeros, so the sky reads
// Clear, no texts, no sunrise or sunset). Nothing is logged. Temperatures and wind speeds written
// with a fraction read rounded, halves away from zero.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/sky/WeatherOvercast.h"

namespace skyvane {

struct CurrentWeatherServer {
    // Unix seconds of the observation.
    std::int32_t timestamp = 0;
    std::int32_t temp_c = 0;
    std::int32_t temp_f = 0;
    std::int32_t windspd_kph = 0;
    std::int32_t windspd_mph = 0;
    // The weather provider's condition code; never shown.
    std::int32_t overcast_id = 0;
    // A WeatherOvercast value.
    std::int32_t overcast = 0;
    std::optional<std::string> overcast_name;
    std::optional<std::string> overcast_desc;
    // Unix seconds; -1 when the answer gave none.
    std::int64_t sunrise = -1;
    std::int64_t sunset = -1;

    CurrentWeatherServer() = default;
    explicit CurrentWeatherServer(const nlohmann::json& json);

    WeatherOvercast overcastType() const { return static_cast<WeatherOvercast>(overcast); }

    // "overcast_name: clear, overcast: 0, temp_c: 21, ..." in the backend's key order.
    std::string ToString() const;
};

}  // namespace skyvane
