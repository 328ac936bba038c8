// The quick-mode screen as the scene builds it, on the manual clock with the scripted network:
// the bet card's texts, the refresh chain and each of its exits, the round's cards and count,
// placing, the refill, the round's end, and the results tab with its sum and claim.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AuxiliaryMethods.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/quick/QuickModeManager.h"
#include "modes/quick/ui/QuickModeBetElement.h"
#include "modes/quick/ui/QuickModeScreen.h"
#include "scenes/MainQuickModeScreen.h"
#include "screens/general/GameScreensFixture.h"

namespace {

using account_testing::kBackend;
using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;
using skyvane::QuickModeBetElement;
using skyvane::QuickModeBetServerObject;
using skyvane::QuickModeScreen;

const std::string kQuick = kBackend + "/skyvane/quick-bets";
// This is built from kQuick and has to stay below it, since globals in one source file are
// initialised in the order they are defined. The closing slash lets a template id or a "*" be
// appended directly.
const std::string kPlace = kQuick + "/bets/place-template/";
const std::string kClaimAll = kQuick + "/notifications/player/claim";

// The engine's current time as a Unix timestamp, the form the replies use. Round and bet times are
// written as offsets from it, so Now() + 600 is ten minutes ahead.
double Now() {
    return ::AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
}

// A bet on offer, which has no betID and no answer yet. It carries the values for all three kinds
// of forecast, and betType decides which one the card shows. Its round number, 12, matches the
// round that SetUp scripts.
json Template(const std::string& id, const std::string& type = "temperature") {
    return {{"locationID", 3},      {"templateID", id},     {"betType", type},
            {"temperatureMin", 18}, {"temperatureMax", 22}, {"temperatureUnits", "celsius"},
            {"windSpeedMin", 10},   {"windSpeedMax", 20},   {"windSpeedUnits", "kph"},
            {"overcast", 2},        {"rewardCash", 150},    {"timeends", Now() + 600},
            {"roundNumber", 12}};
}

// Turns a template into a bet the player has placed. The round is a parameter because the screen
// shows cards only for the running round.
json Placed(const std::string& id, long long round, bool agreed = true) {
    json bet = Template("t-" + id);
    bet["betID"] = id;
    bet["roundNumber"] = round;
    bet["playerAgreed"] = agreed;
    return bet;
}

// A bet of round 11, the one before SetUp's round. Its timeCreated lies 60 seconds back while its
// timeends is still 600 ahead, so a test can see which of the two a card uses for its date.
json Resolved(const std::string& id, bool won, long long reward) {
    json bet = Placed(id, 11);
    bet["notificationID"] = "n-" + id;
    bet["hasPlayerWon"] = won;
    bet["rewardCash"] = reward;
    bet["actualTemperature"] = 20;
    bet["timeCreated"] = Now() - 60;
    return bet;
}

class QuickModeScreenTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        addHome = [this] { AddWaitingSliderScreen("HomeScreen", skyvane::NavbarScreen::Home); };
        // This is stored here and run later by the base fixture, so screen and quick stay null
        // until then. A test has to wake the scene before it touches either.
        populate = [this] {
            screen = &scenes::game::BuildQuickModeScreen({-2.0f * kWidth, 0, 0});
            navigator->sliderScreens[0].screenList.emplace_back(
                screen->GetComponent<skyvane::VerticalSliderScreenController>());
            AddWaitingSliderScreen("LeaderboardScreen", skyvane::NavbarScreen::Leaderboards);
            addHome();
            AddWaitingSliderScreen("CelebrityScreen", skyvane::NavbarScreen::Celebrity);
            AddWaitingSliderScreen("AnnouncementsScreen", skyvane::NavbarScreen::Announcements);
            AddWaitingIsolatedScreen("DailyLoginBonusScreen");
            // The connection is made after the other screens have been added, because it looks two
            // of them up by name.
            scenes::game::ConnectQuickModeScreen(
                *screen, {Screen("HomeScreen"), Screen("DailyLoginBonusScreen")});
            quick = &engine::GameObject::Create("QuickModeManager")
                         .AddComponent<skyvane::QuickModeManager>();
        };
        // These replies describe an ordinary visit: a round with ten minutes left, two templates,
        // no placed bets and no results. A test scripts a path again to change one of them.
        AnswerRound(12, Now() + 600);
        // The cap of 3 and the upgrade to 5 are what the info text later turns into "2 more bets",
        // at a price of 50.
        Answer("/refill/player",
               R"({"refill":{"activeBetsLimit":3},)"
               R"("refillUpgrade":{"activeBetsLimitAfterUpgrade":5,"price":50}})");
        AnswerAvailable({Template("t-1"), Template("t-2")});
        AnswerActive(5, {});
        AnswerNotifications({});
        transport.On(HttpMethod::Post, kPlace + "*",
                     FakeAnswer::Text(200, json{{"bet", Placed("p", 12)}}.dump()));
        // Location 3 is the locationID in Template, so the cards in these tests look up this one
        // station.
        transport.On(HttpMethod::Get, kBackend + "/skyvane/location/location/3",
                     FakeAnswer::Text(200, R"({"location":{"id":3,"name":"Warsaw","country":"pl",)"
                                           R"("coord":{"lat":52.2297,"lon":21.0122}}})"));
        AnswerProfile("player", account_testing::ProfileJson("guest", 5000));
    }

    void Answer(const std::string& path, const std::string& body, long status = 200) {
        transport.On(HttpMethod::Get, kQuick + path, FakeAnswer::Text(status, body));
    }
    // The start is derived from the end, one hour earlier, so a test only has to choose when the
    // round finishes.
    void AnswerRound(long long number, double ends) {
        Answer("/round",
               json{{"round",
                     {{"roundNumber", number}, {"timeStart", ends - 3600}, {"timeEnds", ends}}}}
                   .dump());
    }
    void AnswerAvailable(const std::vector<json>& bets) {
        Answer("/bets/player/available", json{{"availableBets", bets}}.dump());
    }
    // The cap and the list are set independently, which lets a test place the player below the cap
    // or exactly at it.
    void AnswerActive(int limit, const std::vector<json>& bets) {
        Answer("/bets/player/active",
               json{{"activeBetsLimit", limit}, {"activeBets", bets}}.dump());
    }
    void AnswerNotifications(const std::vector<json>& bets) {
        Answer("/notifications/player", json{{"notifications", bets}}.dump());
    }

    void SignIn() {
        PassLocationCheck();
        Hold("player");
        engine.StepSeconds(0.5, 0.125);
    }
    // The chain asks for four replies in turn.
    void Enter() {
        navigator->TeleportToScreen(Screen("QuickModeScreen"));
        // Thirty short frames instead of one long step: each reply has to arrive and be handled
        // before the chain sends its next request.
        engine.StepSeconds(1.5, 0.05);
        ASSERT_EQ(ActiveName(), "QuickModeScreen");
    }
    // This is false as soon as a parent is hidden, so it means visible to the player. Checks on
    // the results tab mostly use activeSelf instead, which looks at the object's own switch and
    // does not depend on which tab is open.
    bool Shown(const engine::Ref<engine::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }
    // A cleared card can remain among the children until its destruction takes effect. Such cards
    // are skipped, so the count is of those that will stay.
    std::vector<QuickModeBetElement*> Cards(const engine::Ref<engine::GameObject>& contents) {
        std::vector<QuickModeBetElement*> cards;
        for (const auto& child : contents->children()) {
            if (!child->IsDestroyRequested()) {
                cards.push_back(child->GetComponent<QuickModeBetElement>());
            }
        }
        return cards;
    }
    // With no popup active this gives an empty string, so a test can compare with "" to show that
    // no popup came up.
    std::string PopupMessage() const {
        skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
        return popups != nullptr && popups->IsPopupActive()
                   ? popups->popupScreen->textMessage->text()
                   : "";
    }
    std::string InfoText() const {
        return screen->notificationInfo->GetComponentInChildren<engine::Text>(true)->text();
    }
    // The popup's OK, pressed in a frame's input phase as the player would press it.
    void PressPopupOk() {
        // The flag limits the hook to a single press, and the popup is looked up inside the hook
        // because it has to be the one present in that frame.
        bool pressed = false;
        const int hook = engine.AddFrameHook(engine::FramePhase::Input, [&pressed] {
            skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
            if (!pressed && popups != nullptr && popups->popupScreen) {
                pressed = true;
                popups->popupScreen->Btn_Ok_OnClick();
            }
        });
        engine.Step(0.05);
        // The hook refers to a local variable by reference, so it must be removed before this
        // function returns.
        engine.RemoveFrameHook(hook);
    }
    // Counts requests whose URL starts with the path. The end of the path therefore matters:
    // "/notifications/player?" finds the list requests but not those to
    // "/notifications/player/claim".
    std::size_t Sent(const std::string& path) const { return SentTo(kQuick + path).size(); }

    QuickModeScreen* screen = nullptr;
    skyvane::QuickModeManager* quick = nullptr;
};

