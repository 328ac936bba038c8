#pragma once
// A game scene for the result screens' tests, on the manual clock with the scripted network:
// the main floor of the general screens' tests, the bet floor above it (the time slots still
// waiting, the bet check and bet details screens as the game builds them), the claim screen as
// the game builds it and the daily bonus screen still waiting below, and the managers the result
// screens read: bets, notifications, daily bonus, shop, location and profile. The player
// "player" is held once a test signs in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/BetsManager.h"
#include "core/CoreSources.h"
#include "core/settings/SettingsManager.h"
#include "economy/ShopManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/resources/Resources.h"
#include "results/NotificationsManager.h"
#include "results/ui/BetCheckScreen.h"
#include "results/ui/CheckBetDetails.h"
#include "results/ui/ClaimBetScreen.h"
#include "scenes/MainBetDetailsScreen.h"
#include "scenes/MainClaimScreen.h"
#include "scenes/MainResultScreens.h"
#include "screens/general/GameScreensFixture.h"

namespace results_testing {

using account_testing::kBackend;

inline const std::string kBets = kBackend + "/skyvane/bets";
inline const std::string kNotifications = kBackend + "/skyvane/notifications";
inline const std::string kActiveBets = kBets + "/active-bets-by-user/player";
inline const std::string kList = kNotifications + "/user-claimable-notifications/player";
inline const std::string kAvailableBonus = kBackend + "/skyvane/daily-bonus/available-bonus/player";
inline const std::string kStation = kBackend + "/skyvane/location/location/";

// The shop's catalog of the items a bet can carry.
inline const std::string kShopItems =
    R"({"items":[{"itemID":"item_lifebelt","name":"Lifebelt","description":"Forgives a mistake",)"
    R"("shortDescription":"One mistake forgiven","shopDescription":"A lifebelt","imageID":"lb",)"
    R"("category":["betCreationConsumable"]},{"itemID":"item_lucky_star","name":"Lucky star",)"
    R"("description":"Doubles the odds","shortDescription":"Odds doubled","imageID":"ls",)"
    R"("category":["betCreationConsumable"]}]})";

// Where the manual clock starts: 2026-01-01T12:00:00Z, a Thursday.
constexpr double kNow = 1767268800.0;

// An active bet as the bets service sends it, ending at the given moment.
inline nlohmann::json ActiveBet(const std::string& id, double timeends) {
    return nlohmann::json{{"user_id", "player"},
                          {"bet_id", id},
                          {"timeslotHours", 3},
                          {"timecreated", kNow - 60},
                          {"timeends", timeends},
                          {"locationID", 3},
                          {"overcast", 2},
                          {"tempmin", 18},
                          {"tempmax", 22},
                          {"windspdmin", 5},
                          {"windspdmax", 15},
                          {"cashonbet", 500},
                          {"cashonwin", 1234},
                          {"odds", 2.47},
                          {"resolved", false},
                          {"temperatureOddsModifier", 1.5},
                          {"overcastOddsModifier", 1.2},
                          {"windSpeedOddsModifier", 1.37},
                          {"items", nlohmann::json::array()}};
}

// A resolved bet as the notifications service lists it: the player bet 18 to 22 degrees, few
// clouds and 5 to 15 km/h; 20 degrees, clouds and 18 km/h were observed, so the temperature is
// hit and the sky and the wind are missed, once and twice.
inline nlohmann::json Resolved(const std::string& id, const std::string& betId = "b1") {
    return nlohmann::json{{"type", 1},
                          {"user_id", "player"},
                          {"notification_id", id},
                          {"time_created", kNow - 600},
                          {"user_temp_low", 18},
                          {"user_temp_high", 22},
                          {"user_windspd_low", 5},
                          {"user_windspd_high", 15},
                          {"user_overcast", 1},
                          {"bet_resolution_time", kNow - 900},
                          {"bet_locationID", 3},
                          {"actual_overcast", 2},
                          {"actual_temp_low", 20},
                          {"actual_temp_high", 20},
                          {"actual_windspd_low", 18},
                          {"actual_windspd_high", 18},
                          {"bet_cash_won", 0},
                          {"bet_cash_spent", 500},
                          {"claimed", false},
                          {"bet_odds", 2.47},
                          {"totalMistakes", 3},
                          {"bet_id", betId},
                          {"mistakesTemperature", 0},
                          {"mistakesOvercast", 1},
                          {"mistakesWindspeed", 2},
                          {"items", nlohmann::json::array()}};
}

inline std::string ListOf(const std::vector<nlohmann::json>& notifications) {
    return nlohmann::json(notifications).dump();
}

inline std::string BetsBody(const std::vector<nlohmann::json>& bets) {
    return nlohmann::json{{"bets", bets}}.dump();
}

class ResultScreensTest : public screens_testing::GameScreensTest {
protected:
    static constexpr float kBetFloorY = 4000.0f;

