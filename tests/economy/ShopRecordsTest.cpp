// The shop's records built from the backend's trees: their required keys, the texts from the
// string tables with the answer's as fallback, the integer price and its -1, the buy answers'
// error codes, and no crash on any file of the parsing corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/BuyBundleResponse.h"
#include "economy/ShopBundles.h"
#include "economy/ShopItem.h"
#include "support/Corpus.h"
#include "support/FixtureTables.h"

namespace {

using nlohmann::json;
using namespace skyvane;
using Code = BuyBundleErrorCode;
using Texts = std::vector<std::string>;

// The id is pasted into the JSON text as it is, so it must not contain characters that need
// escaping. The 7 in the category list is there to be dropped, since only texts are kept.
json ItemJson(const std::string& id) {
    return json::parse(R"({"itemID": ")" + id + R"(", "name": "Answer name",
        "description": "Answer description", "shopDescription": "Answer shop text",
        "imageID": "img", "category": ["betCreationConsumable", 7, "lifesaver"],
        "beforeBetCreation": [{"modifier": "betDurationMultiplier", "value": 0.5}],
        "duringBetResolution": [{"modifier": "rewardMultiplier", "value": 2},
                                {"modifier": "mistakeForgiven", "value": 1}]})");
}

// The second entry of itemsInBundle has no quantity, which makes it the incomplete one.
json BundleJson() {
    return json::parse(R"({"itemBundleID": "itemBundle_small", "name": "Answer title",
        "shopDescription": "Three lifebelts", "description": "Long", "imageID": "box",
        "itemsInBundle": [{"itemID": "item_lifebelt", "quantity": 3}, {"itemID": "x"}],
        "price": 150})");
}

// Both amounts are whole numbers; a fractional form of the same value is read differently, as the
// end of the soft-currency test shows.
json SoftJson() {
    return json::parse(R"({"bundleID": "cash_1", "bundleName": "Answer name",
        "bundleShopDescription": "Shop text", "bundleDescription": "Long text",
        "imageID": "whatever",
        "bundlePrice": {"currencyName": "gems", "amount": 50},
        "bundleReward": {"currencyName": "cash", "amount": 5000}})");
}

class ShopRecordsTest : public ::testing::Test {
protected:
    // Declared before the tables because they are built with it; members are constructed in this
    // order and destroyed in reverse.
    engine::Engine engine;
    test::FixtureTables tables{engine,
                               std::filesystem::path(SKYVANE_TESTS_DIR) / "economy" / "fixtures"};
};

TEST_F(ShopRecordsTest, AnItemTakesItsTablesTextsElseTheAnswersAndItsModifiersInOrder) {
    json tree = ItemJson("item_lifebelt");
    ShopItem item(&tree);
    EXPECT_EQ(item.itemID, "item_lifebelt");
    // The tables have a name and a description for this id, and they win over "Answer name" and
    // "Answer description". They have no shop text for it, so the answer's is taken.
    EXPECT_EQ(item.name, "Lifebelt");
    EXPECT_EQ(item.description, "Keeps a bet afloat.");
    EXPECT_EQ(item.shopDescription, "Answer shop text");
    EXPECT_EQ(item.shortDescription, "") << "neither the tables nor the answer have one";
    EXPECT_EQ(item.imageID, "img");
    // The 7 between the two texts is skipped without ending the list, and the order of the rest is
    // kept.
    EXPECT_EQ(item.category, (Texts{"betCreationConsumable", "lifesaver"}));
    ASSERT_EQ(item.beforeBetCreationList.size(), 1u);
    EXPECT_EQ(item.beforeBetCreationList[0].modifier, "betDurationMultiplier");
    EXPECT_FLOAT_EQ(item.beforeBetCreationList[0].value, 0.5f);
    ASSERT_EQ(item.duringBetResolutionList.size(), 2u);
    EXPECT_EQ(item.duringBetResolutionList[0].modifier, "rewardMultiplier");
    EXPECT_FLOAT_EQ(item.duringBetResolutionList[0].value, 2.0f);
    EXPECT_EQ(item.duringBetResolutionList[1].modifier, "mistakeForgiven");

    // The tables have no texts for this id, so the answer's own are used.
    json unknown = ItemJson("item_watch");
    ShopItem other(&unknown);
    EXPECT_EQ(other.name, "Answer name");
    EXPECT_EQ(other.description, "Answer description");
}