// --- The card ------------------------------------------------------------------------------------

struct CardCase {
    const char* name;
    json bet;
    const char* forecast;  // the label of the forecast shown, or "" for the sky's picture
    const char* reward;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CardCase& card, std::ostream* out) {
    *out << card.name;
}

// These tests set up cards directly from the screen's card template, without entering the screen
// or running its refresh chain.
class QuickCardTest : public QuickModeScreenTest, public ::testing::WithParamInterface<CardCase> {
protected:
    QuickModeBetElement& Card(const json& bet) {
        QuickModeBetElement* card =
            engine::Instantiate<QuickModeBetElement>(screen->clickerBetTemplate);
        // The setup is a routine spread over frames, so the card's texts may be read only after
        // the frames stepped below.
        card->StartRoutine(card->SetupDelayed(QuickModeBetServerObject(bet)));
        engine.StepFrames(6);
        return *card;
    }
    static std::string LabelOf(const engine::Ref<engine::GameObject>& part) {
        return part->GetComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_P(QuickCardTest, TheCardShowsTheForecastByItsKindAndTheRewardOrTheResult) {
    const CardCase& expected = GetParam();
    Wake();
    SignIn();
    QuickModeBetElement& card = Card(expected.bet);
    // The kind is taken from the bet's own JSON. Anything but temperature or wind falls to the
    // last branch, where a picture is shown and there is no label to compare.
    const std::string type = expected.bet.value("betType", "");
    if (type == "temperature") {
        EXPECT_TRUE(card.predictionTemperature->activeSelf());
        EXPECT_EQ(LabelOf(card.predictionTemperature), expected.forecast);
    } else if (type == "wind") {
        EXPECT_TRUE(card.predictionWindSpeed->activeSelf());
        EXPECT_EQ(LabelOf(card.predictionWindSpeed), expected.forecast);
    } else {
        EXPECT_TRUE(card.predictionOvercast->activeSelf());
    }
    EXPECT_EQ(card.rewardText->text(), expected.reward);
}

// The bet is taken by value, so the caller's copy stays as it was. Keys that are not among the
// changes keep their values.
json With(json bet, const json& changes) {
    bet.update(changes);
    return bet;
}

// Equal bounds collapse into one number: 18 and 18 give "18", while 18 and 22 give "18 to 22".
// Both "kph" and an unknown wind unit are shown as km/h. A lost bet shows a sentence in place of
// its reward, so its 300 appears nowhere. GoogleTest builds these values before it runs any
// fixture, and the texts compared do not depend on the time.
INSTANTIATE_TEST_SUITE_P(
    Cards, QuickCardTest,
    ::testing::Values(
        CardCase{"one temperature", With(Template("a"), {{"temperatureMax", 18}}),
                 "18\n<size=30>°C", "Reward<sprite=0>150"},
        CardCase{"a temperature range", Template("a"), "18 to 22\n<size=30>°C",
                 "Reward<sprite=0>150"},
        CardCase{"a range in Fahrenheit", With(Template("a"), {{"temperatureUnits", "fahrenheit"}}),
                 "18 to 22\n<size=30>°F", "Reward<sprite=0>150"},
        CardCase{"wind in Beaufort", With(Template("a", "wind"), {{"windSpeedUnits", "bft"}}),
                 "10 to 20\n<size=30>Bft", "Reward<sprite=0>150"},
        CardCase{"wind in any other unit", With(Template("a", "wind"), {{"windSpeedUnits", "x"}}),
                 "10 to 20\n<size=30>km/h", "Reward<sprite=0>150"},
        CardCase{"a sky", Template("a", "overcast"), "", "Reward<sprite=0>150"},
        CardCase{"a resolved bet won", Resolved("w", true, 150), "18 to 22\n<size=30>°C",
                 "<color=#ffcb06>Reward</color> <sprite=0>150"},
        CardCase{"a resolved bet lost", Resolved("l", false, 300), "18 to 22\n<size=30>°C",
                 "<color=#ffcb06>You were wrong"}));

TEST_F(QuickCardTest, AResolvedCardShowsTheObservedWeatherItsBackgroundAndIsDatedByItsResolution) {
    Wake();
    SignIn();
    // This bet is on temperature, so the observed value 20 goes into the text label and the sky
    // picture stays off.
    QuickModeBetElement& won = Card(Resolved("w", true, 150));
    EXPECT_TRUE(won.weatherWasArea->activeSelf());
    EXPECT_EQ(LabelOf(won.weatherWasTemperatureWindspeed), "20\n<size=30>°C");
    EXPECT_FALSE(won.weatherWasOvercast->activeSelf());
    EXPECT_EQ(won.rightWrongBackground->sprite(), won.decisionBackgroundRight);
    // A resolved card takes timeCreated as its time, not timeends. In this bet the two lie 660
    // seconds apart, so a mix-up cannot go unnoticed.
    EXPECT_DOUBLE_EQ(won.timeEnds, Resolved("w", true, 150)["timeCreated"].get<double>());
    QuickModeBetElement& lost = Card(Resolved("l", false, 300));
    EXPECT_EQ(lost.rightWrongBackground->sprite(), lost.decisionBackgroundWrong);
    EXPECT_EQ(lost.decisionText->text(), "AGREED");
    // This bet is placed but not resolved, so it shows the player's answer and, unlike the
    // resolved cards, keeps timeends as its time.
    QuickModeBetElement& disagreed = Card(Placed("d", 12, false));
    EXPECT_EQ(disagreed.decisionText->text(), "DISAGREED");
    EXPECT_EQ(disagreed.decisionImage->sprite(), disagreed.decisionDisagreed);
    EXPECT_DOUBLE_EQ(disagreed.timeEnds, Placed("d", 12, false)["timeends"].get<double>());
}

TEST_F(QuickCardTest, TheCityLineWaitsForTheStationAndKeepsWaitingWhenTheLookUpFails) {
    Wake();
    SignIn();
    // The station request gets no reply at all, so the card has to show its waiting text in place
    // of the city.
    transport.On(HttpMethod::Get, kBackend + "/skyvane/location/location/3", FakeAnswer::Silence());
    QuickModeBetElement& card = Card(Template("a"));
    EXPECT_TRUE(
        card.cityDateText->text().starts_with("<color=#ffcb06>Waiting for your location...,"))
        << card.cityDateText->text();
    // The new reply serves the second card, which asks for the same station id. The unanswered
    // look-up before it must not keep that card from getting its name.
    transport.On(HttpMethod::Get, kBackend + "/skyvane/location/location/3",
                 FakeAnswer::Text(200, R"({"location":{"id":3,"name":"Warsaw","country":"pl",)"
                                       R"("coord":{"lat":52.2297,"lon":21.0122}}})"));
    QuickModeBetElement& found = Card(Template("b"));
    // The card is set up before the station is known, so the city needs this extra half second to
    // replace the waiting text.
    engine.StepSeconds(0.5, 0.05);
    EXPECT_TRUE(found.cityDateText->text().starts_with("<color=#ffcb06>Warsaw, "))
        << found.cityDateText->text();
}

// --- The bets tab --------------------------------------------------------------------------------

TEST_F(QuickModeScreenTest,
       TheChainShowsTheTemplateOnOfferTheRefillAndTheRoundsCardsWithTheirCount) {
    // The reply lists three active bets, but b0 belongs to round 11 while round 12 is running. Two
    // cards remain, and the count reads 2 of 5 instead of 3 of 5.
    AnswerActive(5, {Placed("b1", 12), Placed("b2", 12), Placed("b0", 11)});
    Wake();
    SignIn();
    Enter();
    EXPECT_TRUE(Shown(screen->betActualDetails));
    EXPECT_FALSE(Shown(screen->loadingIndicator));
    // Two templates are available and the screen offers the first one in the reply.
    EXPECT_EQ(screen->visibleAvailableBet->templateID, "t-1");
    EXPECT_TRUE(Shown(screen->buttonRefill));
    EXPECT_EQ(screen->buttonRefillText->text(), "<sprite=1>50");
    // Bets of an earlier round get no card.
    EXPECT_EQ(Cards(screen->betsScrollContents).size(), 2u);
    EXPECT_EQ(screen->activeBetsCountAndLimitText->text(), "2/<color=#ffcb06>5</color> BETS");
    EXPECT_FALSE(Shown(screen->agreeDisagreeText));
    // The round ends 600 seconds after SetUp and a few of those have passed, so the text starts at
    // nine minutes. The seconds are left out of the comparison because they depend on how many
    // frames ran.
    EXPECT_TRUE(screen->resolvingInText->text().starts_with("Round ends in <color=#ffcb06>00:09:"));
}

TEST_F(QuickModeScreenTest, APlacedBetAddsOnlyItsOwnCardAndTheManagersListStaysAsTheReplyGaveIt) {
    AnswerActive(5, {Placed("b1", 12)});
    Wake();
    SignIn();
    Enter();
    ASSERT_EQ(Cards(screen->betsScrollContents).size(), 1u);
    // The two replies are used in turn: the 500 makes the manager send the request again, and the
    // second attempt brings the new bet.
    transport.On(HttpMethod::Post, kPlace + "t-1",
                 {FakeAnswer::Text(500, "{}"),
                  FakeAnswer::Text(200, json{{"bet", Placed("b2", 12)}}.dump())});
    // The refresh after placing lists the new bet as well. It must not get a second card for being
    // in both replies, so one card before and one bet placed make two.
    AnswerActive(5, {Placed("b1", 12), Placed("b2", 12)});
    screen->Btn_PlaceBet(false);
    // No frame has run since the press, so the button itself must switch to the busy state. This
    // keeps the offer out of reach while the request is under way.
    EXPECT_TRUE(Shown(screen->loadingIndicator));
    EXPECT_FALSE(Shown(screen->betActualDetails));
    engine.StepSeconds(2.0, 0.05);
    const std::vector<engine::RecordedRequest> placed = SentTo(kPlace + "t-1");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].text(), R"({"playerID":"player","playerAgreed":false})");
    // Both attempts carry the same key, which lets the backend recognise the repeat and not take
    // it for a second bet.
    EXPECT_EQ(placed[0].Header("Idempotency-Key"), placed[1].Header("Idempotency-Key"));
    EXPECT_EQ(Cards(screen->betsScrollContents).size(), 2u);
    EXPECT_EQ(screen->activeBetsCountAndLimitText->text(), "2/<color=#ffcb06>5</color> BETS");
    ASSERT_TRUE(quick->BetsActive);
    EXPECT_EQ(quick->BetsActive->size(), 2u) << "the screen keeps its own count of what it shows";
}

