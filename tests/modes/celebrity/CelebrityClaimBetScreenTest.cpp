// The celebrity claim screen on the manual clock with the scripted network: its three views and
// the back key through them, whether the player was right, the reward, and the claim with its
// refresh, its key over retries and its failures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "modes/celebrity/CelebrityScreensFixture.h"
#include "modes/celebrity/ui/SwipeVerticallyToTurn.h"

namespace {

using celebrity_testing::FakeAnswer;
using celebrity_testing::HttpMethod;
using celebrity_testing::kClaim;
using celebrity_testing::Result;
using skyvane::CelebrityClaimBetScreen;

// The tests enter the claim screen with scripted results, move through its views with its own
// buttons and the back key, and claim the first result. The results are scripted before the scene
// wakes and the player signs in, so that they are there when the screen is entered. A claim is a
// GET on the notification's address: success reads the results and the profile again and goes back
// to the celebrity screen, failure shows a popup and keeps the screen and its bet. Requests are
// counted just before a claim, so the checks see only what the claim itself caused.
class CelebrityClaimBetScreenTest : public celebrity_testing::CelebrityScreensTest {
protected:
    CelebrityClaimBetScreen& Claim() { return *screens.claim; }
    void EnterWith(const std::vector<nlohmann::json>& results) {
        AnswerResults(results);
        Wake();
        SignIn();
        Enter("CelebrityClaimBetScreen");
    }
    // The extra text goes in after the inner object and before the last brace, so it has to begin
    // with a comma, as in ,"name":1, for the reply to stay valid JSON.
    static FakeAnswer Claimed(const std::string& extra = "") {
        return FakeAnswer::Text(
            200, R"({"claimedCelebrityNotification":{"celebrityNotifications":{}})" + extra + "}");
    }
};

struct Outcome {
    bool celebrityWasCorrect;
    // 0 is agreed, 1 is disagreed.
    int voted;
    const char* decision;
    const char* sentence;
    // Index into the screen's back sprites: 0 when the celebrity was right, 1 when wrong.
    int back;
};
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << (outcome.celebrityWasCorrect ? "celebrity right, " : "celebrity wrong, ")
         << (outcome.voted == 0 ? "agreed" : "disagreed");
}

class RightOrWrongTest : public CelebrityClaimBetScreenTest,
                         public ::testing::WithParamInterface<Outcome> {};

TEST_P(RightOrWrongTest, TheSentenceTheDecisionAndTheCardsBackFollowTheCelebrityAndTheVote) {
    const Outcome& outcome = GetParam();
    EnterWith({Result("n-1", outcome.celebrityWasCorrect, outcome.voted)});
    // The player is right by agreeing with a right celebrity or by disagreeing with a wrong one,
    // so the sentence depends on both values.
    EXPECT_EQ(Claim().textRightWrong->text(), outcome.sentence);
    EXPECT_EQ(Claim().celebBoardPlayerDecisionText[0]->text(), outcome.decision);
    // The back follows the celebrity alone and the decision's image the vote alone; neither tells
    // whether the player was right.
    EXPECT_EQ(Claim().celebrityBackImages[0]->sprite(),
              Claim().celebrityBackSprite[static_cast<std::size_t>(outcome.back)]);
    EXPECT_EQ(Claim().celebBoardPlayerDecisionImage[0]->sprite(),
              outcome.voted == 0 ? Claim().playerDecisionAgreedBack
                                 : Claim().playerDecisionDisagreedBack);
}

// The four rows are all the combinations of the two values. A wrong celebrity and a vote of 1 give
// "you were right" with back 1.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RightOrWrongTest,
    ::testing::Values(Outcome{true, 0, "agreed", "You agreed and you were right!", 0},
                      Outcome{true, 1, "disagreed", "You disagreed and you were wrong!", 0},
                      Outcome{false, 0, "agreed", "You agreed and you were wrong!", 1},
                      Outcome{false, 1, "disagreed", "You disagreed and you were right!", 1}));

TEST_F(CelebrityClaimBetScreenTest,
       TheViewsShowTheWeatherItWasTheForecastAndTheRewardInPlainDigits) {
    // The second result is there to show that the first in the list is the one to be claimed.
    EnterWith({Result("n-1", true, 0, 1500, 30), Result("n-2", false, 0)});
    EXPECT_EQ(Claim().betToClaim->notification_id, "n-1");
    EXPECT_EQ(Claim().ActiveView(), CelebrityClaimBetScreen::WeatherWas);
    EXPECT_EQ(Claim().textCity[0]->text(), "Warsaw");
    EXPECT_EQ(Claim().weatherWasTemperatureText[0]->text(), "14°C");
    EXPECT_EQ(Claim().textTemperaturePrediction[0]->text(), "12 to 16°C");
    // A reward of 1500 would reveal a thousands separator, which smaller amounts could not.
    EXPECT_EQ(Claim().rewardCashText->text(), "<sprite=0> 1500");
    EXPECT_EQ(Claim().rewardPointsText->text(), "<sprite=0> 30");
    // An hour before the clock's start, 12:00 UTC, in the device's zone of UTC.
    EXPECT_TRUE(Claim().textTime[0]->text().ends_with("11:00")) << Claim().textTime[0]->text();

    // The results view hands the cards to the flipper once the presentation is over.
    Claim().Btn_ShowResultsScreen();
    EXPECT_EQ(Claim().ActiveView(), CelebrityClaimBetScreen::Results);
    // After 2.2 seconds the flipper still ignores input and after 2.4 it reads it, so the
    // presentation ends between the two checks.
    engine.StepSeconds(2.2, 0.1);
    EXPECT_FALSE(Claim().verticalSwipeScript->readInput);
    engine.StepSeconds(0.2, 0.1);
    EXPECT_TRUE(Claim().verticalSwipeScript->readInput);
    EXPECT_EQ(Claim().verticalSwipeScript->activeIndex, 0) << "the first card faces the player";
}

