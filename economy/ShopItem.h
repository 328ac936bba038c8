#pragma once
// The shop's catalog: every item that exists, with the changes it makes to a bet. The bet screens
// act on the category "betCreationConsumable" (the items a bet can carry), on a first
// before-creation modifier "betDurationMultiplier" and on a first during-resolution modifier
// "rewardMultiplier"; the shop itself interprets none of it.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/BetModifier.h"

namespace skyvane {

struct ShopItem {
    ShopItem() = default;
    // "itemID", "name", "description", "imageID" and "category" are required: without one (or
    // without a tree) the item keeps null texts and empty lists, silently, and is still listed.
    // The texts come from the string tables under "item.<itemID>.<text>", else from the answer.
    explicit ShopItem(const nlohmann::json* tree);

    // Also the id of its inventory entries and the name of its card pictures.
    std::optional<std::string> itemID;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> shortDescription;
    std::optional<std::string> shopDescription;
    std::optional<std::string> imageID;
    std::vector<std::string> category;
    std::vector<BetModifier> beforeBetCreationList;
    std::vector<BetModifier> duringBetResolutionList;
};

// {"items": [...]}
struct ShopItemsResponse {
    enum class ErrorCode { None = 0, UnknownError = 1 };

    ShopItemsResponse() = default;
    // No "items" (or no array): no list.
    explicit ShopItemsResponse(const nlohmann::json* tree);

    std::optional<std::vector<ShopItem>> items;
    // An answer never sets it.
    ErrorCode errorCode = ErrorCode::None;
};

}  // namespace skyvane
