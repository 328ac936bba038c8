/*
 * Builds the backend's JSON replies for the celebrity mode and a scene whose screens and managers
 * consume them. SetUp scripts a default reply for each read and stores two hooks, addHome and
 * populate, which a test may replace or wrap before the scene wakes. The usual order is then to
 * wake the scene, sign the player in and enter a screen, with the manual clock stepped so that
 * replies and screen switches can happen. The ids tie the parts together: the station 3, "aurora"
 * and "player" appear in the addresses as well as in the replies, so changing one of them means
 * changing the others.
 */
#pragma once
// The celebrity mode's screens as the scene builds them, in a small game scene on the manual
// clock with the scripted network: the main floor (with the celebrity screen between home and
// the announcements), the celebrity bet screen on a floor of its own, the claim screen and a
// daily-bonus screen apart, and the celebrity and notifications managers. The player "player"
// at the station Warsaw (3), whose celebrity is "aurora".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AuxiliaryMethods.h"
#include "engine/http/FakeTransport.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/celebrity/ui/CelebrityBetMultiplierScreen.h"
#include "modes/celebrity/ui/CelebrityBetScreen.h"
#include "modes/celebrity/ui/CelebrityBetSliderController.h"
#include "modes/celebrity/ui/CelebrityClaimBetScreen.h"
#include "modes/celebrity/ui/CelebrityScreen.h"
#include "modes/celebrity/ui/SwipeHorizontallyMultipliers.h"
#include "results/NotificationsManager.h"
#include "scenes/MainCelebrityScreens.h"
#include "screens/general/GameScreensFixture.h"