TEST_F(CelebrityClaimBetScreenTest, TheBackKeyStepsBackThroughTheViewsAndLeavesFromTheFirst) {
    EnterWith({Result("n-1", true, 0)});
    Claim().Btn_ShowResultsScreen();
    Claim().Btn_ShowWinLooseScreen();
    skyvane::ScreenController& controller = *Screen("CelebrityClaimBetScreen");
    // Two presses only change the view; the third, from the first view, leaves the screen.
    controller.OnBackButton();
    EXPECT_EQ(Claim().ActiveView(), CelebrityClaimBetScreen::Results);
    controller.OnBackButton();
    EXPECT_EQ(Claim().ActiveView(), CelebrityClaimBetScreen::WeatherWas);
    controller.OnBackButton();
    engine.StepSeconds(0.25);
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
}

TEST_F(CelebrityClaimBetScreenTest, WithNothingToClaimTheScreenGoesBackToTheCelebrityScreen) {
    Wake();
    SignIn();
    // Entered without any scripted result, so the screen has to find its own way back.
    navigator->TeleportToScreen(Screen("CelebrityClaimBetScreen"));
    engine.StepSeconds(0.5);
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
}

TEST_F(CelebrityClaimBetScreenTest, AClaimRefreshesTheResultsAndTheProfileAndReturnsWithOneKey) {
    EnterWith({Result("n-1", true, 0)});
    // The first try times out and the second is answered, which makes the claim go out twice.
    transport.On(HttpMethod::Get, kClaim + "n-1",
                 {FakeAnswer::Failure(engine::NetworkError::Timeout), Claimed()});
    // Scripted after the entry, so the screen still had its bet, while the refresh after the claim
    // finds an empty list.
    AnswerResults({});
    const std::size_t lists = SentTo(celebrity_testing::kNotifications).size();
    const std::size_t reads = SentTo(account_testing::kProfileConn + "/profile/player").size();
    Claim().Btn_ClaimNotification();
    engine.StepSeconds(2.0, 0.125);
    // The address lacks the notification's id, so claims of other results would be counted too and
    // would break the count of two.
    const std::vector<engine::RecordedRequest> claims = SentTo(kClaim);
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].url, kClaim + "n-1");
    // The same key on both tries marks them as one claim, even if the first had reached the
    // backend before it timed out.
    EXPECT_EQ(claims[0].Header("Idempotency-Key"), claims[1].Header("Idempotency-Key"));
    EXPECT_EQ(SentTo(celebrity_testing::kNotifications).size(), lists + 1);
    EXPECT_EQ(SentTo(account_testing::kProfileConn + "/profile/player").size(), reads + 1);
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
    EXPECT_TRUE(notifications->CurrentCelebrityNotifications()->empty());
}

TEST_F(CelebrityClaimBetScreenTest, AClaimTheBackendRefusesShowsItsReasonAndStays) {
    EnterWith({Result("n-1", true, 0)});
    // The reason in the body is added in brackets to the general message.
    transport.On(HttpMethod::Get, kClaim + "n-1",
                 FakeAnswer::Text(400, R"({"error":"AlreadyClaimed"})"));
    Claim().Btn_ClaimNotification();
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(PopupMessage(), "Something went wrong, please try again. (AlreadyClaimed)");
    EXPECT_EQ(ActiveName(), "CelebrityClaimBetScreen");
    // The bet is kept, so the player can try the claim again.
    EXPECT_EQ(Claim().betToClaim->notification_id, "n-1");
}

TEST_F(CelebrityClaimBetScreenTest, AnErrorStatusWithoutAReasonIsAFailedClaimNeverASuccess) {
    EnterWith({Result("n-1", true, 0)});
    // The body is valid JSON and names no error, so the status alone has to make this a failure.
    transport.On(HttpMethod::Get, kClaim + "n-1", FakeAnswer::Text(404, "{}"));
    const std::size_t lists = SentTo(celebrity_testing::kNotifications).size();
    Claim().Btn_ClaimNotification();
    engine.StepSeconds(1.0, 0.125);
    EXPECT_EQ(PopupMessage(), "Something went wrong, please try again.");
    // No new list was read, because the refresh belongs to a successful claim.
    EXPECT_EQ(SentTo(celebrity_testing::kNotifications).size(), lists);
    EXPECT_EQ(ActiveName(), "CelebrityClaimBetScreen");
}

}  // namespace
