/*
 * Fills the shop's bundle records from JSON trees. Each constructor runs wire::ReadRecord over a
 * static table of keys and targets; a table entry without a target only demands that the key is
 * there. The two bundle types then go on, when that read succeeded, to fetch their texts through
 * LocalizedOrOwnText, under a key prefix built from the id that was just read. The two response
 * types only wrap the lists that ShopManager caches.
 */
#include "economy/ShopBundles.h"

#include "core/json/RecordReader.h"
#include "economy/ShopTexts.h"

namespace skyvane {

namespace {

// Reads an integer first and converts it after, so the float price holds a whole number; float is
// exact for these up to 16777216.
float WholePrice(const nlohmann::json& value) {
    return static_cast<float>(wire::ReadInt(value));
}
constexpr wire::ReadBy<&WholePrice> kWholePrice{};

// {"currencyName": text, "amount": whole number}
void SetPrice(ShopSoftCurrencyBundle& bundle, nlohmann::json price) {
    bundle.bundlePriceCurrencyName = wire::ReadField(price, "currencyName", wire::Text);
    bundle.bundlePriceAmount = wire::ReadField(price, "amount", wire::Int);
}
// Uses the same two inner keys as the price; only the enclosing "bundleReward" key tells them
// apart.
void SetReward(ShopSoftCurrencyBundle& bundle, nlohmann::json reward) {
    bundle.bundleRewardCurrencyName = wire::ReadField(reward, "currencyName", wire::Text);
    bundle.bundleRewardAmount = wire::ReadField(reward, "amount", wire::Int);
}

}  // namespace

BundleItem::BundleItem(const nlohmann::json* tree) {
    using R = BundleItem;
    static const wire::Field<R> kFields[] = {
        {"itemID", &R::itemID, wire::Required, wire::Text},
        {"quantity", &R::quantity, wire::Required, wire::Int},
    };
    wire::ReadRecord(tree, *this, kFields);
}

ShopItemBundle::ShopItemBundle(const nlohmann::json* tree) {
    using R = ShopItemBundle;
    // The -1 applies when the read succeeds without a "price"; a failed read leaves the member's
    // initial 0.
    static const wire::Field<R> kFields[] = {
        {"itemBundleID", &R::item_id, wire::Required, wire::Text},
        {"name", wire::Required},
        {"shopDescription", wire::Required},
        {"itemsInBundle", &R::bundleItems, wire::Required, wire::Array{wire::Nested<BundleItem>}},
        {"description", &R::description, wire::Optional, wire::Text},
        {"shortDescription", &R::descriptionShort, wire::Optional, wire::Text},
        {"imageID", &R::image_id, wire::Optional, wire::Text},
        {"price", &R::price, wire::Optional, kWholePrice, -1.0f},
    };
    // The id is tested separately because it is dereferenced for the prefix, and a key that is
    // present may still hold no text. For the id "b1" the title is looked up under
    // "itemBundle.b1.name".
    if (!wire::ReadRecord(tree, *this, kFields) || !item_id) {
        return;
    }
    const std::string prefix = "itemBundle." + *item_id + ".";
    title = LocalizedOrOwnText(prefix + "name", tree, "name");
    shopDescription = LocalizedOrOwnText(prefix + "shopDescription", tree, "shopDescription");
}

ShopSoftCurrencyBundle::ShopSoftCurrencyBundle(const nlohmann::json* tree) {
    using R = ShopSoftCurrencyBundle;
    static const wire::Field<R> kFields[] = {
        {"bundleName", wire::Required},
        {"bundleShopDescription", wire::Required},
        {"bundlePrice", &SetPrice, wire::Required, wire::Raw},
        {"bundleReward", &SetReward, wire::Required, wire::Raw},
        {"bundleID", &R::bundleID, wire::Required, wire::Text},
        {"imageID", &R::imageID, wire::Optional, wire::Text},
    };
    if (!wire::ReadRecord(tree, *this, kFields)) {
        return;
    }
    // A bundle id that is no text names no table entry, so the answer's own texts show.
    const std::string prefix = "softCurrencyBundle." + bundleID.value_or("") + ".";
    bundleName = LocalizedOrOwnText(prefix + "bundleName", tree, "bundleName");
    bundleShopDescription =
        LocalizedOrOwnText(prefix + "bundleShopDescription", tree, "bundleShopDescription");
    // The short and the long description have no entry in the field table, so an answer that lacks
    // them is still read.
    bundleShortDescription =
        LocalizedOrOwnText(prefix + "bundleShortDescription", tree, "bundleShortDescription");
    bundleDescription = LocalizedOrOwnText(prefix + "bundleDescription", tree, "bundleDescription");
}

ShopItemBundlesResponse::ShopItemBundlesResponse(const nlohmann::json* tree) {
    using R = ShopItemBundlesResponse;
    // ShopManager relies on the difference between no list and an empty one: the first leaves its
    // cache alone, the second replaces it.
    static const wire::Field<R> kFields[] = {
        {"itemBundles", &R::itemBundle, wire::Optional,
         wire::OptionalArray{wire::Nested<ShopItemBundle>}},
    };
    wire::ReadRecord(tree, *this, kFields);
}

ShopSoftCurrencyBundlesResponse::ShopSoftCurrencyBundlesResponse(const nlohmann::json* tree) {
    using R = ShopSoftCurrencyBundlesResponse;
    // The key is "bundles" here, but the member is named itemBundle as in the other response.
    static const wire::Field<R> kFields[] = {
        {"bundles", &R::itemBundle, wire::Optional,
         wire::OptionalArray{wire::Nested<ShopSoftCurrencyBundle>}},
    };
    wire::ReadRecord(tree, *this, kFields);
}

}  // namespace skyvane
