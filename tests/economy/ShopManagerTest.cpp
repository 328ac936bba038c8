// The shop manager on the manual clock and the scripted transport: its one start-up read once
// the profile has a user id, the caches and the soft-currency pictures' names, the look-ups, and
// the two buys with their loading and result popups and the profile re-read of a purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountTestFixture.h"
#include "account/UserProfileManager.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupScreen.h"
#include "economy/ShopManager.h"
#include "economy/ShopService.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "scenes/PopupTemplate.h"
#include "support/PopupShown.h"

namespace {

using account_testing::kBackend;
using account_testing::kProfileConn;
using account_testing::kWagerConn;
using engine::FakeAnswer;
using engine::HttpMethod;
using namespace skyvane;

// SentUrls(kShop) collects the requests to every address below this one, so a single call shows
// all three list reads and their order.
const std::string kShop = kBackend + "/skyvane/shop";
const std::string kProfileRead = kProfileConn + "/profile/u1";

// Only the small bundle has an imageID; the large one is the case of a bundle without a picture.
constexpr const char* kBundles = R"({"itemBundles": [
    {"itemBundleID": "itemBundle_small", "name": "Small", "shopDescription": "Three",
     "imageID": "box", "itemsInBundle": [], "price": 20},
    {"itemBundleID": "itemBundle_large", "name": "Large box", "shopDescription": "Ten",
     "itemsInBundle": [], "price": 60}]})";
// The ids come in the order b, a, c and only the first bundle has an imageID, so a picture name
// taken from the id or from the answer would differ from one taken from the place in the list.
constexpr const char* kSoft = R"({"bundles": [
    {"bundleID": "cash_b", "bundleName": "B", "bundleShopDescription": "", "imageID": "x",
     "bundlePrice": {"amount": 50}, "bundleReward": {"amount": 5000}},
    {"bundleID": "cash_a", "bundleName": "A", "bundleShopDescription": "",
     "bundlePrice": {"amount": 10}, "bundleReward": {"amount": 800}},
    {"bundleID": "cash_c", "bundleName": "C", "bundleShopDescription": "",
     "bundlePrice": {"amount": 90}, "bundleReward": {"amount": 10000}}]})";
constexpr const char* kItems = R"({"items": [
    {"itemID": "item_lifebelt", "name": "Lifebelt", "description": "d", "imageID": "i",
     "category": ["betCreationConsumable"]}]})";

// The card look-ups compare names, so a sprite with nothing but a name is enough for them.
engine::SpritePtr Named(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// Sets a shop manager beside the localization, popup, asset and profile managers. No profile is
// held at first, so a test is signed out until it calls Hold or SignedIn.
class ShopManagerTest : public account_testing::AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        transport.On(HttpMethod::Get, kWagerConn + "/*", FakeAnswer::Text(200, "{}"));
        // The profile manager asks for its providers when it wakes; without them it would end
        // the game with a popup of its own.
        transport.On(HttpMethod::Get, account_testing::kAuthConn + "/providers*",
                     FakeAnswer::Text(200, "[]"));
        transport.On(HttpMethod::Get, kShop + "/item-bundles", FakeAnswer::Text(200, kBundles));
        transport.On(HttpMethod::Get, kShop + "/soft-currency-bundles",
                     FakeAnswer::Text(200, kSoft));
        transport.On(HttpMethod::Get, kShop + "/items", FakeAnswer::Text(200, kItems));
        // The 30 coins exist only in this answer. Hold makes a profile with nothing but a user id,
        // so a balance of 30 shows that the profile was read again.
        transport.On(HttpMethod::Get, kProfileRead,
                     FakeAnswer::Text(200, R"({"properties":[{"name":"coins","type":"long",
                         "value":30}],"inventory":{"items":[]}})"));
        // The managers are created after the answers are scripted, because the profile manager
        // sends its first request as soon as it wakes.
        engine::GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
        popups = &engine::GameObject::Create("PopupManager").AddComponent<PopupManager>();
        popups->popupTemplate = scenes::PopupTemplate();
        // Its first frame loads the game's bundle pictures.
        engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
        profiles =
            &engine::GameObject::Create("UserProfileManager").AddComponent<UserProfileManager>();
        shop = &engine::GameObject::Create("ShopManager").AddComponent<ShopManager>();
    }

    // Puts a new profile in place without any request. An absent id and an empty id are separate
    // cases here, and both count as signed out.
    void Hold(std::optional<std::string> userId) {
        auto profile = std::make_shared<UserProfileDataObject>();
        profile->UserID = std::move(userId);
        profiles->SetCurrentUserProfile(profile);
    }
    // Advances in steps of 0.125 s, so the default second is eight frames and an answer has
    // several frames to arrive and be handled.
    void Run(double seconds = 1.0) { engine.StepSeconds(seconds, 0.125); }
    // Signed in with the three caches read.
    void SignedIn() {
        Hold("u1");
        Run();
        // Forgetting the start-up requests lets later checks count from zero, such as the one
        // profile read after a purchase.
        transport.ClearRequests();
    }
    static std::vector<std::string> Popup() { return test::PopupShown(); }
    bool Spinning() const {
        // The active check comes first, so the popup's screen is looked at only while a popup is
        // up.
        return popups->IsPopupActive() && popups->popupScreen->loadingIndicator->activeSelf();
    }
    // The name of the popup's small picture.
    std::string SmallImage() const {
        engine::SpritePtr sprite =
            popups->popupScreen->smallImage->GetComponent<engine::Image>()->sprite();
        // An empty name stands for no picture, so tests can compare names without a null check.
        return sprite ? sprite->name : "";
    }
    const ShopItemBundle& FirstBundle() const {
        // Needs the caches filled, so call SignedIn first. The reference points into the cached
        // answer and is good only as long as that answer is kept; it is the bundle
        // "itemBundle_small".
        return shop->CurrentShopItemBundles()->itemBundle->front();
    }

    // Borrowed pointers to components of the engine's objects, set in SetUp and not freed here.
    PopupManager* popups = nullptr;
    UserProfileManager* profiles = nullptr;
    ShopManager* shop = nullptr;
};