TEST_F(QuickModeScreenTest, TheSameRoundKeepsItsCardsAndANewRoundClearsThem) {
    AnswerActive(5, {Placed("b1", 12)});
    Wake();
    SignIn();
    Enter();
    ASSERT_EQ(Cards(screen->betsScrollContents).size(), 1u);
    // The press is answered with a bet called p, but the active list still holds only b1. One card
    // remains after the refresh.
    screen->Btn_PlaceBet(true);
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(Cards(screen->betsScrollContents).size(), 1u);

    // A new round number is what clears the cards. With no bets in round 13 the list ends up empty
    // and the hint about agreeing or disagreeing comes back.
    AnswerRound(13, Now() + 600);
    AnswerActive(5, {});
    screen->Btn_PlaceBet(true);
    engine.StepSeconds(1.0, 0.05);
    EXPECT_TRUE(Cards(screen->betsScrollContents).empty());
    EXPECT_TRUE(Shown(screen->agreeDisagreeText));
    EXPECT_EQ(screen->lastKnownRoundDetails->roundNumber, 13);
}

TEST_F(QuickModeScreenTest, AtTheCapTheScreenSaysWhenTheNextRoundStartsAndWhatTheRefillAdds) {
    // Nothing is left to offer and the three placed bets fill the cap of 3, so the screen shows
    // its info window in place of a bet.
    AnswerAvailable({});
    AnswerActive(3, {Placed("b1", 12), Placed("b2", 12), Placed("b3", 12)});
    Wake();
    SignIn();
    Enter();
    engine.StepSeconds(1.0, 0.05);
    EXPECT_TRUE(Shown(screen->infoOnlyWindow));
    EXPECT_FALSE(Shown(screen->betActualDetails));
    const std::string info = screen->infoOnlyText->text();
    EXPECT_TRUE(
        info.starts_with("No more bets in this round. The next round starts in "
                         "<color=#ffcb06>00:09:"))
        << info;
    // The number of extra bets is the upgraded cap minus the current one: 5 - 3 = 2.
    EXPECT_TRUE(info.ends_with("</color>. Refill for <sprite=1>50 and place 2 more bets now!"))
        << info;

    // Without an upgrade on offer the refill button hides and the plain text shows.
    Answer("/refill/player", R"({"refill":{"activeBetsLimit":3},)"
                             R"("refillUpgrade":{"activeBetsLimitAfterUpgrade":0,"price":50}})");
    // Leaving and entering again runs the refresh chain once more, which is how the new refill
    // reply reaches the screen.
    JumpTo("HomeScreen");
    Enter();
    EXPECT_FALSE(Shown(screen->buttonRefill));
    EXPECT_TRUE(screen->infoOnlyText->text().ends_with("</color>."));
}

