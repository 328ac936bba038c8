#pragma once
// The player's items and their quantities, as the profile read sends them:
// {"inventory": {"items": [{"itemID", "quantity"}, ...]}}.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct UserItem {
    // The shop item's id.
    std::string id;
    std::int32_t quantity = 0;
};

class UserInventoryDataObject {
public:
    UserInventoryDataObject() = default;
    explicit UserInventoryDataObject(std::vector<UserItem> items) : Items(std::move(items)) {}
    // No tree: no items, silently. Without "inventory" or its "items": no items and the warning
    // "UserInventoryDataObject - Not all required fields are present!". Entries without
    // "itemID" are skipped; one without "quantity" counts 0.
    explicit UserInventoryDataObject(const nlohmann::json* tree);

    // The quantity of the first item with exactly this id; 0 when there is none.
    std::int32_t GetItemCountWithId(std::string_view id) const;

    std::vector<UserItem> Items;
};

using UserInventoryPtr = std::shared_ptr<UserInventoryDataObject>;

}  // namespace skyvane