    void SetUp() override {
        GameScreensTest::SetUp();
        skyvane::InstallCoreSources();
        populate = [this] {
            AddMainFloor();
            navigator->sliderScreens.resize(2);
            navigator->startingScreenIndex = {2, 0};
            AddBetScreen<skyvane::PlaceholderScreen>("BetTimeSlotScreen");
            betCheck = &scenes::game::BuildBetCheckScreen({kWidth, kBetFloorY, 0.0f},
                                                          *Screen("HomeScreen"));
            AddToBetFloor(betCheck->gameObject());
            details = &scenes::game::BuildBetDetailsScreen(
                {2.0f * kWidth, kBetFloorY, 0.0f},
                *betCheck->GetComponent<skyvane::ScreenController>());
            AddToBetFloor(details->gameObject());
            claim = &scenes::game::BuildClaimBetScreen({0.0f, -3000.0f, 0.0f}, *navigator,
                                                       *Screen("HomeScreen"));
            navigator->isolatedScreens.emplace_back(
                claim->GetComponent<skyvane::IsolatedScreenController>());
            AddWaitingIsolatedScreen("DailyLoginBonusScreen");
            betCheck->claimBetsScreen = Screen("ClaimBetScreen");
            betCheck->dailyBonusScreen = Screen("DailyLoginBonusScreen");
            engine::GameObject::Create("BetsManager").AddComponent<skyvane::BetsManager>();
            engine::GameObject::Create("NotificationsManager")
                .AddComponent<skyvane::NotificationsManager>();
            engine::GameObject::Create("DailyBonusManager")
                .AddComponent<skyvane::DailyBonusManager>();
            auto& shop =
                engine::GameObject::Create("ShopManager").AddComponent<skyvane::ShopManager>();
            for (const char* id : {"item_lifebelt", "item_lucky_star"}) {
                auto picture = std::make_shared<engine::Sprite>(
                    *engine::Resources::LoadSprite("UI/PanelOpaque"));
                picture->name = id;
                shop.spritesForCardFront.push_back(picture);
            }
            Location();
            if (more) {
                more();
            }
        };
        engine::PlayerPrefs::SetInt(skyvane::SettingsManager::windspeedPrefsName, 3);
        AnswerBets({});
        AnswerList("[]");
        Answer(kAvailableBonus, R"({})");
        Answer(kBackend + "/skyvane/shop/items", kShopItems);
        Answer(kBackend + "/skyvane/shop/item-bundles", "{}");
        Answer(kBackend + "/skyvane/shop/soft-currency-bundles", "{}");
        Answer(
            kStation + "3",
            R"({"location":{"id":3,"name":"Warsaw","country":"PL","coord":{"lat":52,"lon":21}}})");
    }

    void Answer(const std::string& url, const std::string& body) {
        transport.On(engine::HttpMethod::Get, url + "*", engine::FakeAnswer::Text(200, body));
    }
    void AnswerBets(const std::vector<nlohmann::json>& bets) {
        Answer(kActiveBets, BetsBody(bets));
    }
    void AnswerList(const std::string& bets, const std::string& celebrities = "[]") {
        Answer(kList,
               R"({"notifications":)" + bets + R"(,"celebrityNotifications":)" + celebrities + "}");
    }
    // Wakes the scene with the player signed in, and lets the managers' first reads arrive.
    void WakeSignedIn() {
        Wake();
        Hold("player");
        engine.StepFrames(3);
    }
    // Lets the requests of a few frames be answered.
    void Settle() { engine.StepFrames(4); }
    // The screen takes its data on the frame after the jump.
    void EnterBetCheck() {
        navigator->TeleportToScreen(Screen("BetCheckScreen"));
        engine.StepFrames(4);
        ASSERT_EQ(ActiveName(), "BetCheckScreen");
    }
    std::size_t ListFetches() const { return SentTo(kList).size(); }
    skyvane::BetDetailsElement& Row(std::size_t index) const {
        return *betCheck->betDetailsElements.at(index);
    }

    skyvane::BetCheckScreen* betCheck = nullptr;
    skyvane::ClaimBetScreen* claim = nullptr;
    skyvane::CheckBetDetails* details = nullptr;
    // More of the scene, built after the rest.
    std::function<void()> more;

private:
    template <typename Logic>
    Logic& AddBetScreen(const std::string& name) {
        const auto index = static_cast<float>(navigator->sliderScreens[1].screenList.size());
        engine::GameObject& object =
            scenes::game::SliderScreen(name, {index * kWidth, kBetFloorY, 0});
        AddToBetFloor(object);
        return object.AddComponent<Logic>();
    }
    void AddToBetFloor(engine::GameObject& screen) {
        navigator->sliderScreens[1].screenList.emplace_back(
            screen.GetComponent<skyvane::VerticalSliderScreenController>());
    }
};

}  // namespace results_testing
