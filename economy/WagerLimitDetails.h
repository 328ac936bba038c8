#pragma once
// The wager-limit levels of the backend: the level a player holds, the level that can be bought
// next, both together as the details of a player's level, and the answer to a buy. The client
// never computes a limit; it only reads these. Every number is a whole number on the wire: one
// written with a decimal point reads as 0. Missing keys leave zeros (or no next level) and are
// not logged.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace skyvane {

struct WagerLimitCurrentLevel {
    WagerLimitCurrentLevel() = default;
    // All four keys are required; without one (or without an object) every field stays 0.
    explicit WagerLimitCurrentLevel(const nlohmann::json* tree);

    std::int64_t Level = 0;
    // The highest stake of one bet, in cash.
    std::int64_t MaxWager = 0;
    std::int64_t Tier = 0;
    std::int64_t MaxWagerCelebrity = 0;
};

struct WagerLimitNextLevel {
    WagerLimitNextLevel() = default;
    // "maxWager", "level", "upgradeCost", "playerLevelRequired" and "tier" are required; without
    // one (or without an object) the numbers stay 0 and IsMaxLevel is true.
    explicit WagerLimitNextLevel(const nlohmann::json* tree);

    // True when there is no level to buy.
    bool IsMaxLevel = true;
    std::int64_t Level = 0;
    std::int64_t MaxWager = 0;
    // The price in cash and in gems.
    std::int64_t UpgradeCost = 0;
    std::int64_t UpgradeCostPremium = 0;
    std::int64_t PlayerLevelRequired = 0;
    std::int64_t Tier = 0;
};

// {"wagerUpgrade": {"current": {...}, "next": {...}}}
struct WagerLimitDetails {
    WagerLimitDetails() = default;
    // Without "wagerUpgrade" (or with a null one) both levels stay absent. Otherwise the current
    // level is there only when "current" is, and the next level always is (IsMaxLevel without
    // "next").
    explicit WagerLimitDetails(const nlohmann::json* tree);

    std::optional<WagerLimitCurrentLevel> CurrentLevel;
    std::optional<WagerLimitNextLevel> NextLevel;
};

// {"upgradeResponse": {"current": {...}, "next": {...}}}; it carries no error.
struct WagerLimitUpgradeTransactionResponse {
    WagerLimitUpgradeTransactionResponse() = default;
    // Without "upgradeResponse" (or with a null one) both stay absent; otherwise both are built,
    // each from its key or from nothing.
    explicit WagerLimitUpgradeTransactionResponse(const nlohmann::json* tree);

    std::optional<WagerLimitCurrentLevel> Current;
    std::optional<WagerLimitNextLevel> Next;
};

}  // namespace skyvane