TEST_F(ShopManagerTest, TheThreeListsAreReadOnceWhenTheProfileFirstHasAUserId) {
    // Three signed-out stretches of two seconds each: no profile, a profile with an absent id, and
    // one with an empty id. None of them may start the reads or use up the single start-up read.
    Run(2.0);
    Hold(std::nullopt);
    Run(2.0);
    Hold("");
    Run(2.0);
    EXPECT_TRUE(SentUrls(kShop).empty()) << "a profile without a user id is not signed in";
    Hold("u1");
    Run();
    EXPECT_EQ(SentUrls(kShop),
              (std::vector<std::string>{kShop + "/item-bundles", kShop + "/soft-currency-bundles",
                                        kShop + "/items"}));
    ASSERT_TRUE(shop->CurrentShopItemBundles());
    EXPECT_EQ(shop->CurrentShopItemBundles()->itemBundle->size(), 2u);
    ASSERT_TRUE(shop->CurrentShopItems());
    EXPECT_EQ(shop->CurrentShopItems()->size(), 1u);
    // A change of user does not start the reads again, so the count stays at the three made for
    // "u1". A fresh list takes an explicit Get call.
    Hold("u2");
    Run(5.0);
    EXPECT_EQ(SentUrls(kShop).size(), 3u) << "the manager reads on its own only once";
}

TEST_F(ShopManagerTest, TheSoftCurrencyPicturesAreNamedAfterTheBundlesPlacesInTheAnswer) {
    SignedIn();
    // This reference belongs to the first answer and is not used once the read below has replaced
    // the cache.
    const auto& soft = *shop->CurrentShopSoftCurrencyBundles()->itemBundle;
    ASSERT_EQ(soft.size(), 3u);
    EXPECT_EQ(soft[0].bundleID, "cash_b");
    // The answer's own "x" is replaced. The number is the place counted from one, so "cash_b",
    // first in the list, gets 1 and "cash_a" gets 2.
    EXPECT_EQ(soft[0].imageID, "Soft01");
    EXPECT_EQ(soft[1].imageID, "Soft02");
    EXPECT_EQ(soft[2].imageID, "Soft03");

    // Twelve bundles take the number past nine. The zero is fixed text and not padding: index 9
    // gives "Soft0" followed by 10, which is "Soft010" and not "Soft10".
    std::string twelve = R"({"bundles": [)";
    for (int i = 0; i < 12; ++i) {
        twelve += std::string(i ? "," : "") +
                  R"({"bundleID": "c", "bundleName": "", "bundleShopDescription": "",
                      "bundlePrice": {}, "bundleReward": {}})";
    }
    transport.On(HttpMethod::Get, kShop + "/soft-currency-bundles",
                 FakeAnswer::Text(200, twelve + "]}"));
    int calls = 0;
    shop->GetSoftCurrencyBundles([&](const ShopSoftCurrencyBundlesResponsePtr& stored) {
        ++calls;
        // The callback receives the very object that is cached, so the cache has to be replaced
        // before the callback runs.
        EXPECT_EQ(stored, shop->CurrentShopSoftCurrencyBundles());
    });
    Run();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shop->CurrentShopSoftCurrencyBundles()->itemBundle->at(9).imageID, "Soft010");
    EXPECT_EQ(shop->CurrentShopSoftCurrencyBundles()->itemBundle->at(11).imageID, "Soft012");
}