TEST_F(QuickModeScreenTest, TooFewGemsForTheRefillSayWhyAndTheScreenRefreshesTwoSecondsLater) {
    Wake();
    SignIn();
    Enter();
    // The 502 is followed by another attempt, while the 400 with its reason is final. That is why
    // exactly two requests are expected below.
    transport.On(
        HttpMethod::Get, kQuick + "/refill/player/upgrade",
        {FakeAnswer::Text(502, ""), FakeAnswer::Text(400, R"({"error":"NOTENOUGHCOINS"})")});
    const std::size_t rounds = Sent("/round");
    const std::size_t reads = SentTo(account_testing::kProfileConn + "/profile/player").size();
    screen->Btn_UpgradeRefill();
    // The reply has arrived by 0.7 s, so the gems are read again by 1.6 s and the screen refreshes
    // by 2.7 s. The checks at 0.7, 1.7 and 3.2 s see the popup first, then the profile read
    // without a new round, then the refresh.
    engine.StepSeconds(0.7, 0.05);
    EXPECT_EQ(PopupMessage(), "You do not have enough gems.");
    const std::vector<engine::RecordedRequest> upgrades = SentTo(kQuick + "/refill/player/upgrade");
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0].Header("Idempotency-Key"), upgrades[1].Header("Idempotency-Key"));
    EXPECT_EQ(SentTo(account_testing::kProfileConn + "/profile/player").size(), reads);
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(SentTo(account_testing::kProfileConn + "/profile/player").size(), reads + 1)
        << "the gems are read again 0.9 s after the reply";
    EXPECT_EQ(Sent("/round"), rounds);
    engine.StepSeconds(1.5, 0.05);
    EXPECT_EQ(Sent("/round"), rounds + 1);
}

