#pragma once
// The price of one bet beyond the free active-bet slots, in gems and in cash.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct AdditionalBetSlotCost {
    AdditionalBetSlotCost() = default;
    // Reads nothing without "additionalBetSlotCost".
    explicit AdditionalBetSlotCost(const nlohmann::json& json);

    // In gems; 0 or less means that no extra slot is needed.
    std::int32_t additionalBetSlotCost = 0;
    // In cash.
    std::int32_t additionalBetSlotSoftCurrencyCost = 0;
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
};

}  // namespace skyvane