TEST_F(ShopManagerTest, AnAnswerWithoutAListOrAFailedReadKeepsTheCacheAndCallsNothing) {
    SignedIn();
    // Comparing pointers tells a kept cache from a new one with equal contents, and holding this
    // one keeps its address from being used again.
    const ShopItemBundlesResponsePtr before = shop->CurrentShopItemBundles();
    std::vector<std::string> updates;
    // Subscribed after the start-up read, so its two bundles are not announced here; each entry is
    // the size of one later update.
    auto subscription =
        shop->OnCurrentShopUpdate.Subscribe([&](const ShopItemBundlesResponsePtr& bundles) {
            updates.push_back(std::to_string(bundles->itemBundle->size()));
        });
    // Readable JSON without the list, JSON that is cut off, and no answer at all: the three ways a
    // read can bring nothing to store.
    for (FakeAnswer answer : {FakeAnswer::Text(200, "{}"), FakeAnswer::Text(200, "[1"),
                              FakeAnswer::Failure(engine::NetworkError::CannotConnect)}) {
        transport.On(HttpMethod::Get, kShop + "/item-bundles", answer);
        int calls = 0;
        shop->GetShopItemBundles([&](const ShopItemBundlesResponsePtr&) { ++calls; });
        // Six seconds leave time for a late callback to show up before the count is checked.
        Run(6.0);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(shop->CurrentShopItemBundles(), before);
    }
    transport.On(HttpMethod::Get, kShop + "/item-bundles",
                 FakeAnswer::Text(200, R"({"itemBundles": []})"));
    // The callback is optional. An empty list is still a valid answer: it replaces the two cached
    // bundles and is announced once, as "0", while the three bad answers above announced nothing.
    shop->GetShopItemBundles();
    Run();
    EXPECT_EQ(updates, std::vector<std::string>{"0"});
    EXPECT_NE(shop->CurrentShopItemBundles(), before);
}

TEST_F(ShopManagerTest, ItemsAreFoundByTheirExactIdAndAnUnreadableCatalogIsNone) {
    SignedIn();
    ShopItemPtr found = shop->getShopItemDetails("item_lifebelt");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Lifebelt");
    EXPECT_FALSE(shop->getShopItemDetails("Item_Lifebelt"));
    EXPECT_FALSE(shop->getShopItemDetails("item_watch"));

    // The catalog behaves differently from the bundle lists: an unreadable answer clears its cache
    // and still calls back, with null, so a caller must check what it is given.
    transport.On(HttpMethod::Get, kShop + "/items", FakeAnswer::Text(200, "<html>"));
    int calls = 0;
    shop->GetShopItems([&](const ShopItemsPtr& items) {
        ++calls;
        EXPECT_FALSE(items);
    });
    Run();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shop->CurrentShopItems());
    EXPECT_FALSE(shop->getShopItemDetails("item_lifebelt"));
    EXPECT_EQ(found->name, "Lifebelt") << "an item handed out outlives the catalog it came from";
}

TEST_F(ShopManagerTest, WithoutAProfileTheCatalogReadAndTheBuysAnswerNullAtOnce) {
    int calls = 0;
    shop->GetShopItems([&](const ShopItemsPtr& items) {
        ++calls;
        EXPECT_FALSE(items);
    });
    ShopItemBundle bundle;
    // There is no cached bundle to take while signed out, so the id is set by hand.
    bundle.item_id = "itemBundle_small";
    shop->BuyItemBundle(bundle, [&](const ShopItemBundlesResponsePtr& cache) {
        ++calls;
        EXPECT_FALSE(cache);
    });
    // Counted before any frame has run, so both callbacks were made inside the calls themselves. A
    // caller must be ready for its callback before the method returns.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Popup(), (std::vector<std::string>{"Oops!", "You are not logged in!", "OK"}));
    // The extra second shows that no request was merely put off.
    Run();
    EXPECT_TRUE(SentUrls(kShop).empty());
}