// One request of the refresh chain that is made to fail, with the popup it must cause and whether
// confirming that popup takes the player to the home screen.
struct Exit {
    const char* path;
    bool leadsHome;
    const char* message;
};
void PrintTo(const Exit& exit, std::ostream* out) {
    *out << exit.path;
}

class ChainExitTest : public QuickModeScreenTest, public ::testing::WithParamInterface<Exit> {};

// Whichever step fails, the busy indicator has to go off, or the screen would seem to load for
// good behind the popup.
TEST_P(ChainExitTest, AFailedStepEndsTheChainWithItsPopupAndTheBusyIndicatorOff) {
    const Exit& exit = GetParam();
    Wake();
    SignIn();
    // A refusal keeps the keys of the reply beside its reason.
    transport.On(HttpMethod::Get, kQuick + exit.path,
                 FakeAnswer::Text(400, R"({"error":"OUTAGE","availableBets":[],)"
                                       R"("activeBetsLimit":3,"activeBets":[]})"));
    Enter();
    engine.StepSeconds(0.5, 0.05);
    EXPECT_EQ(PopupMessage(), exit.message);
    EXPECT_FALSE(Shown(screen->loadingIndicator));
    // The popup is still open here. The check for the home screen comes after the press, since
    // confirming the popup is what leads there.
    PressPopupOk();
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(ActiveName(), exit.leadsHome ? "HomeScreen" : "QuickModeScreen");
}