namespace celebrity_testing {

using account_testing::kBackend;
using engine::FakeAnswer;
using engine::HttpMethod;

inline const std::string kConn = kBackend + "/skyvane";
inline const std::string kClosest = kConn + "/celebrities/celebrity/closest-to/3";
// The query limits the list to unresolved bets and names the player. The whole string, query
// included, is the key under which the reply is scripted and the requests are counted.
inline const std::string kBets =
    kConn + "/celebrity-bets/bet/celebrity/aurora?playerID=player&resolved=false";
inline const std::string kMultipliers = kConn + "/celebrity-bets/wager-multipliers";
inline const std::string kNotifications =
    kConn + "/notifications/user-claimable-notifications/player";
inline const std::string kClaim = kConn + "/notifications/claim-celebrity-notification/";
// 2026-01-01 12:00:00 UTC, where the manual clock starts.
constexpr double kStart = 1767268800.0;

// The wall clock now, in Unix seconds.
inline double Now() {
    return ::AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
}

// A bet of "aurora" that takes stakes for `freezeIn` seconds more and ends `endsIn` seconds
// from now.
inline nlohmann::json Bet(const std::string& id, double freezeIn, double endsIn) {
    // The times are absolute and taken from the clock at the call: a bet made at second 100 with
    // 10 and 20 freezes at 110 and ends at 120, however late it is served. The braces follow the
    // JSON library's rule that a list of pairs starting with strings becomes an object, while
    // {300, 100} stays an array. The two vote sums add up to the jackpot's total of 400.
    return {{"_id", "doc-" + id},
            {"celebrityID", "aurora"},
            {"betID", id},
            {"cityName", "Warsaw"},
            {"locationID", 3},
            {"timeslotHours", 1},
            {"celebrityTemperatureCelsiusMin", 12},
            {"celebrityTemperatureCelsiusMax", 16},
            {"resolved", false},
            {"timeCreated", Now() - 600},
            {"timeEnds", Now() + endsIn},
            {"betFreeze", Now() + freezeIn},
            {"jackpot", {{"total", 400}, {"voteSum", {300, 100}}}},
            {"votes", {3, 1}},
            {"celebrityOvercast", {0, 2}}};
}

// Takes the bet by value, so the caller's own copy stays without participants. The outer braces
// make a list with "player" as its one entry, replacing whatever list the bet had.
inline nlohmann::json Joined(nlohmann::json bet, int voted) {
    bet["participants"] = {
        {{"voted", voted}, {"userID", "player"}, {"history", nlohmann::json::array()}}};
    return bet;
}

// A resolved celebrity bet of the notifications list.
inline nlohmann::json Result(const std::string& id, bool celebrityWasCorrect, int voted,
                             long long cash = 1500, long long points = 30) {
    // The flag is passed on as given and not worked out from the weather: the measured 14 degrees
    // lie within the forecast's 12 to 16 even when celebrityWasCorrect is false. Unlike the times
    // in Bet, betEnded is fixed, at one hour before the clock's start.
    return {{"notification_id", id},
            {"cityName", "Warsaw"},
            {"celebrityTemperatureCelsiusMin", 12},
            {"celebrityTemperatureCelsiusMax", 16},
            {"betEnded", kStart - 3600},
            {"celebrityOvercast", {0, 2}},
            {"jackpot", {{"total", 400}, {"voteSum", {300, 100}}}},
            {"actualWeather", {{"temp_c", 14}, {"overcast", 1}, {"windspeedKPH", 9}}},
            {"celebrityWasCorrect", celebrityWasCorrect},
            {"participant",
             {{"voted", voted}, {"userID", "player"}, {"history", nlohmann::json::array()}}},
            {"reward", {{"cash", cash}, {"points", points}}},
            {"claimed", false}};
}

// The component pointers below are filled while the scene is populated, so the helpers that read
// the screens can be used once it has woken. The scene's objects own the components; the fixture
// just points at them.
class CelebrityScreensTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // The hooks are stored here and run later. Populate calls addHome in its turn, so a test
        // can swap the home screen alone or put more objects around the whole scene.
        addHome = [this] { AddWaitingSliderScreen("HomeScreen", skyvane::NavbarScreen::Home); };
        populate = [this] { Populate(); };
        Answer(kClosest, R"({"celebrities":[{"celebrityID":"aurora","name":"Aurora Lind",)"
                         R"("locationID":3}]})");
        // The bet stays open for ten minutes and runs for seventy, far longer than the few seconds
        // a test usually steps, so by default the player can still join.
        AnswerBets({Bet("bet-a", 600, 4200)});
        Answer(kMultipliers,
               R"({"error":"","multipliers":[{"value":2,"hardCurrencyCost":5},)"
               R"({"value":4,"hardCurrencyCost":12},{"value":6,"hardCurrencyCost":20}]})");
        // Waiting results take precedence over the screen's other states, so the default has to be
        // an empty list.
        AnswerResults({});
        AnswerProfile("player", account_testing::ProfileJson("guest", 5000));
    }

    // A test may script an address that SetUp has already answered; the later answer is the one
    // that counts, which is how the defaults are overridden.
    void Answer(const std::string& url, const std::string& body) {
        transport.On(HttpMethod::Get, url, FakeAnswer::Text(200, body));
    }
    void AnswerBets(const std::vector<nlohmann::json>& bets) {
        Answer(kBets, nlohmann::json{{"bets", bets}}.dump());
    }
    void AnswerResults(const std::vector<nlohmann::json>& results) {
        Answer(kNotifications + "*", nlohmann::json{{"notifications", nlohmann::json::array()},
                                                    {"celebrityNotifications", results}}
                                         .dump());
    }

    // The station, then a player with cash and gems; the managers' first reads arrive.
    skyvane::UserProfilePtr SignIn(long long cash = 5000, long long gems = 50) {
        PassLocationCheck();
        skyvane::UserProfilePtr player = Hold("player");
        // The amounts are set on the held profile before time is stepped, so they are in place
        // while the managers' replies come in. The gems go into the field Coins.
        player->Cash = cash;
        player->Coins = gems;
        engine.StepSeconds(1.0, 0.125);
        return player;
    }
    // The navigator switches on the next frame; the replies the entry asks for come within a
    // quarter of a second.
    void Enter(const std::string& name) {
        navigator->TeleportToScreen(Screen(name));
        engine.StepSeconds(0.25);
        // A failed ASSERT leaves just this helper, not the test that called it, so the caller's
        // later checks still run and may fail as a consequence.
        ASSERT_EQ(ActiveName(), name);
    }
    // The celebrity screen, then the bet screen after its presentation.
    void EnterBetScreen() {
        Enter("CelebrityScreen");
        engine.StepSeconds(0.5, 0.125);
        screens.celebrity->Btn_Play_Click();
        engine.StepSeconds(3.0, 0.125);
        ASSERT_EQ(ActiveName(), "CelebrityBetScreen");
    }

    std::string PopupMessage() const {
        skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
        // The conditions run from the manager to its screen so that no null pointer is followed.
        // An empty result can mean no manager, no open popup, no popup screen or a popup whose
        // text is empty.
        return popups != nullptr && popups->IsPopupActive() && popups->popupScreen
                   ? popups->popupScreen->textMessage->text()
                   : "";
    }
    // Looks at the whole hierarchy, so an object that is on itself but lies under a parent that is
    // off counts as hidden. An unassigned reference counts as hidden too.
    bool Shown(const engine::Ref<engine::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }
    std::string ButtonText() const { return screens.celebrity->buttonPlayText->text(); }
    bool ButtonOn() const { return screens.celebrity->playButton->interactable(); }
    std::string Timer() const { return screens.celebrity->timerText->text(); }

    scenes::game::CelebrityScreens screens;
    skyvane::CelebrityManager* celebrities = nullptr;
    skyvane::NotificationsManager* notifications = nullptr;

