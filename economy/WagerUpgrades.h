#pragma once
// The levels of one wager-limit tier, as the upgrade screen lists them.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct WagerUpgrade {
    WagerUpgrade() = default;
    // All seven keys are required; without one the warning "Not all reuqired fields present in
    // WagerUpgrade!" is logged and every field stays 0.
    explicit WagerUpgrade(const nlohmann::json* tree);

    std::int32_t tier = 0;
    std::int32_t level = 0;
    // The highest stake at this level, in cash.
    std::int32_t limit = 0;
    std::int32_t celebrityBetLimit = 0;
    // The price of this one level in cash and in gems.
    std::int32_t cost = 0;
    std::int32_t costPremium = 0;
    std::int32_t playerLevelRequired = 0;
};

// {"wagerUpgrades": [...]}
struct WagerUpgrades {
    WagerUpgrades() = default;
    // The elements in the answer's order, each kept even when incomplete. Without the key the
    // warning "Not all reuqired fields present in WagerUpgrades!" is logged and the list stays
    // absent.
    explicit WagerUpgrades(const nlohmann::json* tree);

    std::optional<std::vector<WagerUpgrade>> wagerUpgrades;
};

}  // namespace skyvane
