#pragma once
// The sky condition of a weather record or a bet. The backend's integer sky-condition fields
// carry exactly these values.
#include <cstdint>

namespace skyvane {

enum class WeatherOvercast : std::int32_t {
    Undefined = -1,
    Clear = 0,
    FewClouds = 1,
    Clouds = 2,
    Rain = 3,
    Snow = 4,
    Thunderstorm = 5,
    Fog = 6,
};

}  // namespace skyvane