TEST_F(ShopRecordsTest, AnItemWithoutOneOfItsFiveRequiredKeysIsNotReadAtAll) {
    // Each pass removes one key from a complete item. One missing key leaves the whole record
    // unread, even the modifier lists that are still in the tree.
    for (const char* key : {"itemID", "name", "description", "imageID", "category"}) {
        json tree = ItemJson("item_lifebelt");
        tree.erase(key);
        ShopItem item(&tree);
        EXPECT_FALSE(item.itemID) << key;
        EXPECT_FALSE(item.name) << key;
        EXPECT_FALSE(item.imageID) << key;
        EXPECT_TRUE(item.category.empty()) << key;
        EXPECT_TRUE(item.beforeBetCreationList.empty()) << key;
        EXPECT_TRUE(item.duringBetResolutionList.empty()) << key;
    }
    // A null tree is allowed and leaves the item unread, as a missing key does.
    ShopItem none(nullptr);
    EXPECT_FALSE(none.name);
    // The modifier lists are not among the required keys; a missing one is simply empty.
    json noModifiers = ItemJson("item_lifebelt");
    noModifiers.erase("beforeBetCreation");
    EXPECT_TRUE(ShopItem(&noModifiers).beforeBetCreationList.empty());
}

TEST_F(ShopRecordsTest, AnItemBundleReadsItsIdTitleItemsAndWholePrice) {
    json tree = BundleJson();
    ShopItemBundle bundle(&tree);
    EXPECT_EQ(bundle.item_id, "itemBundle_small");
    // The title comes from the tables by the bundle's id; the answer says "Answer title".
    EXPECT_EQ(bundle.title, "Small box");
    EXPECT_EQ(bundle.shopDescription, "Three lifebelts");
    EXPECT_EQ(bundle.description, "Long");
    EXPECT_EQ(bundle.descriptionShort, "");
    EXPECT_EQ(bundle.image_id, "box");
    EXPECT_EQ(bundle.price, 150.0f);
    ASSERT_EQ(bundle.bundleItems.size(), 2u);
    EXPECT_EQ(bundle.bundleItems[0].itemID, "item_lifebelt");
    EXPECT_EQ(bundle.bundleItems[0].quantity, 3);
    // The incomplete entry keeps its place, so the list still has two elements. Code that walks it
    // must expect an entry with no id and quantity 0.
    EXPECT_FALSE(bundle.bundleItems[1].itemID) << "an entry without its quantity is not read";
    EXPECT_EQ(bundle.bundleItems[1].quantity, 0);

    struct Case {
        const char* name;
        json price;
        bool present;
        float expected;
    };
    // JSON keeps whole and fractional numbers apart, so 150 reads as 150 but 150.0 reads as 0, the
    // same as the text "150". Only a missing key gives -1 here; the null in that row is a filler
    // that is not written to the tree.
    const Case cases[] = {
        {"no price is -1", nullptr, false, -1.0f},
        {"a price with a decimal point reads 0", 150.0, true, 0.0f},
        {"a price that is no number reads 0", "150", true, 0.0f},
        {"a negative whole price stays", -3, true, -3.0f},
    };
    for (const Case& c : cases) {
        json changed = BundleJson();
        // The price is removed in every case and put back only where the case has one.
        changed.erase("price");
        if (c.present) {
            changed["price"] = c.price;
        }
        EXPECT_EQ(ShopItemBundle(&changed).price, c.expected) << c.name;
    }
    // The imageID is not a required key: without it the bundle is still read, with no picture id.
    json noImage = BundleJson();
    noImage.erase("imageID");
    EXPECT_FALSE(ShopItemBundle(&noImage).image_id);
}

TEST_F(ShopRecordsTest, AnItemBundleWithoutARequiredKeyKeepsEmptyTextsAndThePriceZero) {
    // These four keys are required. Without one the price stays 0 and not -1, because -1 is set
    // only for a bundle that is read and has no price. The title and descriptions end as empty
    // texts, but the ids are absent.
    for (const char* key : {"itemBundleID", "name", "shopDescription", "itemsInBundle"}) {
        json tree = BundleJson();
        tree.erase(key);
        ShopItemBundle bundle(&tree);
        EXPECT_FALSE(bundle.item_id) << key;
        EXPECT_EQ(bundle.title, "") << key;
        EXPECT_EQ(bundle.shopDescription, "") << key;
        EXPECT_EQ(bundle.description, "") << key;
        EXPECT_FALSE(bundle.image_id) << key;
        EXPECT_TRUE(bundle.bundleItems.empty()) << key;
        EXPECT_EQ(bundle.price, 0.0f) << key;
    }
}

