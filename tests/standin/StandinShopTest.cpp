// The stand-in's shop, spoken to by the game's shop service over the real transport: the catalog
// with the bet screens' items, the bundles, the two buys moving the gems, the items and the cash
// of the player's account, the refusal for too few gems, and a repeat with the same key paying
// nothing twice.
#include <gtest/gtest.h>

#include <httplib.h>

#include <optional>
#include <string>
#include <vector>

#include "account/UserProfileManager.h"
#include "bets/Items.h"
#include "core/requests/TokenStore.h"
#include "economy/ShopService.h"
#include "engine/core/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "standin/StandinFixture.h"

namespace {

using namespace skyvane;
using standin::Player;
using standin_testing::StandinTest;

struct Host : engine::Component {};

class StandinShopTest : public StandinTest {
protected:
    StandinShopTest() {
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&store);
        // The token must be the same one that is stored below, or the requests would not be made
        // as this player.
        player = NewPlayer("google", "tok-shop");
        // The request layer sends the stored token as the player's.
        TokenStore::SetToken("tok-shop");
        // The game object owns the component. The fixture only keeps a pointer to start routines
        // on.
        host = &engine::GameObject::Create("Host").AddComponent<Host>();
    }
    // Both global pointers are cleared while the stores they point to still exist.
    ~StandinShopTest() override {
        engine::CredentialStore::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }
    std::string Shop() const { return server.Url() + "/skyvane/shop"; }
    // The reply type must be named by the caller, since it cannot be deduced from a lambda. The
    // callback writes to locals by reference, so the wait has to end before the function returns.
    // An empty result means either an empty reply or a timeout, and the timeout is also recorded
    // as a failure.
    template <typename T>
    std::optional<T> Await(std::function<engine::Routine(ShopService::Callback<T>)> start) {
        std::optional<T> answer;
        bool done = false;
        host->StartRoutine(start([&](std::optional<T> got) {
            answer = std::move(got);
            done = true;
        }));
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return answer;
    }
    std::optional<ShopItemBundlesResponse> ItemBundles() {
        return Await<ShopItemBundlesResponse>(
            [&](auto cb) { return ShopService::RequestGetShopItemBundles(Shop(), cb); });
    }
    std::optional<BuyItemBundleResponse> BuyItemBundle(const std::string& id) {
        // Only the id is filled in. The buy goes through on that alone, with the other fields of
        // the bundle left at their defaults.
        ShopItemBundle bundle;
        bundle.item_id = id;
        return Await<BuyItemBundleResponse>([&](auto cb) {
            return ShopService::BuyItemBundleRequestToServer(player.id, bundle, Shop(), cb);
        });
    }
    // An item missing from the inventory counts as 0, so a first purchase can be compared like a
    // later one.
    std::int32_t Owned(const Player& now, const std::string& item) const {
        for (const auto& [id, quantity] : now.items) {
            if (id == item) {
                return quantity;
            }
        }
        return 0;
    }

    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore store;
    Player player;
    Host* host = nullptr;
};

TEST_F(StandinShopTest, TheCatalogHoldsTheBetItemsAndKeepsakesWithTheirModifiers) {
    std::optional<std::vector<ShopItem>> items;
    bool done = false;
    // This callback takes two arguments, so the request does not fit Await and waits by hand.
    host->StartRoutine(ShopService::RequestGetShopItems(player.id, Shop(), [&](auto list, auto) {
        items = std::move(list);
        done = true;
    }));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 12u);
    std::vector<std::string> consumables;
    for (const ShopItem& item : *items) {
        EXPECT_EQ(item.imageID, item.itemID);
        // Only the first category of an item decides whether it counts as a bet item. The
        // emptiness check comes first because an item may have none.
        if (!item.category.empty() && item.category[0] == "betCreationConsumable") {
            consumables.push_back(item.itemID.value_or(""));
        }
    }
    // Equal counts, together with finding each id below, rule out both a missing and an additional
    // bet item.
    EXPECT_EQ(consumables.size(), ItemIds::All.size());
    for (std::string_view id : ItemIds::All) {
        EXPECT_NE(std::find(consumables.begin(), consumables.end(), id), consumables.end()) << id;
    }
    // The at call throws on an empty list, so a missing modifier fails the test instead of reading
    // past the end.
    EXPECT_EQ((*items)[0].beforeBetCreationList.at(0).modifier, "betDurationMultiplier");
    EXPECT_FLOAT_EQ((*items)[0].beforeBetCreationList.at(0).value, 0.5f);
    EXPECT_EQ((*items)[1].duringBetResolutionList.at(0).modifier, "rewardMultiplier");
}

TEST_F(StandinShopTest, AnItemBundleTakesItsGemsAndPutsItsItemsIntoTheInventory) {
    std::optional<ShopItemBundlesResponse> bundles = ItemBundles();
    ASSERT_TRUE(bundles && bundles->itemBundle);
    EXPECT_EQ(bundles->itemBundle->size(), 9u);
    std::optional<BuyItemBundleResponse> bought = BuyItemBundle("itemBundle_small");
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->IsSuccess());
    EXPECT_EQ(bought->itemBundlesBought, std::vector<std::string>{"itemBundle_small"});
    Player now = PlayerNamed(player.id);
    // The small bundle costs 12 gems, which the account calls coins, and holds one each of three
    // items.
    EXPECT_EQ(now.coins, player.coins - 12);
    for (const char* item : {"item_pocket_watch", "item_lucky_star", "item_lifebelt"}) {
        EXPECT_EQ(Owned(now, item), Owned(player, item) + 1) << item;
    }
}

