#include "account/UserInventoryDataObject.h"

#include "account/RecordJson.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

UserInventoryDataObject::UserInventoryDataObject(const nlohmann::json* tree) {
    if (tree == nullptr) {
        return;
    }
    const nlohmann::json* items = FieldOf(FieldOf(tree, "inventory"), "items");
    if (items == nullptr) {
        engine::Log::Warning("UserInventoryDataObject - Not all required fields are present!");
        return;
    }
    if (!items->is_array()) {
        return;
    }
    for (const nlohmann::json& entry : *items) {
        const nlohmann::json* itemId = FieldOf(&entry, "itemID");
        if (itemId == nullptr) {
            continue;
        }
        Items.push_back({TextOf(itemId).value_or(""), record::WholeNumber32(&entry, "quantity")});
    }
}

std::int32_t UserInventoryDataObject::GetItemCountWithId(std::string_view id) const {
    for (const UserItem& item : Items) {
        if (item.id == id) {
            return item.quantity;
        }
    }
    return 0;
}

}  // namespace skyvane