TEST_F(ShopRecordsTest, ASoftCurrencyBundleCostsItsPriceInGemsAndGivesItsRewardInCash) {
    json tree = SoftJson();
    ShopSoftCurrencyBundle bundle(&tree);
    EXPECT_EQ(bundle.bundleID, "cash_1");
    // The name comes from the tables by the id "cash_1"; the shop text and long description come
    // from the answer.
    EXPECT_EQ(bundle.bundleName, "Pocket money");
    EXPECT_EQ(bundle.bundleShopDescription, "Shop text");
    EXPECT_EQ(bundle.bundleDescription, "Long text");
    EXPECT_EQ(bundle.bundleShortDescription, "");
    EXPECT_EQ(bundle.imageID, "whatever");
    EXPECT_EQ(bundle.bundlePriceCurrencyName, "gems");
    EXPECT_EQ(bundle.bundlePriceAmount, 50);
    EXPECT_EQ(bundle.bundleRewardCurrencyName, "cash");
    EXPECT_EQ(bundle.bundleRewardAmount, 5000);

    // All five keys are required. Unlike an item bundle, an unread soft-currency bundle has absent
    // texts and not empty ones, so the two need different checks.
    for (const char* key :
         {"bundleName", "bundleShopDescription", "bundlePrice", "bundleReward", "bundleID"}) {
        json partial = SoftJson();
        partial.erase(key);
        ShopSoftCurrencyBundle empty(&partial);
        EXPECT_FALSE(empty.bundleID) << key;
        EXPECT_FALSE(empty.bundleName) << key;
        EXPECT_FALSE(empty.bundleDescription) << key;
        EXPECT_FALSE(empty.imageID) << key;
        EXPECT_EQ(empty.bundlePriceAmount, 0) << key;
        EXPECT_EQ(empty.bundleRewardAmount, 0) << key;
    }
    // The amounts follow the same rule as the price of an item bundle: 5000.0 is not a whole
    // number in JSON and reads as 0.
    json fractional = SoftJson();
    fractional["bundleReward"]["amount"] = 5000.0;
    EXPECT_EQ(ShopSoftCurrencyBundle(&fractional).bundleRewardAmount, 0);
}

TEST_F(ShopRecordsTest, AnAnswerWithoutItsListHasNoneAndAnEmptyArrayGivesAnEmptyOne) {
    struct Case {
        const char* name;
        const char* body;
        bool hasList;
        std::size_t count;
    };
    // Each body carries the keys of all three answers, so one row tests all three types. An empty
    // list and no list are different results: the shop manager stores the first and ignores the
    // second for its bundles.
    const Case cases[] = {
        {"an empty array", R"({"itemBundles": [], "bundles": [], "items": []})", true, 0},
        {"no key", "{}", false, 0},
        {"no array", R"({"itemBundles": {}, "bundles": 3, "items": "x"})", false, 0},
        {"an incomplete element is kept",
         R"({"itemBundles": [{}], "bundles": [{}], "items": [{}]})", true, 1},
    };
    for (const Case& c : cases) {
        json tree = json::parse(c.body);
        ShopItemBundlesResponse bundles(&tree);
        ShopSoftCurrencyBundlesResponse soft(&tree);
        ShopItemsResponse items(&tree);
        // These checks stop the test on a mismatch, because the sizes below are read through the
        // optional lists.
        ASSERT_EQ(bundles.itemBundle.has_value(), c.hasList) << c.name;
        ASSERT_EQ(soft.itemBundle.has_value(), c.hasList) << c.name;
        ASSERT_EQ(items.items.has_value(), c.hasList) << c.name;
        if (c.hasList) {
            EXPECT_EQ(bundles.itemBundle->size(), c.count) << c.name;
            EXPECT_EQ(soft.itemBundle->size(), c.count) << c.name;
            EXPECT_EQ(items.items->size(), c.count) << c.name;
        }
        EXPECT_EQ(items.errorCode, ShopItemsResponse::ErrorCode::None) << c.name;
    }
    // A null tree gives no list, the same result as a body without the key.
    EXPECT_FALSE(ShopItemBundlesResponse(nullptr).itemBundle);
    EXPECT_FALSE(ShopSoftCurrencyBundlesResponse(nullptr).itemBundle);
    EXPECT_FALSE(ShopItemsResponse(nullptr).items);
}

