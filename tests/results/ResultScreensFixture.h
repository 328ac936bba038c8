#pragma once
// A game scene for the result screens' tests, on the manual clock with the scripted network:
// the main floor of the general screens' tests, the bet floor above it (the time slots and the
// bet details still waiting, the bet check screen as the game builds it), the claim and daily
// bonus screens below, and the managers the result screens read: bets, notifications, daily
// bonus, location and profile. The player "player" is held once a test signs in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/BetsManager.h"
#include "core/CoreSources.h"
#include "core/settings/SettingsManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "results/NotificationsManager.h"
#include "results/ui/BetCheckScreen.h"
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
            AddBetScreen<skyvane::PlaceholderScreen>("BetDetailsScreen");
            AddWaitingIsolatedScreen("ClaimBetScreen");
            AddWaitingIsolatedScreen("DailyLoginBonusScreen");
            betCheck->claimBetsScreen = Screen("ClaimBetScreen");
            betCheck->dailyBonusScreen = Screen("DailyLoginBonusScreen");
            engine::GameObject::Create("BetsManager").AddComponent<skyvane::BetsManager>();
            engine::GameObject::Create("NotificationsManager")
                .AddComponent<skyvane::NotificationsManager>();
            engine::GameObject::Create("DailyBonusManager")
                .AddComponent<skyvane::DailyBonusManager>();
            Location();
            if (more) {
                more();
            }
        };
        engine::PlayerPrefs::SetInt(skyvane::SettingsManager::windspeedPrefsName, 3);
        AnswerBets({});
        AnswerList("[]");
        Answer(kAvailableBonus, R"({})");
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
