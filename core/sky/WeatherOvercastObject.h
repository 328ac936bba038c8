#pragma once
// Turns the backend's sky-condition names into values, and values into the names under which
// the condition's icons and animations are stored. The fog condition is named "atmosphere" on
// both sides.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sky/WeatherOvercast.h"

namespace skyvane {

class WeatherOvercastObject {
public:
    WeatherOvercastObject() = delete;

    // The resource names of Clear to Fog, in value order.
    static const std::vector<std::string>& overcastNames();
    // "undefined" followed by overcastNames, indexed by the value plus one.
    static const std::vector<std::string>& spriteNames();

    // The value of a backend name, looked up exactly after lower-casing (no trimming); Undefined
    // for none and for every unknown name.
    static WeatherOvercast GetOvercastFromString(std::optional<std::string_view> overcastName);
    // The resource name of Clear to Fog; "undefined" for every other value.
    static std::string OvercastToString(WeatherOvercast overcast);
};

}  // namespace skyvane