TEST_F(ShopRecordsTest, ABuyAnswersErrorTextIsUpperCasedIntoItsCode) {
    struct Case {
        const char* name;
        const char* body;
        bool isError;
        Code code;
        Texts bought;
        bool success;
    };
    // In these cases isError says only that the answer had an error text, so it is true even for
    // "NONE" with a bought id. IsSuccess is the one to ask: it is true where the code is None and
    // at least one id was bought.
    const Case cases[] = {
        {"NONE with a bought id",
         R"({"error": "NONE", "itemBundlesBought": [{"itemBundleID": "b1"}]})",
         true,
         Code::None,
         {"b1"},
         true},
        {"a refusal in lower case",
         R"({"error": "notEnoughCash"})",
         true,
         Code::NotEnoughCash,
         {},
         false},
        {"an empty text", R"({"error": ""})", true, Code::UnknownError, {}, false},
        {"a text outside the table",
         R"({"error": "Forbidden"})",
         true,
         Code::UnknownError,
         {},
         false},
        {"nothing at all", "{}", false, Code::None, {}, false},
        {"a null error",
         R"({"error": null, "itemBundlesBought": [{"itemBundleID": "b1"}, {},
                                {"itemBundleID": "b2"}]})",
         false,
         Code::None,
         {"b1", "b2"},
         true},
        {"NONE and an empty bought list",
         R"({"error": "NONE", "itemBundlesBought": []})",
         true,
         Code::None,
         {},
         false},
    };
    // The error is matched in upper case, so "notEnoughCash" finds the entry NOTENOUGHCASH, while
    // an empty or unlisted text becomes UnknownError. A null error counts as no error. Bought
    // entries without an id are left out, so b1, {} and b2 give two ids.
    for (const Case& c : cases) {
        json tree = json::parse(c.body);
        BuyItemBundleResponse answer(&tree);
        EXPECT_EQ(answer.isError, c.isError) << c.name;
        EXPECT_EQ(answer.errorCode, c.code) << c.name;
        EXPECT_EQ(answer.itemBundlesBought, c.bought) << c.name;
        EXPECT_EQ(answer.IsSuccess(), c.success) << c.name;
    }
    json refused = json::parse(R"({"error": "notEnoughCash", "errorDescription": "short"})");
    BuyItemBundleResponse withText(&refused);
    // Only the look-up of the code uses the upper-case form; a message built from this field shows
    // the backend's own spelling.
    EXPECT_EQ(withText.error, "notEnoughCash") << "the text is kept as it came";
    EXPECT_EQ(withText.errorDescription, "short");

    // A null tree stands for an answer that could not be had. It is an error with a code and a
    // text of its own, the text that the shop popup gives as the reason after a lost connection.
    BuyItemBundleResponse lost(nullptr);
    EXPECT_TRUE(lost.isError);
    EXPECT_EQ(lost.errorCode, Code::NoJson);
    EXPECT_EQ(lost.error, "Wrong data from server, please try again!");
    EXPECT_TRUE(lost.itemBundlesBought.empty());
}

TEST_F(ShopRecordsTest, ASoftCurrencyBuyAnswerReadsItsOwnListOnly) {
    // The tree holds both lists, so a type that read the other's key would show the wrong id.
    json tree = json::parse(R"({"softCurrencyBundlesBought": [{"softCurrencyBundleID": "cash_1"}],
        "itemBundlesBought": [{"itemBundleID": "b1"}]})");
    BuySoftCurrencyBundleResponse answer(&tree);
    // The ids land in a field with the same name in both types, though they come from different
    // keys.
    EXPECT_EQ(answer.itemBundlesBought, Texts{"cash_1"});
    EXPECT_TRUE(answer.IsSuccess());
    EXPECT_EQ(BuyItemBundleResponse(&tree).itemBundlesBought, Texts{"b1"});
    EXPECT_EQ(BuySoftCurrencyBundleResponse(nullptr).errorCode, Code::NoJson);
}

TEST_F(ShopRecordsTest, EveryRecordSurvivesTheParsingCorpus) {
    int files = test::ForEachCorpusTree([](const std::string&, const json& tree) {
        // Nothing is checked on the records: the test passes if no constructor throws or crashes,
        // whatever the shape of the tree.
        ShopItemsResponse items(&tree);
        ShopItemBundlesResponse bundles(&tree);
        ShopSoftCurrencyBundlesResponse soft(&tree);
        BuyItemBundleResponse bought(&tree);
        BuySoftCurrencyBundleResponse converted(&tree);
        ShopItem item(&tree);
        ShopItemBundle bundle(&tree);
        ShopSoftCurrencyBundle softBundle(&tree);
        // Wrapped in the lists, every tree is read as an element too.
        json wrapped = {{"items", json::array({tree})},
                        {"itemBundles", json::array({tree})},
                        {"bundles", json::array({tree})},
                        {"itemBundlesBought", json::array({tree})}};
        // As the only element of a list the tree takes the path for elements, which the direct
        // calls above reach only if the tree happens to have such a list.
        ShopItemsResponse wrappedItems(&wrapped);
        ShopItemBundlesResponse wrappedBundles(&wrapped);
        ShopSoftCurrencyBundlesResponse wrappedSoft(&wrapped);
        BuyItemBundleResponse wrappedBought(&wrapped);
    });
    // Without this check, a corpus folder with no files would let the test pass with nothing read.
    EXPECT_GT(files, 0);
}

}  // namespace
