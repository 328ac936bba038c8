/*
 * Builds the catalog's items from JSON trees. ShopItem first reads its ids, categories and bet
 * modifiers through a static field table, then uses the item id to look up its four texts, so the
 * look-ups must follow the read. ShopItemsResponse wraps the list of items.
 */
#include "economy/ShopItem.h"

#include "core/json/RecordReader.h"
#include "economy/ShopTexts.h"

namespace skyvane {

namespace {

// {"modifier": text, "value": number}; anything else gives a modifier without a name and 0.
struct ModifierKind {
    using Value = BetModifier;
    // The two keys are read independently, so an entry with a name but no number still keeps its
    // name.
    Value Read(const nlohmann::json& value) const {
        return BetModifier(wire::ReadField(value, "modifier", wire::Text),
                           wire::ReadField(value, "value", wire::Float));
    }
};

}  // namespace

ShopItem::ShopItem(const nlohmann::json* tree) {
    using R = ShopItem;
    static const wire::Field<R> kFields[] = {
        {"itemID", &R::itemID, wire::Required, wire::Text},
        {"name", wire::Required},
        {"description", wire::Required},
        {"imageID", &R::imageID, wire::Required, wire::Text},
        {"category", &R::category, wire::Required, wire::PresentElements{wire::Text}},
        {"beforeBetCreation", &R::beforeBetCreationList, wire::Optional,
         wire::Array{ModifierKind{}}},
        {"duringBetResolution", &R::duringBetResolutionList, wire::Optional,
         wire::Array{ModifierKind{}}},
    };
    // A null id would make the dereference below invalid, so such an item ends here without texts.
    // For the id "x2" the name's key is "item.x2.name".
    if (!wire::ReadRecord(tree, *this, kFields) || !itemID) {
        return;
    }
    const std::string prefix = "item." + *itemID + ".";
    name = LocalizedOrOwnText(prefix + "name", tree, "name");
    description = LocalizedOrOwnText(prefix + "description", tree, "description");
    // Unlike the name and the description, these two are not demanded by the table.
    shortDescription = LocalizedOrOwnText(prefix + "shortDescription", tree, "shortDescription");
    shopDescription = LocalizedOrOwnText(prefix + "shopDescription", tree, "shopDescription");
}

ShopItemsResponse::ShopItemsResponse(const nlohmann::json* tree) {
    using R = ShopItemsResponse;
    static const wire::Field<R> kFields[] = {
        {"items", &R::items, wire::Optional, wire::OptionalArray{wire::Nested<ShopItem>}},
    };
    wire::ReadRecord(tree, *this, kFields);
}

}  // namespace skyvane