TEST_F(ShopManagerTest, APurchaseShowsTheLoadingPopupThenItsSuccessAndReReadsTheProfile) {
    SignedIn();
    // The answer takes 1.0 s. At 0.5 s the loading popup must still be up and the callback not yet
    // made; at 1.5 s the result is in.
    transport.On(HttpMethod::Post, kShop + "/item-bundles/buy",
                 FakeAnswer::Text(200, R"({"error":"NONE","itemBundlesBought":
                     [{"itemBundleID":"itemBundle_small"}]})",
                                  1.0));
    int calls = 0;
    shop->BuyItemBundle(FirstBundle(), [&](const ShopItemBundlesResponsePtr& cache) {
        ++calls;
        EXPECT_EQ(cache, shop->CurrentShopItemBundles());
    });
    Run(0.5);
    EXPECT_TRUE(Spinning());
    EXPECT_EQ(calls, 0);
    Run(1.0);
    // The scripted answer names this bundle "Small", so the title shown is the localized one.
    EXPECT_EQ(Popup(), (std::vector<std::string>{"Great!", "You have bought Starter box!", "OK"}));
    // The picture shown is named after the bundle's id, although the answer's imageID is "box".
    EXPECT_EQ(SmallImage(), "itemBundle_small");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SentUrls(kProfileRead).size(), 1u);
    // The profile read has been sent by now, but its answer needs more frames to reach the
    // profile.
    Run();
    EXPECT_EQ(profiles->CurrentUserProfile()->Coins, 30) << "the balances come from the re-read";
}

TEST_F(ShopManagerTest, AFailedBuyShowsWhyAndReadsNothingAgain) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        std::string message;
    };
    // The reason is the answer's error text, or a fixed text when the connection is lost. Without
    // an error text the message ends early, and "NONE" without a bought id is still a failure that
    // quotes "NONE" as its reason.
    const Case cases[] = {
        {"a refusal", FakeAnswer::Text(200, R"({"error":"NOTENOUGHCASH"})"),
         "Something went wrong. Reason: NOTENOUGHCASH"},
        {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect),
         "Something went wrong. Reason: Wrong data from server, please try again!"},
        {"NONE without a bought id", FakeAnswer::Text(200, R"({"error":"NONE"})"),
         "Something went wrong. Reason: NONE"},
        {"no error and no bought id", FakeAnswer::Text(200, "{}"), "Something went wrong."},
        {"a body that is no JSON", FakeAnswer::Text(200, "<html>"), "Something went wrong."},
    };
    SignedIn();
    for (const Case& c : cases) {
        transport.On(HttpMethod::Post, kShop + "/item-bundles/buy", c.answer);
        // Cleared for each case, so a profile read made by one case cannot be blamed on the next.
        transport.ClearRequests();
        int calls = 0;
        shop->BuyItemBundle(FirstBundle(), [&](const ShopItemBundlesResponsePtr&) { ++calls; });
        Run(6.0);
        EXPECT_EQ(Popup(), (std::vector<std::string>{"Oops!", c.message, "OK"})) << c.name;
        // The callback is made once after a failure too, so a caller waiting for it is always
        // released in these cases.
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_TRUE(SentTo(kProfileRead).empty()) << c.name;
    }
}

