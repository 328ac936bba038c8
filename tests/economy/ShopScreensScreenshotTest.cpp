// The shop, the bank and the wager-limit upgrade drawn as the player sees them, in each of the
// game's languages: both tabs, an enlarged cell, the bank over the home screen, the upgrade with
// its confirmation, and a tier bought out. The pictures go to the build folder for a look.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShopScreensFixture.h"
#include "core/assets/AssetManager.h"
#include "support/Screenshots.h"

namespace {

using account_testing::kWagerConn;
using economy_testing::BundleJson;
using economy_testing::SoftJson;
using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;

// The stand-in's levels of the first tier: level L allows 100 L² for 400 L cash or 4 L gems.
json Level(int level) {
    return {{"level", level},
            {"maxWager", 100 * level * level},
            {"tier", 1},
            {"maxWagerCelebrity", 50},
            {"upgradeCost", 400 * level},
            {"upgradeCostPremium", 4 * level},
            {"playerLevelRequired", 1}};
}

json FirstTier() {
    json levels = json::array();
    for (int level = 1; level <= 5; ++level) {
        levels.push_back({{"tier", 1},
                          {"level", level},
                          {"limit", 100 * level * level},
                          {"celebrityBetLimit", 50},
                          {"cost", 400 * level},
                          {"costPremium", 4 * level},
                          {"playerLevelRequired", 1}});
    }
    return {{"wagerUpgrades", levels}};
}

class ShopScreensScreenshotTest : public economy_testing::ShopScreensTest,
                                  public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        store.SetString("game-language", GetParam());
        // The stand-in's bundles, whose names and pictures the game carries.
        AnswerItemBundles({BundleJson("itemBundle_small", 12), BundleJson("itemBundle_large", 45),
                           BundleJson("itemBundle_lucky_star", 10),
                           BundleJson("itemBundle_umbrella", 6)});
        AnswerSoftCurrencyBundles({SoftJson("cash_pocket", 10, 1000),
                                   SoftJson("cash_purse", 25, 3000),
                                   SoftJson("cash_chest", 50, 7000)});
        AnswerLevel(json{{"wagerUpgrade", {{"current", Level(1)}, {"next", Level(2)}}}});
        transport.On(HttpMethod::Get, kWagerConn + "/upgrades-in-tier/1",
                     FakeAnswer::Text(200, FirstTier().dump()));
        more = [] {
            engine::GameObject::Create("AssetManager").AddComponent<skyvane::AssetManager>();
        };
    }
    void AnswerLevel(const json& body) {
        transport.On(HttpMethod::Get, kWagerConn + "/upgrade-level/1",
                     FakeAnswer::Text(200, body.dump()));
    }
    // The frame after a second's settling, written as shop-<name>-<language>.png.
    engine::Texture Shoot(const std::string& name) {
        engine.StepSeconds(1.0, 0.05);
        std::optional<engine::Texture> picture = testing_support::ShootOffscreen(
            "shop-" + name + "-" + testing_support::LanguageWord(GetParam()) + ".png");
        EXPECT_TRUE(picture.has_value());
        return picture ? *picture : engine::Texture(1, 1);
    }
};

TEST_P(ShopScreensScreenshotTest, TheShopTheBankAndTheUpgradeAreDrawnOpaqueOverTheSky) {
    SignedIn(30, 5000);
    OpenShop();
    // The first cell's card at its left margin, white whatever lies behind it.
    const engine::Texture items = Shoot("items");
    EXPECT_EQ(testing_support::ColourAt(items, 100, 720), (std::vector<int>{0xFF, 0xFF, 0xFF}))
        << "a cell's card";
    Cells(*shop->shopGrid).front()->button->onClick.Invoke();
    Shoot("enlarged");
    Cells(*shop->shopGrid).front()->button->onClick.Invoke();
    shop->Btn_ShowSoftCurrencyBundles();
    Shoot("cash");

    JumpTo("HomeScreen");
    overlay->Btn_GoToBank();
    // Between the two tabs the bank's own panel shows, not the screen below it.
    const engine::Texture bank = Shoot("bank");
    EXPECT_EQ(testing_support::ColourAt(bank, 540, 465), (std::vector<int>{0xE3, 0xEA, 0xF3}))
        << "the bank's panel";
    overlay->Btn_GoToBank();

    JumpTo("UpgradeWagerLimitScreen");
    Shoot("upgrade");
    upgrade->Btn_ShowHideUpgradePopup();
    Shoot("upgrade-confirm");
    upgrade->Btn_ShowHideUpgradePopup();
    AnswerLevel(json{{"wagerUpgrade", {{"current", Level(5)}}}});
    JumpTo("ShopScreen");
    JumpTo("UpgradeWagerLimitScreen");
    Shoot("upgrade-top");
    EXPECT_FALSE(upgrade->upgradePopupButton->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreensScreenshotTest,
                         ::testing::Values("", "polish", "italian"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).empty() ? std::string("english")
                                                                    : std::string(info.param);
                         });

}  // namespace
