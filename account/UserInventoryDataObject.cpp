#include "account/UserInventoryDataObject.h"

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

// An entry names an item when it has an "itemID", even one that is no text; without "quantity"
// it counts 0.
wire::Table<UserItem> ItemFields() {
    static const wire::Field<UserItem> fields[] = {
        {"itemID", &UserItem::id, wire::Required, wire::Text},
        {"quantity", &UserItem::quantity, wire::Optional, wire::Int},
    };
    return fields;
}

}  // namespace

UserInventoryDataObject::UserInventoryDataObject(const nlohmann::json* tree) {
    if (tree == nullptr) {
        return;
    }
    const nlohmann::json* items = wire::FieldOf(wire::FieldOf(tree, "inventory"), "items");
    if (items == nullptr) {
        engine::Log::Warning("UserInventoryDataObject - Not all required fields are present!");
        return;
    }
    Items = wire::PresentElements{wire::Checked<UserItem>(ItemFields())}.Read(*items);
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