TEST_F(ShopManagerTest, ABuyWhoseFirstAnswerIsLostIsMadeOnceWithOneSuccessPopup) {
    SignedIn();
    // The answers are used in turn: the first try loses its reply, the second succeeds.
    transport.On(HttpMethod::Post, kShop + "/item-bundles/buy",
                 std::vector<FakeAnswer>{
                     FakeAnswer::Failure(engine::NetworkError::ReceiveFailure),
                     FakeAnswer::Text(
                         200, R"({"itemBundlesBought":[{"itemBundleID":"itemBundle_large"}]})")});
    shop->BuyItemBundle(FirstBundle());
    Run(3.0);
    std::vector<engine::RecordedRequest> buys = SentTo(kShop + "/item-bundles/buy");
    // One call sends two requests. Both carry the same key, by which a server can tell a repeat
    // from a second purchase.
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys[0].Header("Idempotency-Key"), buys[1].Header("Idempotency-Key"));
    // The small bundle was asked for but the answer reports the large one, and the popup names the
    // large one: the success text follows the bought id in the answer.
    EXPECT_EQ(Popup(),
              (std::vector<std::string>{"Great!", "You have bought Storm chaser box!", "OK"}));
    EXPECT_NE(SmallImage(), "itemBundle_large") << "a bundle without a picture id shows none";
    EXPECT_EQ(SentUrls(kProfileRead).size(), 1u);
}

TEST_F(ShopManagerTest, APurchaseOfABundleNoLongerListedStillSucceedsAndReReadsTheProfile) {
    SignedIn();
    // This id is not in the cached list, so no title can be found for it and the popup falls back
    // to a general thanks. The purchase itself still counts.
    ShopItemBundle gone;
    gone.item_id = "itemBundle_old";
    transport.On(
        HttpMethod::Post, kShop + "/item-bundles/buy",
        FakeAnswer::Text(200, R"({"itemBundlesBought":[{"itemBundleID":"itemBundle_old"}]})"));
    shop->BuyItemBundle(gone);
    Run();
    EXPECT_EQ(Popup(), (std::vector<std::string>{"Great!", "Thank you for your purchase!", "OK"}));
    EXPECT_EQ(SentUrls(kProfileRead).size(), 1u);
}

TEST_F(ShopManagerTest, AConversionReReadsTheProfileAndShowsTheCashAndGemsWithItsPicture) {
    SignedIn();
    transport.On(HttpMethod::Post, kShop + "/soft-currency-bundles/buy",
                 FakeAnswer::Text(200, R"({"softCurrencyBundlesBought":
                     [{"softCurrencyBundleID":"cash_b"}]})"));
    const ShopSoftCurrencyBundle& bundle =
        shop->CurrentShopSoftCurrencyBundles()->itemBundle->front();
    // The request body is checked on its own: it holds a list with one entry that carries the
    // bundle's id.
    EXPECT_EQ(ShopService::BuySoftCurrencyBundleBody(
                  "u1", bundle)["softCurrencyBundles"][0]["softCurrencyBundleID"],
              "cash_b");
    shop->BuySoftCurrencyBundle(bundle);
    // No frame has run since the call, so the loading popup is opened inside it.
    EXPECT_TRUE(Spinning());
    Run();
    // The 5000 is the reward amount and the 50 the price amount of "cash_b", the first bundle in
    // the list.
    EXPECT_EQ(Popup(),
              (std::vector<std::string>{"Great!", "You got 5000 cash for 50 gems.", "OK"}));
    EXPECT_EQ(SmallImage(), "Soft01");
    EXPECT_EQ(SentUrls(kProfileRead).size(), 1u);
}

TEST_F(ShopManagerTest, TheCardPicturesAreFoundByTheItemIdAndTheBacksByTheIdAndBack) {
    // Both lists hold a sprite named "item_lifebelt", so comparing with the front list's pointer
    // shows which list a look-up searched.
    shop->spritesForCardFront = {Named("item_lifebelt"), Named("item_lucky_star")};
    shop->spritesForCardBack = {Named("item_lifebelt"), Named("item_lucky_star_back")};
    EXPECT_EQ(shop->GetFrontItemImage("item_lucky_star"), shop->spritesForCardFront[1]);
    // The big and the small look-up both search the front list and return the same sprite for one
    // id.
    EXPECT_EQ(shop->findBigSpriteForThisId("item_lifebelt"), shop->spritesForCardFront[0]);
    EXPECT_EQ(shop->FindSmallSpriteForThisID("item_lifebelt"), shop->spritesForCardFront[0]);
    EXPECT_FALSE(shop->GetFrontItemImage("Item_Lifebelt"));
    // The back look-up adds "_back" to the id: "item_lucky_star" finds "item_lucky_star_back".
    EXPECT_EQ(shop->GetBackItemImage("item_lucky_star"), shop->spritesForCardBack[1]);
    EXPECT_FALSE(shop->GetBackItemImage("item_lifebelt"))
        << "a back picture named without \"_back\" is not found";
}

}  // namespace
