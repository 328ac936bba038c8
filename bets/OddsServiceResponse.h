#pragma once
// The odds of a candidate bet and one modifier per parameter; all 0 until the odds reply fills
// them, and only the error when the backend or the network failed.
#include <optional>
#include <string>

namespace skyvane {

struct OddsServiceResponse {
    float odds = 0.0f;
    float overcastOddsModifier = 0.0f;
    float temperatureOddsModifier = 0.0f;
    float windSpeedOddsModifier = 0.0f;
    std::optional<std::string> error;
};

}  // namespace skyvane
