#pragma once
// The bet floor as the game scene builds it (the time slots and the place-bet screen, then a
// screen after a placed bet), over the main floor of the general screens' tests, with the real
// bets and odds managers on the manual clock and the scripted network. The player holds 5,000
// cash at a wager limit of 1,000 and stands at the Warsaw station (id 3).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/BetsManager.h"
#include "bets/OddsManager.h"
#include "bets/PlaceBetAdditionalData.h"
#include "bets/ui/ChooseBetTimeScreen.h"
#include "bets/ui/PlaceBetScreen.h"
#include "core/AuxiliaryMethods.h"
#include "core/CoreSources.h"
#include "economy/ShopManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PointerEventData.h"
#include "scenes/MainBetScreens.h"
#include "scenes/MainGeneralScreens.h"
#include "screens/general/GameScreensFixture.h"

namespace bets_testing {

using account_testing::kBackend;
using engine::FakeAnswer;
using engine::HttpMethod;

inline const std::string kBets = kBackend + "/skyvane/bets";
inline const std::string kOdds = kBackend + "/skyvane/odds/odds";

// 2026-01-01 12:00 UTC, the tests' now; slots are counted from it.
inline constexpr double kNow = 1767268800.0;

inline std::string Odds(double odds, double temperature = 1.2, double overcast = 1.5,
                        double wind = 1.1) {
    return nlohmann::json{{"odds", odds},
                          {"temperatureOddsModifier", temperature},
                          {"overcastOddsModifier", overcast},
                          {"windSpeedOddsModifier", wind}}
        .dump();
}

inline std::string SlotCost(int gems, int cash) {
    return nlohmann::json{{"additionalBetSlotCost", gems},
                          {"additionalBetSlotSoftCurrencyCost", cash}}
        .dump();
}

// The active-bets answer of bets ending at the given Unix seconds.
inline std::string ActiveBets(const std::vector<double>& ends) {
    nlohmann::json bets = nlohmann::json::array();
    int number = 0;
    for (double end : ends) {
        nlohmann::json bet = nlohmann::json::parse(
            R"({"user_id":"player","timeslotHours":1,"timecreated":1767268000,"locationID":3,)"
            R"("overcast":1,"tempmin":1,"tempmax":2,"windspdmin":1,"windspdmax":2,)"
            R"("cashonbet":10,"cashonwin":20,"odds":2.0,"resolved":false,)"
            R"("temperatureOddsModifier":1,"overcastOddsModifier":1,"windSpeedOddsModifier":1})");
        bet["bet_id"] = "b" + std::to_string(++number);
        bet["timeends"] = end;
        bets.push_back(bet);
    }
    return nlohmann::json{{"bets", bets}}.dump();
}

// A catalog item of the deck's category with its first modifiers.
inline nlohmann::json CatalogItem(const std::string& id, const std::string& before = "",
                                  double beforeValue = 0.0, const std::string& during = "",
                                  double duringValue = 0.0,
                                  const std::string& category = "betCreationConsumable") {
    nlohmann::json item = {{"itemID", id},
                           {"name", "Name of " + id},
                           {"description", "About " + id},
                           {"shortDescription", "Short " + id},
                           {"imageID", id},
                           {"category", {category}}};
    item["beforeBetCreation"] = nlohmann::json::array();
    if (!before.empty()) {
        item["beforeBetCreation"].push_back({{"modifier", before}, {"value", beforeValue}});
    }
    item["duringBetResolution"] = nlohmann::json::array();
    if (!during.empty()) {
        item["duringBetResolution"].push_back({{"modifier", during}, {"value", duringValue}});
    }
    return item;
}

// The pocket watch halves the slot, the lucky star doubles the reward, the umbrella only travels
// with the bet, and the booster belongs to no bet.
inline std::string Catalog() {
    return nlohmann::json{{"items",
                           {CatalogItem("item_pocket_watch", "betDurationMultiplier", 0.5),
                            CatalogItem("item_booster", "", 0.0, "", 0.0, "shopOnly"),
                            CatalogItem("item_lucky_star", "", 0.0, "rewardMultiplier", 2.0),
                            CatalogItem("item_umbrella", "", 0.0, "forgiveOvercast", 1.0)}}}
        .dump();
}

// The forecast is 20 degrees, 10 km/h and few clouds.
inline std::string WeatherChoices() {
    return R"({"weatherParameters":{"forecast":{"temperature":20,"windSpeed":10,"overcast":1},)"
           R"("overcast":["clear","fewclouds","clouds","rain"],)"
           R"("temperature":[[10,14],[20,24],[15,19],[25,29]],)"
           R"("wind":[0,5,6,11,12,19,20,28,29],"locationID":3}})";
}

class BetScreensTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // The day words of the dates come from the string tables.
        skyvane::InstallCoreSources();
        engine.clock().Manual()->SetUtcNowUnixSeconds(kNow);
        populate = [this] {
            AddMainFloor();
            navigator->sliderScreens.resize(2);
            navigator->startingScreenIndex = {2, 0};
            screens = scenes::game::BuildBetScreens({0.0f, 4000.0f, 0.0f}, {kWidth, 4000.0f, 0.0f},
                                                    *Screen("HomeScreen"),
                                                    scenes::game::KeyScreenTemplate());
            engine::GameObject& after =
                scenes::game::SliderScreen("BetCheckScreen", {2.0f * kWidth, 4000.0f, 0.0f});
            after.AddComponent<skyvane::PlaceholderScreen>();
            for (engine::GameObject* screen :
                 {&screens.timeSlots->gameObject(), &screens.placeBet->gameObject(), &after}) {
                navigator->sliderScreens[1].screenList.emplace_back(
                    screen->GetComponent<skyvane::VerticalSliderScreenController>());
            }
            screens.placeBet->screenAfterPlacingBet =
                after.GetComponent<skyvane::ScreenController>();
            engine::GameObject& managers = engine::GameObject::Create("BetsManager");
            managers.AddComponent<skyvane::BetsManager>();
            managers.AddComponent<skyvane::OddsManager>();
            auto& shop =
                engine::GameObject::Create("ShopManager").AddComponent<skyvane::ShopManager>();
            shop.spritesForCardFront = engine::Resources::LoadAllSprites("ShopSprites/Cards/Front");
            shop.spritesForCardBack = engine::Resources::LoadAllSprites("ShopSprites/Cards/Back");
        };
        Answer(HttpMethod::Get, kBets + "/additional-bet-slot-cost/player*", SlotCost(0, 0));
        Answer(HttpMethod::Post, kBets + "/v2/weather-parameters*", WeatherChoices());
        Answer(HttpMethod::Post, kOdds, Odds(2.4));
        Answer(HttpMethod::Get, kBets + "/active-bets-by-user/player*", R"({"bets":[]})");
        Answer(HttpMethod::Post, kBets + "/bet*", R"({"bet":{}})");
        AnswerProfile("player", account_testing::ProfileJson("guest", 5000));
        Answer(HttpMethod::Get, kBackend + "/skyvane/shop/items", Catalog());
        Answer(HttpMethod::Get, kBackend + "/skyvane/shop/item-bundles", "{}");
        Answer(HttpMethod::Get, kBackend + "/skyvane/shop/soft-currency-bundles", "{}");
    }

    void Answer(HttpMethod method, const std::string& url, const std::string& body,
                double delay = 0.0) {
        transport.On(method, url, FakeAnswer::Text(200, body, delay));
    }

    // Wakes the world with the player signed in at the station.
    void SignIn(long long cash = 5000, long long maxWager = 1000) {
        Wake();
        PassLocationCheck();
        skyvane::UserProfilePtr profile = Hold("player");
        engine.StepFrames(3);
        profile->Cash = cash;
        auto details = std::make_shared<skyvane::WagerLimitDetails>();
        details->CurrentLevel.emplace();
        details->CurrentLevel->MaxWager = maxWager;
        profile->SetWagerLimit(details);
        Own({{"item_pocket_watch", 2}, {"item_lucky_star", 1}});
    }
    // The player's inventory.
    void Own(std::vector<skyvane::UserItem> items) {
        Profiles().SetCurrentUserInventory(
            std::make_shared<skyvane::UserInventoryDataObject>(std::move(items)));
    }
    skyvane::PlaceBetScreen& PlaceBet() { return *screens.placeBet; }
    skyvane::ScreenController* PlaceBetController() {
        return screens.placeBet->GetComponent<skyvane::ScreenController>();
    }
    // Slides to the place-bet screen with a slot of the hours, hours ahead of now.
    void EnterPlaceBet(std::int64_t hours = 6, double seconds = 1.0) {
        navigator->SlideToScreen(PlaceBetController(),
                                 skyvane::PlaceBetAdditionalData(kNow + 3600.0 * hours, hours, 0),
                                 0.0f, false);
        Run(seconds);
    }
    void Run(double seconds) { engine.StepSeconds(seconds, 0.02); }
    // Unix seconds of the manual clock now.
    static double Now() {
        return ::AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::UtcNow());
    }

    // A drag of the picker by dy over a quarter of a second, let go and left to settle.
    void Flick(skyvane::WeatherParameterScrollView& picker, float dy) {
        engine::PointerEventData data;
        picker.OnBeginDrag(data);
        engine.Step(0.25);
        engine::RectTransform& content = *picker.contents;
        content.SetAnchoredPosition(content.anchoredPosition() + engine::Vector2(0.0f, dy));
        picker.OnEndDrag(data);
        Run(0.6);
    }
    // Moves the picker down by one element with a slow drag.
    void NextElement(skyvane::WeatherParameterScrollView& picker) { Flick(picker, 110.0f); }

    std::vector<nlohmann::json> OddsBodies() const {
        std::vector<nlohmann::json> bodies;
        for (const engine::RecordedRequest& request : SentTo(kOdds)) {
            bodies.push_back(nlohmann::json::parse(request.text()));
        }
        return bodies;
    }
    std::vector<engine::RecordedRequest> Placed() const { return SentTo(kBets + "/bet?"); }
    skyvane::PlaceBetButton::ButtonState BetButtonState() {
        return PlaceBet().btnBetArray.front()->State();
    }
    std::string PopupMessage() const {
        skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
        if (popups == nullptr || !popups->IsPopupActive() || !popups->popupScreen) {
            return "";
        }
        return popups->popupScreen->textMessage->text();
    }

    scenes::game::BetScreens screens;
};

}  // namespace bets_testing
