#pragma once
// The stake multipliers on offer and their gem prices: index i of both lists is one offer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct CelebrityMultipliers {
    CelebrityMultipliers() = default;
    // The lists are read only from a reply that holds both "multipliers" and "error". An offer
    // without its "value" or "hardCurrencyCost" leaves both lists empty: the service takes such
    // a reply as unreadable (see UnreadableOffer).
    explicit CelebrityMultipliers(const nlohmann::json& json);

    // Why a reply cannot be read into the table: the first offer that is no object holding both
    // keys; nothing when the table reads.
    static std::optional<std::string> UnreadableOffer(const nlohmann::json& json);

    std::vector<std::int32_t> values;
    std::vector<std::int32_t> hardCurrencyCosts;
};

}  // namespace skyvane
