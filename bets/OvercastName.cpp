/*
 * Maps each sky condition to a fixed name, and any value outside the enumerators to its number.
 */
#include "bets/OvercastName.h"

namespace skyvane {

std::string OvercastName(WeatherOvercast overcast) {
    switch (overcast) {
        case WeatherOvercast::Undefined:
            return "Undefined";
        case WeatherOvercast::Clear:
            return "Clear";
        case WeatherOvercast::FewClouds:
            return "FewClouds";
        case WeatherOvercast::Clouds:
            return "Clouds";
        case WeatherOvercast::Rain:
            return "Rain";
        case WeatherOvercast::Snow:
            return "Snow";
        case WeatherOvercast::Thunderstorm:
            return "Thunderstorm";
        case WeatherOvercast::Fog:
            return "Fog";
    }
    // An enum can hold a number that no case names, such as one cast from an integer: 42 gives
    // "42".
    return std::to_string(static_cast<std::int32_t>(overcast));
}

}  // namespace skyvane
