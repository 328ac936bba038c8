// The celebrity screen's states on the manual clock: the countdown to the freeze with "Play" or
// "Check", the closed and ended bet, results that wait, no celebrity, no bet, a bets request
// that fails, and where the play button leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/shell/LoadingScript.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebrityScreensFixture.h"

namespace {

using celebrity_testing::Bet;
using celebrity_testing::FakeAnswer;
using celebrity_testing::HttpMethod;
using celebrity_testing::Joined;
using celebrity_testing::Result;

// The suite adds nothing to its base, which scripts a working backend: "aurora" as the celebrity,
// an open bet and no results waiting. A test therefore scripts just the replies in which its case
// differs, before or after the scene wakes, depending on which read they are meant for.
class CelebrityScreenTest : public celebrity_testing::CelebrityScreensTest {};

TEST_F(CelebrityScreenTest, ThePlayerWhoHasNotJoinedCountsDownToTheFreezeAndThenSeesJoiningClosed) {
    Wake();
    SignIn();
    // Bet fixes its times when it is called, so it is made after the second that signing in takes.
    // Entering the screen uses another 0.25 seconds, which leaves 9.75 of the 10 and shows as
    // "00:00:09": the fraction is dropped, not rounded.
    AnswerBets({Bet("bet-a", 10, 20)});
    Enter("CelebrityScreen");
    EXPECT_EQ(screens.celebrity->celebrityNameText[0]->text(), "Aurora Lind");
    EXPECT_EQ(screens.celebrity->celebrityShortMessageText->text(),
              "Agree or disagree with my forecast and win a share of the pot!");
    EXPECT_EQ(ButtonText(), "Play");
    EXPECT_TRUE(ButtonOn());
    EXPECT_EQ(Timer(), "00:00:09");
    EXPECT_EQ(screens.celebrity->loading->loadings, 0);
    engine.StepSeconds(5.0, 0.125);
    EXPECT_EQ(Timer(), "00:00:04");
    EXPECT_EQ(ButtonText(), "Play");
    // That makes 0.25 + 5 + 6 = 11.25 seconds since the bet was made, past the freeze at 10 but
    // before the end at 20.
    engine.StepSeconds(6.0, 0.125);
    EXPECT_EQ(Timer(), "Joining has closed");
    EXPECT_EQ(ButtonText(), "Check");
    EXPECT_TRUE(ButtonOn());

    // Once the bet has ended without a result the button reads "Results" but leads to the bet.
    engine.StepSeconds(10.0, 0.25);
    // 21.25 seconds have gone by, beyond the end at 20. The screen is left and entered again, so
    // the state checked below is the one found on a fresh entry.
    Enter("HomeScreen");
    Enter("CelebrityScreen");
    EXPECT_EQ(Timer(), "");
    EXPECT_EQ(ButtonText(), "Results");
    screens.celebrity->Btn_Play_Click();
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(ActiveName(), "CelebrityBetScreen");
    const std::vector<std::string> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "windowSlideTopBottom"), sounds.end());
}

TEST_F(CelebrityScreenTest, APlayerWhoJoinedChecksTheBet) {
    Wake();
    SignIn();
    // The freeze is still 600 seconds away, so it is the player's own entry among the participants
    // that turns "Play" into "Check". The countdown goes on regardless, with 599.75 seconds left
    // after the entry.
    AnswerBets({Joined(Bet("bet-a", 600, 4200), 0)});
    Enter("CelebrityScreen");
    EXPECT_EQ(ButtonText(), "Check");
    EXPECT_EQ(Timer(), "00:09:59");
}

TEST_F(CelebrityScreenTest, WaitingResultsWinOverEveryStateAndLeadToTheClaimScreen) {
    // Both replies have to be scripted before SignIn, during which the managers make their first
    // reads. The empty celebrity list would by itself give "Unavailable", so the test also shows
    // that waiting results come first.
    AnswerResults({Result("n-1", true, 0), Result("n-2", false, 1)});
    Answer(celebrity_testing::kClosest, R"({"celebrities":[]})");
    Wake();
    SignIn();
    Enter("CelebrityScreen");
    EXPECT_EQ(ButtonText(), "Results");
    EXPECT_TRUE(ButtonOn());
    EXPECT_EQ(Timer(), "");
    EXPECT_TRUE(Shown(screens.celebrity->celebrityNotificationsCounter));
    EXPECT_EQ(screens.celebrity->celebrityNotificationsCounterText->text(), "2");
    // Without a celebrity the name plate names the mode.
    EXPECT_EQ(screens.celebrity->celebrityNameText[0]->text(), "Celebrity");
    // The address of the bets contains the celebrity's id, so without a celebrity nothing is
    // asked.
    EXPECT_TRUE(SentTo(celebrity_testing::kBets).empty());

    screens.celebrity->Btn_Play_Click();
    engine.StepSeconds(0.5, 0.125);
    EXPECT_EQ(ActiveName(), "CelebrityClaimBetScreen");
    EXPECT_EQ(Sounds().back(), "clickNotification");
}

