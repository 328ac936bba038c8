#pragma once
// What the shop sells for gems: item bundles, which put items into the inventory, and
// soft-currency bundles, which turn gems into cash; and the two reads that list them. Texts come
// from the string tables under a key made of the bundle's id, else from the answer. A bundle
// whose required keys are missing stays partly empty, silently, and is still listed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

// One item of an item bundle and how many of it.
struct BundleItem {
    BundleItem() = default;
    // Both keys are required; without them the entry keeps a null id and 0.
    explicit BundleItem(const nlohmann::json* tree);

    std::optional<std::string> itemID;
    std::int32_t quantity = 0;
};

struct ShopItemBundle {
    ShopItemBundle() = default;
    // "itemBundleID", "name", "shopDescription" and "itemsInBundle" are required; without one
    // the bundle keeps empty texts, a null id, no items and the price 0.
    explicit ShopItemBundle(const nlohmann::json* tree);

    // Sent when buying it, and the name of its picture.
    std::optional<std::string> item_id;
    std::string title;
    std::string shopDescription;
    std::string description;
    std::string descriptionShort;
    std::optional<std::string> image_id;
    std::vector<BundleItem> bundleItems;
    // In gems; -1 when the answer named none, which every balance covers.
    float price = 0.0f;
};

struct ShopSoftCurrencyBundle {
    ShopSoftCurrencyBundle() = default;
    // "bundleName", "bundleShopDescription", "bundlePrice", "bundleReward" and "bundleID" are
    // required; without one every field stays null or 0.
    explicit ShopSoftCurrencyBundle(const nlohmann::json* tree);

    // Sent when buying it.
    std::optional<std::string> bundleID;
    std::optional<std::string> bundleName;
    std::optional<std::string> bundleShopDescription;
    std::optional<std::string> bundleShortDescription;
    std::optional<std::string> bundleDescription;
    // The shop manager names it after the bundle's place in its answer.
    std::optional<std::string> imageID;
    std::optional<std::string> bundlePriceCurrencyName;
    // The gems paid.
    std::int32_t bundlePriceAmount = 0;
    std::optional<std::string> bundleRewardCurrencyName;
    // The cash received.
    std::int32_t bundleRewardAmount = 0;
};

// {"itemBundles": [...]}
struct ShopItemBundlesResponse {
    ShopItemBundlesResponse() = default;
    // No "itemBundles" (or no array, or no tree): no list.
    explicit ShopItemBundlesResponse(const nlohmann::json* tree);

    std::optional<std::vector<ShopItemBundle>> itemBundle;
};

// {"bundles": [...]}
struct ShopSoftCurrencyBundlesResponse {
    ShopSoftCurrencyBundlesResponse() = default;
    // No "bundles" (or no array, or no tree): no list.
    explicit ShopSoftCurrencyBundlesResponse(const nlohmann::json* tree);

    std::optional<std::vector<ShopSoftCurrencyBundle>> itemBundle;
};

}  // namespace skyvane