// The reason in the reply is shown in brackets after a general sentence. The first three steps are
// ones the screen cannot do without, so they lead home, while a failed read of the active bets
// leaves the player on the screen.
INSTANTIATE_TEST_SUITE_P(
    Steps, ChainExitTest,
    ::testing::Values(
        Exit{"/round", true, "Something went wrong, please try again. (OUTAGE)"},
        Exit{"/refill/player", true, "Something went wrong, please try again. (OUTAGE)"},
        Exit{"/bets/player/available", true, "Something went wrong, please try again. (OUTAGE)"},
        // The active bets' failure is told but the chain goes on.
        Exit{"/bets/player/active", false, "The clouds got in the way. (OUTAGE)"}));

TEST_F(QuickModeScreenTest, AtTheRoundsEndTheScreenResolvesAndRefreshesSixSecondsLater) {
    AnswerRound(12, Now() + 5);
    Wake();
    SignIn();
    Enter();
    // The next round is scripted only after the screen has read round 12, so seeing 13 at the end
    // proves that a new read took place.
    AnswerRound(13, Now() + 600);
    const std::size_t rounds = Sent("/round");
    engine.StepSeconds(5.0, 0.05);
    EXPECT_EQ(screen->resolvingInText->text(), "Resolving...");
    EXPECT_FALSE(Shown(screen->betActualDetails));
    EXPECT_TRUE(Shown(screen->loadingIndicator));
    engine.StepSeconds(5.5, 0.05);
    // The pause before the refresh is checked from both sides: no new round request yet at this
    // point, and exactly one a second later.
    EXPECT_EQ(Sent("/round"), rounds);
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(Sent("/round"), rounds + 1);
    EXPECT_EQ(screen->lastKnownRoundDetails->roundNumber, 13);
}

