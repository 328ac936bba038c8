// The celebrity bet screen and its multiplier panel on the manual clock with the scripted
// network: the pot bars and the expected win, the stake slider's bounds, the notice of the least
// stake, the boards of a player who joined, the checks and the body of the vote, the bet the
// vote goes to, and failed votes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "economy/WagerLimitDetails.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/world/Transform.h"
#include "modes/celebrity/CelebrityScreensFixture.h"

namespace {

using celebrity_testing::Bet;
using celebrity_testing::FakeAnswer;
using celebrity_testing::HttpMethod;
using celebrity_testing::Joined;
using celebrity_testing::kConn;
using skyvane::CelebrityBetScreen;
using skyvane::CelebrityBetSliderController;

// The tests lead the bet screen from entry through a side, a stake and a multiplier card to the
// posted vote, then read its labels, the popup, the active screen and the recorded requests. The
// scene is woken and a player signed in before the screen is entered, and replies are scripted
// before the step that asks for them. The scene, the network and the clock come from the shared
// fixture. The pot's arithmetic is checked apart from the screen, in a table over two static
// functions. This address serves both to script the vote's reply and to find the votes that were
// sent.
std::string Participate(const std::string& bet) {
    return kConn + "/celebrity-bets/bet/" + bet + "/participate";
}

class CelebrityBetScreenTest : public celebrity_testing::CelebrityScreensTest {
protected:
    CelebrityBetScreen& BetScreen() { return *screens.bet; }
    // This is the controller; Slider().Slider() reaches the engine's slider with its bounds and
    // value.
    CelebrityBetSliderController& Slider() { return *screens.bet->betSlider; }
    skyvane::CelebrityBetMultiplierScreen& Panel() {
        return *screens.bet->celebrityBetMultiplierScreen;
    }
    // The width is the bar's horizontal scale, so it is a share from 0 to 1 and not a length in
    // pixels.
    float BarWidth(const engine::Ref<engine::GameObject>& bar) {
        return engine::GetTransform(*bar).localScale().x;
    }
    // Votes with the stake, opens the panel and chooses the card of the multiplier.
    void StakeAndOpenPanel(bool agree, float stake, int card) {
        // The side comes first, because voting is what brings up the slider area and settles which
        // side's sum the win is worked out from.
        BetScreen().Btn_Vote_Click(agree);
        Slider().SetSliderValue(stake);
        // This click compares the stake with the cash, and the panel opens only if the stake
        // passes. A test that wants too little cash at the panel must lower it after this helper.
        BetScreen().Btn_Challenge_Click();
        engine.Step();
        skyvane::SwipeHorizontallyMultipliers& carousel = *BetScreen().horizontalSwipe;
        // Cards count from 0: card 0 is the multiplier 1 and card 2 the multiplier 4.
        carousel.SetActiveItem(card);
        carousel.Setup();
        // Press and release are at the same point with a step after each, so the carousel meets a
        // tap spread over two frames and no swipe.
        engine::Input::SimulatePointerDown(engine::Vector2(540.0f, 1000.0f));
        engine.Step();
        engine::Input::SimulatePointerUp(engine::Vector2(540.0f, 1000.0f));
        engine.Step();
    }
    // The answers are used in order, one for each request, so a failure followed by a success
    // plays out a retry.
    void AnswerVote(const std::string& bet, std::vector<FakeAnswer> answers) {
        transport.On(HttpMethod::Post, Participate(bet), std::move(answers));
    }
    // The reply has the player joined on side 1, disagreeing, whatever side the test voted for.
    // The side that was sent must therefore be checked on the request.
    static FakeAnswer Voted(const std::string& bet) {
        return FakeAnswer::Text(200,
                                nlohmann::json{{"bet", Joined(Bet(bet, 600, 4200), 1)}}.dump());
    }
};

TEST_F(CelebrityBetScreenTest, ThePotBarsShowEachSidesShareAndTheSliderTheWinFromThePot) {
    Wake();
    SignIn();
    EnterBetScreen();
    // The pot holds 300 agreeing and 100 disagreeing: 300 / 400 is 75 per cent.
    EXPECT_EQ(BetScreen().votebarPositiveText->text(), "75.00%");
    EXPECT_EQ(BetScreen().votebarNegativeText->text(), "25.00%");
    // The text shows per cent while the bar takes the same share divided by 100.
    EXPECT_FLOAT_EQ(BarWidth(BetScreen().votebarPositive), 0.75f);
    EXPECT_FLOAT_EQ(BarWidth(BetScreen().votebarNegative), 0.25f);
    EXPECT_EQ(BetScreen().textTemperaturePrediction->text(), "12\nto\n16 °C");
    EXPECT_EQ(BetScreen().cityNameText->text(), "Warsaw");
    // The vote buttons and the slider area take turns: choosing a side hides the first and shows
    // the second.
    EXPECT_TRUE(Shown(BetScreen().buttonsAgreeDisgaree));
    EXPECT_FALSE(Shown(BetScreen().sliderArea));

    // 100 on the agreeing side: 100 / (100 + 300) x (100 + 400) = 125; disagreeing, 250.
    BetScreen().Btn_Vote_Click(true);
    EXPECT_FALSE(Shown(BetScreen().buttonsAgreeDisgaree));
    EXPECT_TRUE(Shown(BetScreen().sliderArea));
    Slider().SetSliderValue(100.0f);
    EXPECT_EQ(Slider().wagerText->text(), "<sprite=0>100");
    EXPECT_EQ(Slider().winText->text(), "<sprite=2>125");
    // A second vote changes the side and works out the win again with the stake left at 100: 100 /
    // (100 + 100) x (100 + 400) = 250.
    BetScreen().Btn_Vote_Click(false);
    EXPECT_EQ(Slider().winText->text(), "<sprite=2>250");
}

struct Pot {
    long long agreed;
    long long disagreed;
    long long stake;
    bool agree;
    // In per cent, from 0 to 100.
    float shareAgreed;
    long long win;
};
// GoogleTest finds this overload through the type's namespace and uses it to describe a failing
// case, in place of the raw bytes.
void PrintTo(const Pot& pot, std::ostream* out) {
    *out << pot.agreed << "/" << pot.disagreed << ", " << pot.stake
         << (pot.agree ? " agreeing" : " disagreeing");
}

// No scene is needed here, since both functions under test are static and take plain values.
class PotTableTest : public ::testing::TestWithParam<Pot> {};

TEST_P(PotTableTest, TheShareAndTheWinAreThePotsSplitWithTheStakeAdded) {
    const Pot& pot = GetParam();
    skyvane::CelebrityJackpotObject jackpot;
    // The total is narrowed to 32 bits, so the sums in the table have to stay within that range.
    jackpot.total = static_cast<std::int32_t>(pot.agreed + pot.disagreed);
    jackpot.voteSum = {pot.agreed, pot.disagreed};
    // Index 0 of the sums is the agreeing side, index 1 the disagreeing one.
    EXPECT_FLOAT_EQ(CelebrityBetScreen::PotShare(jackpot, 0), pot.shareAgreed);
    EXPECT_EQ(CelebrityBetSliderController::ExpectedWin(
                  pot.stake, pot.agree ? pot.agreed : pot.disagreed, jackpot.total),
              pot.win);
}

// The fourth row shows that the win is cut down and not rounded: 10 / (10 + 2) x (10 + 3) is
// 10.83, which gives 10. The last row would divide 0 by 0, as stake and side are both empty, and
// must give 0.
INSTANTIATE_TEST_SUITE_P(Pots, PotTableTest,
                         ::testing::Values(Pot{300, 100, 100, true, 75.0f, 125},
                                           Pot{300, 100, 100, false, 75.0f, 250},
                                           // An empty pot: no share, and the stake wins itself.
                                           Pot{0, 0, 50, true, 0.0f, 50},
                                           Pot{1, 2, 10, false, 100.0f / 3.0f, 10},
                                           // The reset's stake of 0 on an empty side has no win.
                                           Pot{0, 10, 0, true, 0.0f, 0}));

TEST_F(CelebrityBetScreenTest, AnEmptyPotShowsZeroPerCentAndBarsOfNoWidth) {
    nlohmann::json bet = Bet("bet-a", 600, 4200);
    // With a total of 0 the share would be 0 / 0, so this covers the case in which the division
    // must not reach the labels or the bars.
    bet["jackpot"] = {{"total", 0}, {"voteSum", {0, 0}}};
    AnswerBets({bet});
    Wake();
    SignIn();
    EnterBetScreen();
    EXPECT_EQ(BetScreen().votebarPositiveText->text(), "0.00%");
    EXPECT_EQ(BetScreen().votebarNegativeText->text(), "0.00%");
    EXPECT_FLOAT_EQ(BarWidth(BetScreen().votebarPositive), 0.0f);
    EXPECT_FLOAT_EQ(BarWidth(BetScreen().votebarNegative), 0.0f);
}

TEST_F(CelebrityBetScreenTest, TheSliderEndsAtTheCapOrAtTheCashInWholeSteps) {
    Wake();
    // A cash of 57 ends the slider at 50, the last whole step of 10 that the player can pay.
    skyvane::UserProfilePtr player = SignIn(57);
    EnterBetScreen();
    EXPECT_FLOAT_EQ(Slider().Slider()->maxValue(), 50.0f);
    EXPECT_FLOAT_EQ(Slider().Slider()->minValue(), 10.0f);
    EXPECT_FLOAT_EQ(Slider().Slider()->value(), 10.0f);
    // At the maximum the plus does nothing; at the minimum the minus leaves the value.
    Slider().SetSliderValue(50.0f);
    Slider().Btn_PlusOnClick();
    EXPECT_FLOAT_EQ(Slider().Slider()->value(), 50.0f);
    Slider().SetSliderValue(10.0f);
    Slider().Btn_MinusOnClick();
    EXPECT_FLOAT_EQ(Slider().Slider()->value(), 10.0f);
    // The slider's own moves are cut down to whole steps.
    Slider().SetSliderValueRoundedDownToStepMultiplied(37.0f);
    // 37 lies between the steps 30 and 40 and goes to the lower one, although 40 is nearer.
    EXPECT_FLOAT_EQ(Slider().Slider()->value(), 30.0f);

    auto limit = std::make_shared<skyvane::WagerLimitDetails>();
    // The level is an optional and has to be filled before its limit is written through it.
    limit->CurrentLevel.emplace();
    limit->CurrentLevel->MaxWager = 50;
    player->SetWagerLimit(limit);
    // With this much cash the level's limit decides the end: a MaxWager of 50 ends the slider at
    // 500, ten times as much.
    player->Cash = 5000;
    // The bounds are read after this reset, once both the limit and the cash have changed.
    Slider().SliderValueReset(false);
    EXPECT_FLOAT_EQ(Slider().Slider()->maxValue(), 500.0f);
}

TEST_F(CelebrityBetScreenTest, ACashBelowTheLeastStakeShowsTheNoticeAndNoVoteButtons) {
    Wake();
    // 5 is below the least stake of 10, so there is no stake this player could set.
    SignIn(5);
    EnterBetScreen();
    EXPECT_TRUE(Shown(BetScreen().minimumWager));
    EXPECT_EQ(BetScreen().minimumWagerText->text(), "<sprite=0>10");
    EXPECT_FALSE(Shown(BetScreen().buttonsAgreeDisgaree));
}

TEST_F(CelebrityBetScreenTest, APlayerWhoJoinedSeesTheDecisionBoardsAndNoVotingControls) {
    // Side 1 is what both boards show as "disagreed".
    AnswerBets({Joined(Bet("bet-a", 600, 4200), 1)});
    Wake();
    SignIn();
    EnterBetScreen();
    EXPECT_EQ(BetScreen().agreeBoardTitleText->text(), "People's votes");
    EXPECT_EQ(BetScreen().agreeBoardPlayerDecisionText->text(), "disagreed");
    EXPECT_EQ(BetScreen().celebBoardPlayerDecisionText->text(), "disagreed");
    EXPECT_TRUE(BetScreen().celebBoardPlayerDecisionImage->gameObject().activeSelf());
    EXPECT_EQ(BetScreen().celebBoardPlayerDecisionImage->sprite(),
              BetScreen().playerDecisionDisagreedBack);
    EXPECT_FALSE(Shown(BetScreen().buttonsAgreeDisgaree));
    EXPECT_FALSE(Shown(BetScreen().sliderArea));
}

TEST_F(CelebrityBetScreenTest, AStakeAboveTheCashIsRefusedBeforeThePanelOpens) {
    Wake();
    skyvane::UserProfilePtr player = SignIn();
    EnterBetScreen();
    BetScreen().Btn_Vote_Click(true);
    Slider().SetSliderValue(200.0f);
    // The cash drops only after the stake is set: with 150 from the start, the slider would have
    // ended below 200.
    player->Cash = 150;
    BetScreen().Btn_Challenge_Click();
    EXPECT_EQ(PopupMessage(), "You do not have that much cash.");
    EXPECT_FALSE(Panel().gameObject().activeSelf());
}

TEST_F(CelebrityBetScreenTest,
       TheVoteSendsThePlainStakeTheMultiplierAndTheSideWithOneKeyOverItsRetries) {
    // The first answer is an error page that is not JSON, so the vote must be sent a second time
    // to be taken.
    AnswerVote("bet-a", {FakeAnswer::Text(502, "<html>bad gateway</html>"), Voted("bet-a")});
    Wake();
    SignIn();
    EnterBetScreen();
    StakeAndOpenPanel(false, 50.0f, 2);
    // The panel shows the stake times the multiplier, 50 x 4 = 200, while the body below carries
    // the 50 and the 4 apart.
    EXPECT_EQ(Panel().wagerText->text(), "<sprite=0>200");
    EXPECT_EQ(BetScreen().horizontalSwipe->buttonTextToSetInfo->text(), "<sprite=1>12");
    Panel().Btn_Ok_Click(true);
    // Short enough to catch the vote still under way; the longer stretch after it leaves room for
    // the retry.
    engine.StepSeconds(0.2, 0.05);
    EXPECT_TRUE(skyvane::PopupManager::Instance()->IsPopupActive()) << "the loading popup";
    engine.StepSeconds(2.0, 0.125);

    const std::vector<engine::RecordedRequest> sent = SentTo(Participate("bet-a"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].text(), R"({"userID":"player","cashIn":50,"multiplier":4,"vote":1})");
    // Needed before the comparison, since two missing headers would be equal as well.
    ASSERT_TRUE(sent[0].Header("Idempotency-Key"));
    EXPECT_EQ(sent[0].Header("Idempotency-Key"), sent[1].Header("Idempotency-Key"));
    // A vote the backend took leads back to the celebrity screen, which now reads "Check".
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
    EXPECT_FALSE(Panel().gameObject().activeSelf());
}

TEST_F(CelebrityBetScreenTest, TheVoteGoesToTheBetTheScreenShowsAtItsLastEntry) {
    Wake();
    SignIn();
    EnterBetScreen();
    // The manager's bet changes; the next entry shows it, and the vote goes to it.
    AnswerBets({Bet("bet-b", 600, 4200)});
    Enter("CelebrityScreen");
    engine.StepSeconds(0.5, 0.125);
    // Stops here unless the manager already has the new bet; otherwise the play button would lead
    // to the old one and the checks below would mean nothing.
    ASSERT_EQ(celebrities->CelebrityBet->betID, "bet-b");
    screens.celebrity->Btn_Play_Click();
    engine.StepSeconds(3.0, 0.125);
    AnswerVote("bet-b", {Voted("bet-b")});
    StakeAndOpenPanel(true, 20.0f, 0);
    Panel().Btn_Ok_Click(true);
    engine.StepSeconds(1.0, 0.125);
    // The old bet must get no vote at all; counting only the new bet's votes would miss one sent
    // to both.
    EXPECT_EQ(SentTo(Participate("bet-a")).size(), 0u);
    ASSERT_EQ(SentTo(Participate("bet-b")).size(), 1u);
    // Agreeing is sent as vote 0, and card 0 as multiplier 1.
    EXPECT_EQ(SentTo(Participate("bet-b"))[0].text(),
              R"({"userID":"player","cashIn":20,"multiplier":1,"vote":0})");
}

TEST_F(CelebrityBetScreenTest, OkWithoutABetSaysSoAndSendsNothing) {
    AnswerBets({});
    Wake();
    SignIn();
    Enter("CelebrityBetScreen");
    // The panel is opened by hand, because the usual way to it goes through voting on a bet and
    // there is none.
    Panel().gameObject().SetActive(true);
    Panel().Btn_Ok_Click(true);
    EXPECT_EQ(PopupMessage(), "There is no celebrity bet to join right now.");
    engine.StepSeconds(1.0, 0.125);
    // Every request is looked at, not one address: without a bet there is no id to build the
    // vote's address from.
    for (const engine::RecordedRequest& request : transport.requests()) {
        EXPECT_NE(request.method, HttpMethod::Post) << request.url;
    }
}

// What the player owns when OK is pressed, not when the stake is chosen.
struct Balances {
    long long cash;
    long long gems;
    int card;
    const char* refusal;  // nullptr: the vote goes out
};
void PrintTo(const Balances& balances, std::ostream* out) {
    *out << balances.cash << " cash, " << balances.gems << " gems, card " << balances.card;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second test base
// beside the fixture.
class VoteChecksTest : public CelebrityBetScreenTest,
                       public ::testing::WithParamInterface<Balances> {};

TEST_P(VoteChecksTest, TheCashIsCheckedBeforeTheGems) {
    const Balances& balances = GetParam();
    AnswerVote("bet-a", {Voted("bet-a")});
    Wake();
    skyvane::UserProfilePtr player = SignIn();
    EnterBetScreen();
    StakeAndOpenPanel(true, 100.0f, balances.card);
    // Set after the panel is open, because with 99 the challenge click would already refuse the
    // stake of 100.
    player->Cash = balances.cash;
    player->Coins = balances.gems;
    Panel().Btn_Ok_Click(true);
    engine.StepSeconds(1.0, 0.125);
    if (balances.refusal != nullptr) {
        EXPECT_EQ(PopupMessage(), balances.refusal);
        EXPECT_TRUE(SentTo(Participate("bet-a")).empty());
        EXPECT_TRUE(Panel().gameObject().activeSelf()) << "the panel stays open";
    } else {
        EXPECT_EQ(SentTo(Participate("bet-a")).size(), 1u);
    }
}

// Card 1 costs 5 gems, so 4 are refused and 5 pass. With a stake of 100, a cash of 99 is refused
// although there are plenty of gems.
INSTANTIATE_TEST_SUITE_P(
    Balances, VoteChecksTest,
    ::testing::Values(Balances{100, 0, 0, nullptr},  // x1 is free; a stake equal to the cash passes
                      Balances{99, 100, 1, "You do not have enough cash."},
                      Balances{100, 4, 1, "You do not have enough gems."},
                      Balances{100, 5, 1, nullptr}));  // gems equal to the price pass

TEST_F(CelebrityBetScreenTest, ARefusedVoteClosesThePanelWithThePopupAndReReadsTheProfile) {
    AnswerVote("bet-a", {FakeAnswer::Text(400, "{}")});
    Wake();
    SignIn();
    EnterBetScreen();
    StakeAndOpenPanel(true, 50.0f, 0);
    // Counted just before the vote, so that reads made while signing in and entering are left out.
    const std::size_t reads = SentTo(account_testing::kProfileConn + "/profile/player").size();
    Panel().Btn_Ok_Click(true);
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(PopupMessage(), "Something went wrong.");
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_TRUE(Shown(BetScreen().celebrityBetScreen));
    // Exactly one more read: the refused vote brings the profile up to date once.
    EXPECT_EQ(SentTo(account_testing::kProfileConn + "/profile/player").size(), reads + 1);
    EXPECT_EQ(ActiveName(), "CelebrityBetScreen");
}

TEST_F(CelebrityBetScreenTest, ResultsArrivingWhileTheBetScreenIsActiveLeadToTheCelebrityScreen) {
    Wake();
    SignIn();
    EnterBetScreen();
    // The results are handed straight to the notifications object, without a reply from the
    // network.
    notifications->SetCurrentCelebrityNotifications(
        {skyvane::ResolvedCelebrityBetNotificationServer(
            celebrity_testing::Result("n-1", true, 0))});
    engine.StepSeconds(0.5, 0.125);
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
}

TEST_F(CelebrityBetScreenTest, TheBackKeySlidesToTheCelebrityScreenOnTheMainFloor) {
    Wake();
    SignIn();
    EnterBetScreen();
    navigator->GetActiveScreen()->OnBackButton();
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
    // Floor 0 is the main floor, so the camera has to move along with the screen.
    EXPECT_EQ(navigator->currentCameraFloor, 0);
}

}  // namespace
