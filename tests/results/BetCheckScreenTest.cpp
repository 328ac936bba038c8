// The bet check screen as the game scene builds it, with the real managers on the manual clock
// and the scripted network: the rows with their texts and countdowns, the slot line, the fetch
// when a bet ends, the indicators, the tutorials, the daily-bonus jump and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SettingsManager.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "results/ResultScreensFixture.h"
#include "results/ui/BetCheckScreen.h"
#include "results/ui/BetDetailsElement.h"
#include "screens/tutorial/TutorialScreen.h"

namespace {

using namespace results_testing;
using skyvane::BetCheckScreen;
using skyvane::BetDetailsElement;
using skyvane::SettingsManager;
using skyvane::TutorialScreen;

// Each test scripts the network answers it needs, wakes the scene, usually signed in, and then
// enters the screen through the inherited helpers. The screen fetches its bets on arrival, so an
// answer scripted after EnterBetCheck shows up only at the next arrival. Request and fetch counts
// are taken just before the step under test and compared as differences, which keeps the requests
// of the sign-in out of them.
class BetCheckScreenTest : public ResultScreensTest {
protected:
    // Collects the labels in row order, so one comparison covers the texts, their order and the
    // number of rows.
    std::vector<std::string> RowTimers() const {
        std::vector<std::string> timers;
        for (const auto& row : betCheck->betDetailsElements) {
            timers.push_back(row->timerText->text());
        }
        return timers;
    }
    // The betting tutorial finished and the screen's own steps claimed up to the one given.
    void TutorialsDoneUpTo(int last) {
        // With -1 the loop below does not run and only the betting tutorial counts as finished;
        // with 0 the first step is claimed as well. The flags go straight into the stored
        // preferences, so the tests call this before the screen is entered.
        engine::PlayerPrefs::SetInt(TutorialScreen::FinishedKey("betting"), 1);
        for (int step = 0; step <= last; ++step) {
            engine::PlayerPrefs::SetInt(TutorialScreen::StepKey("betCheck", step), 1);
        }
    }
};

TEST_F(BetCheckScreenTest, ArrivingReReadsTheBetsAndWritesOneRowForEach) {
    // A half second more, for the frames that pass before the first tick.
    AnswerBets({ActiveBet("b1", kNow + 3600.5), ActiveBet("b2", kNow + 26 * 3600 + 4 * 60 + 5.5)});
    WakeSignedIn();
    // Counted after the sign-in, so the one extra read can only come from arriving on the screen.
    const std::size_t reads = SentTo(kActiveBets).size();
    EnterBetCheck();
    EXPECT_EQ(SentTo(kActiveBets).size(), reads + 1);
    ASSERT_EQ(betCheck->betDetailsElements.size(), 2u);
    EXPECT_EQ(betCheck->betSlotsText->text(), "Bet slots 2/5");

    // Mode and date are compared before Settle and the location after it, so the first two must
    // not depend on anything that Settle lets finish.
    BetDetailsElement& row = Row(0);
    EXPECT_EQ(row.Mode(), BetDetailsElement::ModeState::Timer);
    EXPECT_EQ(row.dateText->text(), "Today 13:00");
    Settle();
    EXPECT_EQ(row.locationText->text(), "PL, Warsaw");
    EXPECT_EQ(row.betAmountText->text(), "<sprite=0>1,234");
    EXPECT_EQ(row.betLabelText->text(), "Reward");
    EXPECT_EQ(row.temperatureParameterText->text(), "22°");
    EXPECT_EQ(row.windParameterText->text(), "5-15\n<size=8>km/h</size>");
    EXPECT_TRUE(row.timerArea->activeSelf());
    EXPECT_FALSE(row.weatherParametersArea->activeSelf());
    EXPECT_FALSE(row.emptyArea->activeSelf());
    // The second bet ends in 26 * 3600 + 4 * 60 + 5 seconds plus the half, which reads 26:04:05:
    // hours run on past 24 and the fraction is cut off.
    EXPECT_EQ(RowTimers(), (std::vector<std::string>{"01:00:00", "26:04:05"}));
    EXPECT_EQ(row.betButton->gameObject().name, "Btn_GoToBetDetails");

    // The weather mode shows the stake instead of the reward.
    row.SetMode(BetDetailsElement::ModeState::WeatherParamters);
    // Both modes write into the same amount and label fields, so a mode change has to rewrite them
    // as well as swap the areas: 1,234 under Reward becomes 500 under Bet.
    EXPECT_EQ(row.betAmountText->text(), "<sprite=0>500");
    EXPECT_EQ(row.betLabelText->text(), "Bet");
    EXPECT_TRUE(row.weatherParametersArea->activeSelf());
    EXPECT_FALSE(row.timerArea->activeSelf());
}

// Five of five is full but still plain. From the sixth bet on the colour tag wraps the count
// alone, and the "/5" keeps its normal colour.
TEST_F(BetCheckScreenTest, TheSlotCountTurnsYellowOnlyPastTheFiveFreeSlots) {
    Wake();
    EXPECT_EQ(BetCheckScreen::SlotsText(0), "Bet slots 0/5");
    EXPECT_EQ(BetCheckScreen::SlotsText(5), "Bet slots 5/5");
    EXPECT_EQ(BetCheckScreen::SlotsText(6), "Bet slots <color=#FFCB06FF>6</color>/5");
}

TEST_F(BetCheckScreenTest, TheWindIsWrittenByTheStoredUnitAndItsBounds) {
    struct Case {
        int unit;
        int min;
        int max;
        const char* shown;
    };
    // For unit 3, a maximum of 0 or below gives "<1" whatever the minimum is, as 4 and -1 show,
    // and a maximum of 1000 gives ">" and the minimum. Unit 4 writes the minimum alone, so neither
    // 0 nor 1000 as the maximum changes its "3".
    const Case table[] = {
        {3, 5, 15, "5-15\n<size=8>km/h</size>"}, {3, 0, 0, "<1\n<size=8>km/h</size>"},
        {3, 4, -1, "<1\n<size=8>km/h</size>"},   {3, 30, 1000, ">30\n<size=8>km/h</size>"},
        {1, 2, 4, "2-4\n<size=8>m/s</size>"},    {4, 3, 0, "3\n<size=8>Bft</size>"},
        {4, 3, 1000, "3\n<size=8>Bft</size>"},
    };
    for (const Case& c : table) {
        // WindText gets only the bounds and takes the unit from the stored preference, so the unit
        // must be written before each call.
        engine::PlayerPrefs::SetInt(SettingsManager::windspeedPrefsName, c.unit);
        EXPECT_EQ(BetDetailsElement::WindText(c.min, c.max), c.shown) << c.min << "-" << c.max;
    }
}

TEST_F(BetCheckScreenTest, TheCountdownShowsTotalHoursPastADay) {
    // The arguments are days, hours, minutes and seconds: 5 days and 5 hours make 5 * 24 + 5 = 125
    // hours. Days never get a field of their own.
    EXPECT_EQ(BetDetailsElement::TimerText(engine::TimeSpan(5, 5, 0, 0)), "125:00:00");
    EXPECT_EQ(BetDetailsElement::TimerText(engine::TimeSpan(1, 2, 4, 5)), "26:04:05");
    EXPECT_EQ(BetDetailsElement::TimerText(engine::TimeSpan(0, 0, 0, 9)), "00:00:09");
}

TEST_F(BetCheckScreenTest, ABetThatEndsFetchesTheResultsOnceAndStaysUntilTheNextArrival) {
    AnswerBets({ActiveBet("b1", kNow + 3.5), ActiveBet("b2", kNow + 3600.5)});
    WakeSignedIn();
    EnterBetCheck();
    int resolved = 0;
    engine::Subscription counting = betCheck->OnBetResolved.Subscribe([&] { ++resolved; });
    // The baseline is taken after the arrival, so the later difference counts just the fetch set
    // off by the bet's end.
    const std::size_t fetches = ListFetches();
    engine.StepSeconds(2.0, 0.25);
    // After 2 of its 3.5 seconds the first bet has about 1.5 left, shown as 1; the other has about
    // 3598.5 left, shown as 59:58.
    EXPECT_EQ(RowTimers(), (std::vector<std::string>{"00:00:01", "00:59:58"}));
    EXPECT_EQ(resolved, 0);

    // It ends while the player is elsewhere.
    JumpTo("HomeScreen");
    engine.StepSeconds(3.0, 0.25);
    // The rows keep counting while another screen is active, so the end is noticed, and the event
    // raised, away from this screen.
    EXPECT_EQ(RowTimers(), (std::vector<std::string>{"Resolved!", "00:59:55"}));
    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(ListFetches(), fetches + 1);
    // Short of the bets manager's own fetch, 10 s after the end.
    engine.StepSeconds(5.0, 0.5);
    // By now about 10 seconds have passed and the bet ended at 3.5, so this is some 6.5 seconds
    // after its end. A second event or fetch here would have to come from the row itself.
    EXPECT_EQ(resolved, 1);
    EXPECT_EQ(ListFetches(), fetches + 1);
    // The ended row has stopped its repeating call, which keeps it from reporting the same end
    // again, while the row itself stays in the list.
    EXPECT_FALSE(Row(0).IsInvoking());
    EXPECT_EQ(betCheck->betDetailsElements.size(), 2u);

    AnswerBets({ActiveBet("b2", kNow + 3600)});
    EnterBetCheck();
    EXPECT_EQ(betCheck->betDetailsElements.size(), 1u);
    // Looks at the scene objects as well, because an old row dropped from the list but left under
    // the content area would still be drawn.
    EXPECT_EQ(Screen("BetCheckScreen")
                  ->gameObject()
                  .FindChild("Content")
                  ->FindChild("Bets")
                  ->FindChild("Content")
                  ->children()
                  .size(),
              1u)
        << "the old rows are gone";
}

TEST_F(BetCheckScreenTest, NoBetsOffersOnlyTheSecondTutorialStepAndItHoldsTheBackKey) {
    TutorialsDoneUpTo(0);
    WakeSignedIn();
    EnterBetCheck();
    EXPECT_TRUE(betCheck->betDetailsElements.empty());
    EXPECT_EQ(betCheck->betSlotsText->text(), "Bet slots 0/5");
    EXPECT_TRUE(betCheck->tutorialScreenToShow7->IsThisTutorialActive());
    EXPECT_TRUE(betCheck->IsBackKeyBlocked());
    betCheck->HandleBackKey();
    // Forty frames give a wrongly started slide time to show before the active screen is checked.
    engine.StepFrames(40);
    EXPECT_EQ(ActiveName(), "BetCheckScreen");

    // Claiming the step is what releases the back key; the same call that did nothing before now
    // slides home.
    betCheck->tutorialScreenToShow7->Btn_ClaimThisTutorialState();
    EXPECT_FALSE(betCheck->IsBackKeyBlocked());
    betCheck->HandleBackKey();
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(ActiveName(), "HomeScreen") << "slid back home";
}

TEST_F(BetCheckScreenTest, TheTutorialWaitsForTheBettingTutorialToFinish) {
    AnswerBets({ActiveBet("b1", kNow + 3600)});
    WakeSignedIn();
    EnterBetCheck();
    // Bets are present and no step is claimed, so the missing finished flag of the betting
    // tutorial is the one thing holding the step back. The back key stays free too.
    EXPECT_FALSE(betCheck->tutorialScreenToShow6->IsThisTutorialActive());
    EXPECT_FALSE(betCheck->IsBackKeyBlocked());
}

TEST_F(BetCheckScreenTest, WithBetsTheFirstStepShowsAndLeadsToTheSecond) {
    TutorialsDoneUpTo(-1);
    AnswerBets({ActiveBet("b1", kNow + 3600)});
    WakeSignedIn();
    EnterBetCheck();
    EXPECT_TRUE(betCheck->tutorialScreenToShow6->IsThisTutorialActive());
    EXPECT_FALSE(betCheck->tutorialScreenToShow7->IsThisTutorialActive());
    betCheck->tutorialScreenToShow6->Btn_ClaimAndActivateNextScreen(0.0f);
    EXPECT_TRUE(betCheck->tutorialScreenToShow7->IsThisTutorialActive());
}

TEST_F(BetCheckScreenTest, WaitingResultsLightTheirIndicatorsWhichStayOn) {
    // The first list is empty and the second holds one entry, and just the celebrity indicator
    // lights: each list drives its own indicator.
    AnswerList(R"([])", R"([{}])");
    WakeSignedIn();
    EnterBetCheck();
    EXPECT_FALSE(betCheck->notificationsIndicator->activeSelf());
    EXPECT_TRUE(betCheck->celebrityNotificationsIndicator->activeSelf());

    auto* notifications = skyvane::NotificationsManager::Instance();
    notifications->SetCurrentNotifications({std::make_shared<skyvane::ResolvedBetNotification>()});
    EXPECT_TRUE(betCheck->notificationsIndicator->activeSelf());
    // Emptying both lists does not switch the indicators off again; a change of the lists can
    // light them but not clear them.
    notifications->SetCurrentNotifications({});
    notifications->SetCurrentCelebrityNotifications({});
    EXPECT_TRUE(betCheck->notificationsIndicator->activeSelf());
    EXPECT_TRUE(betCheck->celebrityNotificationsIndicator->activeSelf());
}

TEST_F(BetCheckScreenTest, ANamedDailyBonusSendsThePlayerToItsScreen) {
    Answer(kAvailableBonus, R"({"bonus":{"cash":300,"coins":1},"availableTimestamp":1})");
    WakeSignedIn();
    EnterBetCheck();
    engine.StepFrames(3);
    // The bonus has cash and coins but no name, and the name decides whether the player is sent
    // on.
    EXPECT_EQ(ActiveName(), "BetCheckScreen") << "a bonus without a name";

    engine::LogCapture log;
    Answer(kAvailableBonus,
           R"({"bonus":{"name":"Day 2","cash":300,"coins":1},"availableTimestamp":1})");
    skyvane::DailyBonusManager::Instance()->GetDailyBonusForUser(nullptr);
    engine.StepFrames(3);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen") << "reported while the screen is active";

    // No new bonus is requested here: the one the manager already holds is enough to send the
    // player on at arrival.
    JumpTo("BetCheckScreen");
    engine.StepFrames(3);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen") << "held on arrival";
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "There is daily bonus Day 2 to claim, going to daily bonus screen, bonus "
                        "is: Day 2"));
}