TEST_F(CelebrityScreenTest, WithoutACelebrityThePlayerIsAskedToComeBackLater) {
    Answer(celebrity_testing::kClosest, R"({"celebrities":[]})");
    Wake();
    SignIn();
    Enter("CelebrityScreen");
    engine.Step();
    EXPECT_EQ(Timer(), "Come back later");
    EXPECT_EQ(ButtonText(), "Unavailable");
    EXPECT_FALSE(ButtonOn());
}

TEST_F(CelebrityScreenTest, WithoutAnActiveBetThereIsNoBetToCountDownTo) {
    AnswerBets({});
    Wake();
    SignIn();
    Enter("CelebrityScreen");
    engine.Step();
    EXPECT_EQ(Timer(), "No bet right now, come back later");
    EXPECT_FALSE(ButtonOn());
}

TEST_F(CelebrityScreenTest, WhileTheBackendIsAskedTheButtonIsOffAndTheBusyIndicatorOn) {
    Wake();
    SignIn();
    // Scripted after the sign-in, so that the silence meets the request made on entry. The reply
    // stays out, which keeps the indicator's count at 1 until the screen is left.
    transport.On(HttpMethod::Get, celebrity_testing::kBets, FakeAnswer::Silence());
    Enter("CelebrityScreen");
    engine.Step();
    EXPECT_EQ(Timer(), "Contacting the celebrity...");
    EXPECT_FALSE(ButtonOn());
    EXPECT_EQ(screens.celebrity->loading->loadings, 1);
    // Leaving finishes the indicator once; a later answer changes nothing here.
    Enter("HomeScreen");
    EXPECT_EQ(screens.celebrity->loading->loadings, 0);
}

TEST_F(CelebrityScreenTest, ABetsRequestThatFailsEndsWithTheIndicatorOffAndComeBackLater) {
    Wake();
    SignIn();
    transport.On(HttpMethod::Get, celebrity_testing::kBets,
                 FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    Enter("CelebrityScreen");
    // Seven tries half a second apart.
    engine.StepSeconds(5.0, 0.125);
    // One request was made before the entry. The seven tries have six pauses of half a second
    // between them, 3 seconds in all, and so are over within the 5 stepped above.
    EXPECT_EQ(SentTo(celebrity_testing::kBets).size(), 1u + 7u);
    EXPECT_EQ(screens.celebrity->loading->loadings, 0);
    EXPECT_EQ(Timer(), "Come back later");
    EXPECT_FALSE(ButtonOn());
}

TEST_F(CelebrityScreenTest, ResultsArrivingWhileTheScreenIsActiveRefreshItToResults) {
    Wake();
    SignIn();
    Enter("CelebrityScreen");
    engine.Step();
    ASSERT_EQ(ButtonText(), "Play");
    // No frame is stepped between this call and the checks, so the screen has to refresh within
    // the call itself.
    notifications->SetCurrentCelebrityNotifications(
        {skyvane::ResolvedCelebrityBetNotificationServer(Result("n-1", true, 0))});
    EXPECT_EQ(ButtonText(), "Results");
    EXPECT_TRUE(Shown(screens.celebrity->celebrityNotificationsCounter));
}

TEST_F(CelebrityScreenTest,
       ABonusThatArrivesOrWaitsAtAnEntryLeadsToItsScreenWithoutAskingForTheBets) {
    const std::string daily = account_testing::kBackend + "/skyvane/daily-bonus";
    // The timestamp equals kStart, the instant at which the manual clock starts, so the bonus is
    // already due when the player signs in.
    Answer(daily + "/available-bonus/player",
           R"({"bonus":{"name":"Day 2","cash":100,"coins":1},"availableTimestamp":1767268800})");
    Answer(daily + "/daily-bonus", R"({"dailyBonus":[]})");
    // The capture copies the old function before the assignment replaces it. Calling populate
    // inside the lambda instead would make it call itself without end.
    populate = [this, base = populate] {
        base();
        engine::GameObject::Create("DailyBonusManager").AddComponent<skyvane::DailyBonusManager>();
    };
    Wake();
    SignIn();
    // The bonus's arrival already took the player to its screen; back home it still waits.
    ASSERT_EQ(ActiveName(), "DailyLoginBonusScreen");
    Enter("HomeScreen");
    const std::size_t asked = SentTo(celebrity_testing::kBets).size();
    engine::LogCapture log;
    // Enter asserts that the named screen becomes active, which must not happen here, so the
    // navigator is called directly.
    navigator->TeleportToScreen(Screen("CelebrityScreen"));
    engine.StepSeconds(0.5);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
    EXPECT_EQ(SentTo(celebrity_testing::kBets).size(), asked);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "There is daily bonus Day 2 to claim, going to daily bonus screen, bonus "
                        "is: Day 2"));
}

}  // namespace
