#pragma once
// The weather observed at the end of a resolved celebrity bet.
#include <cstdint>

#include <nlohmann/json.hpp>

namespace skyvane {

struct CelebrityWeatherObject {
    CelebrityWeatherObject() = default;
    // Reads nothing unless all three keys are there, and then logs which were.
    explicit CelebrityWeatherObject(const nlohmann::json& json);

    std::int32_t temp_c = 0;
    // A WeatherOvercast code.
    std::int32_t overcast = 0;
    std::int32_t windspeedKPH = 0;
};

}  // namespace skyvane
