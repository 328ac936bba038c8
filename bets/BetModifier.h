#pragma once
// One effect that a catalog item has on a bet: a name the client or the backend acts on and its
// factor. The client acts on "betDurationMultiplier" and "rewardMultiplier".
#include <optional>
#include <string>
#include <utility>

namespace skyvane {

struct BetModifier {
    BetModifier(std::optional<std::string> setModifier, float valueToSet)
        : modifier(std::move(setModifier)), value(valueToSet) {}

    std::optional<std::string> modifier;
    float value = 0.0f;
};

}  // namespace skyvane
