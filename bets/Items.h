#pragma once
// The items a bet can carry. Each is a catalog item of the category "betCreationConsumable"; the
// client acts on the first two itself (the watch shortens the time to resolution, the star
// multiplies the odds shown), the backend on the rest.
#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace skyvane {

struct ItemIds {
    static constexpr std::string_view PocketWatch = "item_pocket_watch";
    static constexpr std::string_view LuckyStar = "item_lucky_star";
    // Can also be added to a placed bet.
    static constexpr std::string_view Lifebelt = "item_lifebelt";
    static constexpr std::string_view Thermometer = "item_thermometer";
    static constexpr std::string_view Umbrella = "item_umbrella";
    static constexpr std::string_view Windmill = "item_windmill";

    static constexpr std::array<std::string_view, 6> All = {PocketWatch, LuckyStar, Lifebelt,
                                                            Thermometer, Umbrella,  Windmill};
};

// A component of the bet scenes that holds nothing and does nothing.
class Items : public engine::Component {};

}  // namespace skyvane