TEST_F(StandinShopTest, TooFewGemsAreRefusedAndChangeNothing) {
    // Spends most of the gems, so that the next bundle is too dear.
    ASSERT_EQ(BuyItemBundle("itemBundle_large")->errorCode, BuyBundleErrorCode::None);
    // Takes a new baseline. Compared with the account from before the first purchase, the checks
    // below would see that purchase as a change.
    player = PlayerNamed(player.id);
    // The refusal only means something if the player really has too few gems, so this is checked
    // before the attempt.
    ASSERT_LT(player.coins, 24);
    std::optional<BuyItemBundleResponse> refused = BuyItemBundle("itemBundle_medium");
    ASSERT_TRUE(refused);
    // The code speaks of cash although it is the gems that fall short.
    EXPECT_EQ(refused->errorCode, BuyBundleErrorCode::NotEnoughCash);
    EXPECT_FALSE(refused->IsSuccess());
    Player now = PlayerNamed(player.id);
    EXPECT_EQ(now.coins, player.coins);
    EXPECT_EQ(now.items, player.items);
}

TEST_F(StandinShopTest, ASoftCurrencyBundleTurnsItsGemsIntoCash) {
    std::optional<ShopSoftCurrencyBundlesResponse> bundles = Await<ShopSoftCurrencyBundlesResponse>(
        [&](auto cb) { return ShopService::RequestGetShopSoftCurrencyBundles(Shop(), cb); });
    ASSERT_TRUE(bundles && bundles->itemBundle);
    ASSERT_EQ(bundles->itemBundle->size(), 4u);
    // Refers into the bundles held by this test, which stay alive while the purchase runs.
    const ShopSoftCurrencyBundle& pocket = bundles->itemBundle->front();
    EXPECT_EQ(pocket.bundlePriceAmount, 10);
    EXPECT_EQ(pocket.bundleRewardAmount, 1000);
    std::optional<BuySoftCurrencyBundleResponse> bought =
        Await<BuySoftCurrencyBundleResponse>([&](auto cb) {
            return ShopService::BuySoftCurrencyBundleRequestToServer(player.id, pocket, Shop(), cb);
        });
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->IsSuccess());
    Player now = PlayerNamed(player.id);
    // The two currencies move against each other: 10 gems leave the account and 1000 cash enter
    // it.
    EXPECT_EQ(now.coins, player.coins - 10);
    EXPECT_EQ(now.cash, player.cash + 1000);
}

TEST_F(StandinShopTest, ARepeatWithTheSameKeyIsAnsweredAsTheFirstAndPaysOnce) {
    // A plain client is used so that both posts carry the very same key, k-1.
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Headers headers = {{"Authentication", "Bearer tok-shop"},
                                      {"Idempotency-Key", "k-1"}};
    // The body is built by the game's own function, so it has the shape the game sends. The lambda
    // is called on the spot just to fill in the bundle's id.
    const std::string body = ShopService::BuyItemBundleBody(player.id,
                                                            [] {
                                                                ShopItemBundle bundle;
                                                                bundle.item_id =
                                                                    "itemBundle_lifebelt";
                                                                return bundle;
                                                            }())
                                 .dump();
    auto first = client.Post("/skyvane/shop/item-bundles/buy", headers, body, "application/json");
    auto second = client.Post("/skyvane/shop/item-bundles/buy", headers, body, "application/json");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->status, 200);
    // The repeat gets the first answer word for word, so a client that lost the first one learns
    // the same result.
    EXPECT_EQ(second->body, first->body);
    Player now = PlayerNamed(player.id);
    // One purchase costs 8 gems and gives 3 lifebelts. Paying twice would show as 16 and 6.
    EXPECT_EQ(now.coins, player.coins - 8);
    EXPECT_EQ(Owned(now, "item_lifebelt"), Owned(player, "item_lifebelt") + 3);
}

TEST_F(StandinShopTest, ABuyForAnotherPlayerOrWithTheQuantityAsANumberIsRefused) {
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Headers headers = {{"Authentication", "Bearer tok-shop"}};
    // The token belongs to this test's player while the body names another buyer, which gives 403.
    auto other = client.Post(
        "/skyvane/shop/item-bundles/buy", headers,
        R"({"buyer":{"user_id":"player-99"},"itemBundles":[{"itemBundleID":"itemBundle_small","quantity":"1"}]})",
        "application/json");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 403);
    // The buyer is right this time, but the quantity is the number 1 and not the text "1", which
    // gives 400.
    auto number =
        client.Post("/skyvane/shop/item-bundles/buy", headers,
                    R"({"buyer":{"user_id":")" + player.id +
                        R"("},"itemBundles":[{"itemBundleID":"itemBundle_small","quantity":1}]})",
                    "application/json");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->status, 400);
    // Neither of the two refusals may touch the gems.
    EXPECT_EQ(PlayerNamed(player.id).coins, player.coins);
}

}  // namespace