// --- The results tab -----------------------------------------------------------------------------

TEST_F(QuickModeScreenTest, TheResultsCountEveryResolvedBetAndSumOnlyTheWonRewards) {
    // One bet won with 150 and one lost with 300. Both count as resolved, but only the won reward
    // is added, so the line shows 2 bets and 150, not 450.
    AnswerNotifications({Resolved("w", true, 150), Resolved("l", false, 300)});
    Wake();
    SignIn();
    Enter();
    EXPECT_EQ(Cards(screen->notificationsScrollContents).size(), 2u);
    EXPECT_EQ(InfoText(), "<color=#ffcb06><size=50>2 resolved bets</size></color>\n<sprite=0>150");
    EXPECT_TRUE(Shown(screen->notificationsNotificationsIndicator) ||
                screen->notificationsNotificationsIndicator->activeSelf());
    // The claim button and the refresh button exclude each other: with something to claim only the
    // first is on, and with an empty list only the second.
    EXPECT_TRUE(screen->notificationClaimButton->activeSelf());
    EXPECT_FALSE(screen->buttonRefreshNotifications->activeSelf());
}

TEST_F(QuickModeScreenTest, NothingToClaimShowsTheHintAndTheRefreshAndOneFetchRunsAtATime) {
    Wake();
    SignIn();
    Enter();
    EXPECT_TRUE(Cards(screen->notificationsScrollContents).empty());
    EXPECT_EQ(InfoText(),
              "<color=#ffcb06>Nothing to claim yet. Come back when your bets are resolved.");
    EXPECT_TRUE(screen->buttonRefreshNotifications->activeSelf());
    EXPECT_TRUE(screen->notificationInfoStatic->activeSelf());
    EXPECT_FALSE(screen->notificationClaimButton->activeSelf());
    EXPECT_FALSE(screen->notificationsNotificationsIndicator->activeSelf());

    // A request that gets no reply stays open, so the second press finds the first fetch still
    // running and must not send another.
    transport.On(HttpMethod::Get, kQuick + "/notifications/player", FakeAnswer::Silence());
    const std::size_t fetches = Sent("/notifications/player?");
    screen->Btn_ShowNotifications();
    screen->Btn_ShowNotifications();
    engine.StepSeconds(0.5, 0.05);
    EXPECT_EQ(Sent("/notifications/player?"), fetches + 1);
    // The fetch has not ended, so the indicator is still on half a second after the presses.
    EXPECT_TRUE(screen->loadingIndicatorReward->activeSelf());
}