TEST_F(BetCheckScreenTest, ARowOpensItsBetsDetailsAndTheResultsButtonTheClaimScreen) {
    AnswerBets({ActiveBet("b1", kNow + 3600)});
    AnswerList(ListOf({Resolved("n1")}));
    WakeSignedIn();
    EnterBetCheck();
    Row(0).betButton->onClick.Invoke();
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(ActiveName(), "BetDetailsScreen");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"neutralClick"});

    EnterBetCheck();
    // The button is looked up by its object name across the scene, so renaming the object breaks
    // this test.
    engine::GameObject* results = engine::GameObject::Find("Btn_ClaimBetsScreen");
    ASSERT_NE(results, nullptr);
    results->GetComponent<engine::Button>()->onClick.Invoke();
    engine.StepFrames(2);
    EXPECT_EQ(ActiveName(), "ClaimBetScreen");
}

TEST_F(BetCheckScreenTest, AnEmptyRowInvitesToTheTimeSlots) {
    WakeSignedIn();
    EnterBetCheck();
    auto* row = engine::Instantiate<BetDetailsElement>(betCheck->betDetailsElementTemplate,
                                                       &betCheck->betElementsArea->gameObject());
    // Setup without a bet puts the row in its empty state: the amount and label are hidden, and
    // the button gets another object name and another target than on a row with a bet.
    row->Setup();
    EXPECT_TRUE(row->emptyArea->activeSelf());
    EXPECT_FALSE(row->betAmountArea->activeSelf());
    EXPECT_FALSE(row->betLabelText->gameObject().activeSelf());
    EXPECT_EQ(row->betButton->gameObject().name, "Btn_GoToBetPlacing");
    row->betButton->onClick.Invoke();
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(ActiveName(), "BetTimeSlotScreen");
}

}  // namespace