private:
    // The order in which the screens are added is their order on the main floor: quick mode 0,
    // leaderboard 1, home 2, celebrity 3, announcements 4.
    void Populate() {
        skyvane::AudioController* audio = skyvane::AudioController::Instance();
        audio->windowSlideTopBottom = engine::AudioClip::Load("Sounds/windowSlideTopBottom");
        audio->celerityCheck = engine::AudioClip::Load("Sounds/celerityCheck");
        AddWaitingSliderScreen("QuickModeScreen", skyvane::NavbarScreen::Clicker);
        AddWaitingSliderScreen("LeaderboardScreen", skyvane::NavbarScreen::Leaderboards);
        // A replaced addHome still has to add one screen here, or the starting index below and the
        // celebrity screen's neighbours change.
        addHome();
        screens = scenes::game::BuildCelebrityScreens({kWidth, 0, 0}, {kWidth, -2100, 0});
        navigator->sliderScreens[0].screenList.emplace_back(
            screens.celebrity->GetComponent<skyvane::VerticalSliderScreenController>());
        AddWaitingSliderScreen("AnnouncementsScreen", skyvane::NavbarScreen::Announcements);
        // The second floor must exist before sliderScreens[1] is used for the bet screen. The
        // starting index then names place 2 on floor 0, the home screen.
        navigator->sliderScreens.resize(2);
        navigator->startingScreenIndex = {2, 0};
        navigator->sliderScreens[1].screenList.emplace_back(
            screens.bet->GetComponent<skyvane::VerticalSliderScreenController>());
        screens.claim = &scenes::game::BuildCelebrityClaimBetScreen({0, -4000, 0});
        navigator->isolatedScreens.emplace_back(
            screens.claim->GetComponent<skyvane::IsolatedScreenController>());
        AddWaitingIsolatedScreen("DailyLoginBonusScreen");
        // Connecting comes after the screens are added because it looks two of them up by name.
        // The null entries stand for links that this small scene leaves open.
        scenes::game::ConnectCelebrityScreens(
            screens, {Screen("HomeScreen"), Screen("DailyLoginBonusScreen"), nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr});
        celebrities = &engine::GameObject::Create("CelebrityManager")
                           .AddComponent<skyvane::CelebrityManager>();
        notifications = &engine::GameObject::Create("NotificationsManager")
                             .AddComponent<skyvane::NotificationsManager>();
    }
};

}  // namespace celebrity_testing
