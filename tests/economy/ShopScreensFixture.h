#pragma once
// The shop, the bank and the wager-limit upgrade as the game scene builds them, in the small game
// scene of the general screens' tests, with the real shop and profile managers on the scripted
// network: the shop answers with the bundles the test sets, and the wager-limit service with the
// levels it sets.
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "economy/ShopManager.h"
#include "economy/ui/OverlayBankScript.h"
#include "economy/ui/ShopGrid.h"
#include "economy/ui/ShopItemElement.h"
#include "economy/ui/ShopScreen.h"
#include "economy/ui/UpgradeWagerLimitScreen.h"
#include "engagement/dailybonus/ui/DailyLoginBonusScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/MainShopScreens.h"
#include "screens/general/GameScreensFixture.h"
#include "screens/ui/general/OverlayCanvasScript.h"
#include "support/PopupShown.h"

namespace economy_testing {

inline const std::string kShop = account_testing::kBackend + "/skyvane/shop";

// An item bundle as the shop lists it.
inline nlohmann::json BundleJson(const std::string& id, int price, const std::string& name = "") {
    return {{"itemBundleID", id},
            {"name", name.empty() ? id : name},
            {"shopDescription", "About " + id},
            {"itemsInBundle", nlohmann::json::array()},
            {"price", price}};
}

// A soft-currency bundle as the shop lists it.
inline nlohmann::json SoftJson(const std::string& id, int gems, int cash) {
    return {{"bundleID", id},
            {"bundleName", "Name " + id},
            {"bundleShopDescription", ""},
            {"bundlePrice", {{"currencyName", "gems"}, {"amount", gems}}},
            {"bundleReward", {{"currencyName", "cash"}, {"amount", cash}}}};
}

class ShopScreensTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        AnswerItemBundles({BundleJson("b_c", 30), BundleJson("b_a", 20), BundleJson("b_b", 10)});
        AnswerSoftCurrencyBundles(
            {SoftJson("s1", 10, 5000), SoftJson("s2", 20, 1000), SoftJson("s3", 30, 5000)});
        transport.On(engine::HttpMethod::Get, kShop + "/items",
                     engine::FakeAnswer::Text(200, R"({"items": []})"));
        populate = [this] {
            AddMainFloor();
            bonusScreen =
                &AddIsolatedScreen<skyvane::DailyLoginBonusScreen>("DailyLoginBonusScreen");
            skyvane::AudioController& audio = *skyvane::AudioController::Instance();
            audio.wrongAnswerV2 = engine::AudioClip::Load("Sounds/wrongAnswerV2");
            audio.tabClick = engine::AudioClip::Load("Sounds/tabClick");
            audio.shopZooomIn = engine::AudioClip::Load("Sounds/shopZooomIn");
            audio.shopZooomOut = engine::AudioClip::Load("Sounds/shopZooomOut");
            bank = &scenes::game::BuildBankOverlay();
            scenes::game::ShopScreens screens = scenes::game::BuildShopScreens(
                {0.0f, -4000.0f, 0.0f}, {2000.0f, -4000.0f, 0.0f}, *Screen("HomeScreen"));
            shop = screens.shop;
            upgrade = screens.upgradeWagerLimit;
            for (engine::Component* logic : {static_cast<engine::Component*>(shop),
                                             static_cast<engine::Component*>(upgrade)}) {
                navigator->isolatedScreens.emplace_back(
                    logic->GetComponent<skyvane::IsolatedScreenController>());
            }
            shop->dailyBonusScreen = Screen("DailyLoginBonusScreen");
            overlay = &engine::GameObject::Create("OverlayCanvas")
                           .AddComponent<skyvane::OverlayCanvasScript>();
            scenes::game::ConnectBank(*bank, *overlay);
            manager =
                &engine::GameObject::Create("ShopManager").AddComponent<skyvane::ShopManager>();
            if (more) {
                more();
            }
        };
    }

    void AnswerItemBundles(const std::vector<nlohmann::json>& bundles) {
        transport.On(
            engine::HttpMethod::Get, kShop + "/item-bundles",
            engine::FakeAnswer::Text(200, nlohmann::json{{"itemBundles", bundles}}.dump()));
    }
    void AnswerSoftCurrencyBundles(const std::vector<nlohmann::json>& bundles) {
        transport.On(engine::HttpMethod::Get, kShop + "/soft-currency-bundles",
                     engine::FakeAnswer::Text(200, nlohmann::json{{"bundles", bundles}}.dump()));
    }
    // The world awake with a signed-in player holding the gems and cash, the shop's lists read.
    skyvane::UserProfilePtr SignedIn(long long coins, long long cash = 0,
                                     long long wagerLevel = 1) {
        Wake();
        skyvane::UserProfilePtr profile = Hold("player", wagerLevel);
        profile->Coins = coins;
        profile->Cash = cash;
        engine.StepSeconds(1.0, 0.1);
        return profile;
    }
    void OpenShop() { JumpTo("ShopScreen"); }

    // The cells of a grid in their order (not those on their way out), and the given label of
    // each.
    static std::vector<skyvane::ShopItemElement*> Cells(const skyvane::ShopGrid& grid) {
        std::vector<skyvane::ShopItemElement*> cells;
        for (const auto& child : grid.gridForInstantiatingShopItems->children()) {
            auto* cell = child->GetComponent<skyvane::ShopItemElement>();
            if (cell != nullptr && !child->IsDestroyRequested()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    static std::vector<std::string> Labels(
        const skyvane::ShopGrid& grid,
        engine::Ref<engine::GameObject> skyvane::ShopItemElement::*area) {
        std::vector<std::string> labels;
        for (skyvane::ShopItemElement* cell : Cells(grid)) {
            labels.push_back((cell->*area)->GetComponent<engine::Text>()->text());
        }
        return labels;
    }
    static std::vector<std::string> Popup() { return test::PopupShown(); }
    // Presses the cell's buy button and the confirmation's Yes; the bodies then sent to the path.
    std::vector<std::string> ConfirmBuy(skyvane::ShopItemElement& cell, const std::string& path) {
        cell.buttonBuy->onClick.Invoke();
        skyvane::PopupManager::Instance()->popupScreen->Btn_Yes_OnClick();
        engine.StepSeconds(1.0, 0.1);
        std::vector<std::string> bodies;
        for (const engine::RecordedRequest& sent : SentTo(kShop + path)) {
            bodies.push_back(sent.text());
        }
        return bodies;
    }
    static skyvane::ShopGrid& GridOf(engine::Component& holder) {
        return *holder.GetComponent<skyvane::ShopGrid>();
    }

    skyvane::ShopScreen* shop = nullptr;
    skyvane::UpgradeWagerLimitScreen* upgrade = nullptr;
    skyvane::OverlayBankScript* bank = nullptr;
    skyvane::OverlayCanvasScript* overlay = nullptr;
    skyvane::ShopManager* manager = nullptr;
    skyvane::DailyLoginBonusScreen* bonusScreen = nullptr;
    // More of the world, made inside the scene's builder.
    std::function<void()> more;
};

}  // namespace economy_testing