TEST_F(QuickModeScreenTest, AClaimReReadsTheProfileLaterAndFetchesTheListAgainWithOneKey) {
    AnswerNotifications({Resolved("w", true, 150)});
    Wake();
    SignIn();
    Enter();
    // The first attempt fails with 503 and is repeated. The claim counts as done once the second
    // attempt is answered, so no popup may appear.
    transport.On(HttpMethod::Get, kClaimAll,
                 {FakeAnswer::Text(503, ""), FakeAnswer::Text(200, "{}")});
    // This is scripted before the press because the screen fetches the list again by itself after
    // the claim. The card goes away through that fetch, as the manager keeps its old list until
    // then.
    AnswerNotifications({});
    const std::size_t reads = SentTo(account_testing::kProfileConn + "/profile/player").size();
    screen->Btn_ClaimNotifications();
    engine.StepSeconds(1.2, 0.05);
    EXPECT_EQ(PopupMessage(), "");
    const std::vector<engine::RecordedRequest> claims = SentTo(kClaimAll);
    ASSERT_EQ(claims.size(), 2u);
    // The repeated claim carries the key of the first attempt, so the backend can tell that both
    // stand for one claim.
    EXPECT_EQ(claims[0].Header("Idempotency-Key"), claims[1].Header("Idempotency-Key"));
    EXPECT_TRUE(Cards(screen->notificationsScrollContents).empty());
    EXPECT_TRUE(screen->buttonRefreshNotifications->activeSelf());
    // The profile is read again some time after the claim, not together with it, so the count is
    // compared only after this further second.
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(SentTo(account_testing::kProfileConn + "/profile/player").size(), reads + 1);
}

TEST_F(QuickModeScreenTest, AClaimWithAnEmptyErrorStillFailsAndTheBetsStayListed) {
    AnswerNotifications({Resolved("w", true, 150)});
    Wake();
    SignIn();
    Enter();
    // The reply has status 200, and the presence of the error key alone makes it a failure, even
    // with no text in it. The popup then shows empty brackets where the reason would be.
    Answer("/notifications/player/claim", R"({"error":""})");
    screen->Btn_ClaimNotifications();
    engine.StepSeconds(0.5, 0.05);
    EXPECT_EQ(PopupMessage(), "Something went wrong, please try again. ()");
    // After a failed claim the list is left alone, so the player still sees the bet and can claim
    // it again.
    EXPECT_EQ(Cards(screen->notificationsScrollContents).size(), 1u);
}

}  // namespace
