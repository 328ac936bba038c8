#pragma once
// The sky condition's enumerator name for the log texts of bets and results.
#include <string>

#include "core/sky/WeatherOvercast.h"

namespace skyvane {

// "Undefined", "Clear", ..., "Fog"; the number of any other value.
std::string OvercastName(WeatherOvercast overcast);

}  // namespace skyvane
