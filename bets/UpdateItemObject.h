#pragma once
// One item added to a placed bet, as the add-item body lists it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace skyvane {

struct UpdateItemObject {
    UpdateItemObject() = default;
    UpdateItemObject(std::optional<std::string> itemID, std::int32_t quantity)
        : itemID(std::move(itemID)), quantity(quantity) {}
    // Reads both keys, or neither when one is missing.
    explicit UpdateItemObject(const nlohmann::json& json);

    std::optional<std::string> itemID;
    std::int32_t quantity = 0;
};

}  // namespace skyvane
