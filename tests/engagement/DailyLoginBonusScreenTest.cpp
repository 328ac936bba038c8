// The daily-bonus screen as the scene builds it, with the real managers on the manual clock and
// the scripted network: the claim on entry, the rollers' spin and stop, the reward, the exit,
// and what the player sees when the claim or the bonus data is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/AuxiliaryMethods.h"
#include "core/CoreSources.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupScreen.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/dailybonus/ui/DailyBonusCurrencyElement.h"
#include "engagement/dailybonus/ui/DailyBonusRoller.h"
#include "engagement/dailybonus/ui/DailyLoginBonusScreen.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Transform.h"
#include "scenes/DailyBonusScreenScene.h"
#include "screens/general/GameScreensFixture.h"
#include "support/TestOutput.h"

namespace {

using account_testing::kBackend;
using account_testing::kProfileConn;
using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using skyvane::DailyBonusRoller;
using skyvane::DailyLoginBonusScreen;

const std::string kDaily = kBackend + "/skyvane/daily-bonus";
// The last segment is the id that SignIn holds. Under another id the claim would go to a URL
// without a scripted answer, and Claims() would stay at 0.
const std::string kClaim = kDaily + "/claim-bonus/player";

// The name is pasted into the JSON as it is, so it must need no escaping. Cash and coins stay 300
// and 1 whatever the day.
std::string Available(const std::string& name) {
    return R"({"bonus":{"name":")" + name +
           R"(","cash":300,"coins":1},"availableTimestamp":1767268800})";
}
// One row is enough, because the tests need a readable table rather than its figures. The day
// column shows neighbours for Day 4 and Day 7 with this same single row, so it does not take them
// from here.
constexpr const char* kTable = R"({"dailyBonus":[{"name":"Day 1","cash":100,"coins":0}]})";

// A test scripts its answers, calls Wake to build the scene, then SignIn and Enter in the order it
// wants to examine, and steps the clock to the moment it checks. The claim has no default answer
// here, so a test that gets as far as claiming scripts one first.
class DailyLoginBonusScreenTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // The lambda is only stored here and runs later, so a test can still replace the default
        // answers below before the scene exists. Until it has run, screen is null.
        populate = [this] {
            AddMainFloor();
            // The screen lies 3000 units below the home screen, which sits at y 0. The tests read
            // the navigator's y between these two values to tell a jump from a slide.
            screen =
                &scenes::game::BuildDailyBonusScreen({0.0f, -3000.0f, 0.0f}, *Screen("HomeScreen"));
            navigator->isolatedScreens.emplace_back(
                screen->GetComponent<skyvane::IsolatedScreenController>());
            engine::GameObject::Create("DailyBonusManager")
                .AddComponent<skyvane::DailyBonusManager>();
        };
        AnswerAvailable(Available("Day 3"));
        Answer(kDaily + "/daily-bonus", FakeAnswer::Text(200, kTable));
        AnswerProfile("player", account_testing::ProfileJson());
    }

    void Answer(const std::string& url, FakeAnswer answer) {
        transport.On(HttpMethod::Get, url, std::move(answer));
    }
    void AnswerAvailable(const std::string& body) {
        Answer(kDaily + "/available-bonus/player", FakeAnswer::Text(200, body));
    }
    void AnswerClaim(FakeAnswer answer) { Answer(kClaim, std::move(answer)); }
    // The argument is raw JSON and is wrapped under "claimed", so it must be a complete object.
    // The delay is in seconds on the manual clock.
    static FakeAnswer Claimed(const std::string& claimed, double delay = 0.0) {
        return FakeAnswer::Text(200, R"({"claimed":)" + claimed + "}", delay);
    }

    // Signs the player in and lets the bonus manager's first reads arrive.
    void SignIn() {
        Hold("player");
        // Three frames are enough for answers without a delay. Reads that fail and are tried again
        // need longer, so tests that script such failures step five more seconds before they
        // enter.
        engine.StepFrames(3);
    }
    // The navigator switches on the next frame: from then on the screen is entered.
    void Enter() {
        navigator->TeleportToScreen(Screen("DailyLoginBonusScreen"));
        engine.Step();
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // checks after Enter still run and may fail as well.
        ASSERT_EQ(ActiveName(), "DailyLoginBonusScreen");
    }

    std::size_t Claims() const { return SentTo(kClaim).size(); }
    static std::string PopupMessage() {
        skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
        // The fixed text stands in for a missing manager or popup, so a comparison with the
        // expected message fails readably instead of following a null pointer.
        return popups != nullptr && popups->IsPopupActive()
                   ? popups->popupScreen->textMessage->text()
                   : "no popup";
    }
    // Counts from the start of the test. Signing in through Hold adds no read, so after one
    // successful claim the count is 1.
    std::size_t ProfileReads() const { return SentTo(kProfileConn + "/profile/player").size(); }
    bool Shown(const char* name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    bool ExitShown() const { return screen->buttonExit && screen->buttonExit->activeInHierarchy(); }
    bool RewardShown() const {
        return screen->RewardInfo && screen->RewardInfo->activeInHierarchy();
    }

    // The symbol the player reads in the roller's middle row: the cell nearest the middle.
    static int MiddleSymbol(const DailyBonusRoller& roller) {
        // Starting from the largest float lets the first cell win at once, and the strict
        // comparison keeps the earlier cell on a tie. With cells at 160, 2 and -158 the second one
        // is chosen.
        float nearest = std::numeric_limits<float>::max();
        engine::SpritePtr sprite;
        for (const auto& cell : roller.rollingElements) {
            const float y = std::fabs(engine::GetRectTransform(*cell).anchoredPosition().y);
            if (y < nearest) {
                nearest = y;
                sprite = cell->GetComponent<skyvane::DailyBonusCurrencyElement>()->image->sprite();
            }
        }
        // The symbol is found by the identity of its sprite, and its index is the result: 0 for
        // less than usual, 1 for the usual, 2 for more. A sprite that is not in the list gives -1,
        // which no test expects.
        for (std::size_t i = 0; i < roller.spritesToSet.size(); ++i) {
            if (roller.spritesToSet[i] == sprite) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static float FirstCellY(const DailyBonusRoller& roller) {
        return engine::GetRectTransform(*roller.rollingElements.front()).anchoredPosition().y;
    }
    // Standing: the selected cell within 2 units of the middle, and no cell moving any more.
    bool Standing(const DailyBonusRoller& roller) {
        // Both positions are read before the step and isRolling after it, so every call moves the
        // clock on by a frame. Equality is exact on purpose: a cell that still creeps towards its
        // place does not count as standing.
        const float before = FirstCellY(roller);
        // selectedIndex must already be a valid index into rollingElements, because the subscript
        // is not checked.
        const float selected =
            engine::GetRectTransform(
                *roller.rollingElements[static_cast<std::size_t>(roller.selectedIndex)])
                .anchoredPosition()
                .y;
        engine.Step();
        return !roller.isRolling && std::fabs(selected) <= 2.0f && FirstCellY(roller) == before;
    }

    DailyLoginBonusScreen* screen = nullptr;
};

// The order is reversed here, with the player entering before signing in. Three seconds without a
// claim show that the screen holds back until there is a profile, and that this wait does not end
// in a trip home.
TEST_F(DailyLoginBonusScreenTest, TheScreenWaitsForTheProfileThenClaimsTheBonusTheManagerHolds) {
    AnswerClaim(Claimed(R"({"name":"Day 3","cash":300,"coins":1})"));
    Wake();
    Enter();
    engine.StepSeconds(3);
    EXPECT_EQ(Claims(), 0u);
    // The rollers spin meanwhile.
    const float y = FirstCellY(*screen->cashRoller);
    engine.Step();
    EXPECT_NE(FirstCellY(*screen->cashRoller), y);

    // The capture opens just before the sign-in, so the last check covers what is logged once the
    // profile and the bonus arrive.
    engine::LogCapture log;
    SignIn();
    engine.StepSeconds(1);
    ASSERT_EQ(Claims(), 1u);
    EXPECT_TRUE(SentTo(kClaim)[0].body.empty());
    EXPECT_EQ(screen->dayText->text(), "Day 2\nDay 3\nDay 4");
    EXPECT_FALSE(log.Has(LogLevel::Info, "No daily bonuses to claim"));
}

// The bonus is already held when the screen opens, so the claim must go out within three frames.
// The count of exactly 1 also shows that it is not repeated frame by frame.
TEST_F(DailyLoginBonusScreenTest, ABonusHeldOnEntryIsClaimedAtOnceAndNamedInTheLog) {
    AnswerClaim(FakeAnswer::Silence());
    Wake();
    SignIn();
    engine::LogCapture log;
    Enter();
    engine.StepFrames(3);
    EXPECT_EQ(Claims(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Current claimable bonus is: Day 3"));
}

struct Stop {
    const char* claimed;  // the "claimed" object, or nullptr for a reply without one
    // Index into the roller's spritesToSet, chosen by comparing the multiplier with 1: 0.5 gives
    // 0, 1 gives 1 and 2 gives 2.
    int cashSymbol;
    int gemSymbol;
    // The amounts are those of the claimed object, not multiplied again: cash 150 with multiplier
    // 0.5 reads 150. Without a claimed object the two sprites stand there without numbers.
    const char* reward;
};
// GoogleTest finds this overload through the namespace of Stop and prints the case with it. The
// null test is needed because streaming a null character pointer is undefined.
void PrintTo(const Stop& stop, std::ostream* out) {
    *out << (stop.claimed != nullptr ? stop.claimed : "no claimed bonus");
}

class DailyLoginBonusStopTest : public DailyLoginBonusScreenTest,
                                public ::testing::WithParamInterface<Stop> {};

TEST_P(DailyLoginBonusStopTest, TheRollersStopOnTheSymbolsOfTheClaimedMultipliers) {
    const Stop& stop = GetParam();
    // A 200 reply without "claimed" still counts as a successful claim: the reward and the exit
    // appear, and both rollers stop on the usual symbol.
    AnswerClaim(stop.claimed != nullptr ? Claimed(stop.claimed)
                                        : FakeAnswer::Text(200, R"({"nextBonus":{}})"));
    Wake();
    SignIn();
    Enter();
    // The reveal is due two seconds after entry. The checks bracket it: at 1.9 s everything still
    // spins and is hidden, at 2.05 s it has stopped and shows.
    engine.StepSeconds(1.9);
    EXPECT_TRUE(screen->cashRoller->isRolling);
    EXPECT_TRUE(screen->coinsRoller->isRolling);
    EXPECT_FALSE(ExitShown());
    EXPECT_FALSE(RewardShown());
    // The claim succeeded at once, so the profile is read again without waiting for the spin.
    EXPECT_EQ(ProfileReads(), 1u);

    engine.StepSeconds(0.15);
    EXPECT_FALSE(screen->cashRoller->isRolling);
    EXPECT_FALSE(screen->coinsRoller->isRolling);
    EXPECT_TRUE(ExitShown());
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(screen->rewardText->text(), stop.reward);

    // isRolling turns false at the reveal, which does not yet say that the cells rest in their
    // places. The extra seconds let them settle before the middle row is read.
    engine.StepSeconds(3);
    EXPECT_TRUE(Standing(*screen->cashRoller));
    EXPECT_TRUE(Standing(*screen->coinsRoller));
    EXPECT_EQ(MiddleSymbol(*screen->cashRoller), stop.cashSymbol);
    EXPECT_EQ(MiddleSymbol(*screen->coinsRoller), stop.gemSymbol);
}

// Between them the rows bring each roller to all three symbols, and in the first and third rows
// the two rollers differ, so a mix-up of cash and coins would show.
INSTANTIATE_TEST_SUITE_P(
    Multipliers, DailyLoginBonusStopTest,
    ::testing::Values(
        Stop{R"({"name":"Day 3","cash":150,"coins":3,"cashMultiplier":0.5,"coinsMultiplier":2})", 0,
             2, "<sprite=0>150 <sprite=1>3"},
        // Multipliers the backend leaves out are 0: less than usual.
        Stop{R"({"name":"Day 3","cash":300,"coins":1})", 0, 0, "<sprite=0>300 <sprite=1>1"},
        // The usual multiplier shows the usual symbol.
        Stop{R"({"name":"Day 7","cash":2000,"coins":5,"cashMultiplier":2,"coinsMultiplier":1})", 2,
             1, "<sprite=0>2000 <sprite=1>5"},
        Stop{nullptr, 1, 1, "<sprite=0> <sprite=1>"}));

struct Late {
    double replyDelay;
    // Seconds after entry, the later of the two-second minimum and the reply. The 5.05 leaves a
    // few frames for a reply that comes at 5.0.
    double revealAt;
};
void PrintTo(const Late& late, std::ostream* out) {
    *out << "reply after " << late.replyDelay << " s";
}

class DailyLoginBonusLateTest : public DailyLoginBonusScreenTest,
                                public ::testing::WithParamInterface<Late> {};

TEST_P(DailyLoginBonusLateTest, TheRollersSpinAtLeastTwoSecondsAndUntilTheClaimArrives) {
    const Late& late = GetParam();
    AnswerClaim(
        Claimed(R"({"name":"Day 3","cash":300,"coins":1,"cashMultiplier":2})", late.replyDelay));
    Wake();
    SignIn();
    Enter();
    // The window runs from 0.1 s before the expected reveal to 0.1 s after it: 1.9 to 2.1 for the
    // early reply, 4.95 to 5.15 for the late one.
    engine.StepSeconds(late.revealAt - 0.1);
    EXPECT_TRUE(screen->cashRoller->isRolling);
    EXPECT_FALSE(ExitShown());
    engine.StepSeconds(0.2);
    EXPECT_FALSE(screen->cashRoller->isRolling);
    EXPECT_TRUE(ExitShown());
}

INSTANTIATE_TEST_SUITE_P(ReplyTimes, DailyLoginBonusLateTest,
                         ::testing::Values(Late{0.5, 2.0}, Late{5.0, 5.05}));

TEST_F(DailyLoginBonusScreenTest, TheExitButtonTakesThePlayerHomeInOneJump) {
    AnswerClaim(Claimed(R"({"name":"Day 3","cash":300,"coins":1})"));
    Wake();
    SignIn();
    Enter();
    engine.StepSeconds(2.5);
    ASSERT_TRUE(ExitShown());
    // Invoking onClick runs the button's handlers directly, without a simulated touch, so this
    // checks what the button does and not whether it can be hit.
    engine::GameObject::Find("Btn_Exit")->GetComponent<engine::Button>()->onClick.Invoke();
    // A single frame is the point: the navigator must already stand at exactly 0, whereas an
    // animated move would still be on its way.
    engine.Step();
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(engine::GetTransform(navigator->gameObject()).position().y, 0.0f);
    // Leaving puts the rollers, the reward and the button away.
    EXPECT_FALSE(ExitShown());
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(screen->dailyBonusRoller->activeSelf());
}

// The cause goes to the log alone. A lost connection is logged as unknown and a 400 reply by its
// "error" value, while the player reads the same popup for both.
TEST_F(DailyLoginBonusScreenTest, AFailedClaimSaysSoInAPopupAndOffersTheWayHome) {
    const std::vector<std::pair<FakeAnswer, std::string>> failures = {
        {FakeAnswer::Failure(engine::NetworkError::CannotConnect),
         "Unknown error while claiming daily bonus"},
        {FakeAnswer::Text(400, R"({"error":"BonusNotAvailable"})"),
         "Error while claiming daily bonus: BonusNotAvailable"},
    };
    Wake();
    SignIn();
    for (const auto& [answer, warning] : failures) {
        AnswerClaim(answer);
        engine::LogCapture log;
        // The request list keeps growing over both passes, so the count is compared with its value
        // before entry. A failed claim must not cause a profile read.
        const std::size_t reads = ProfileReads();
        Enter();
        engine.StepSeconds(10);
        EXPECT_TRUE(log.Has(LogLevel::Warning, warning)) << warning;
        EXPECT_EQ(PopupMessage(), "Your daily bonus could not be claimed. Please try again later.")
            << warning;
        EXPECT_TRUE(ExitShown()) << warning;
        EXPECT_FALSE(RewardShown()) << warning;
        EXPECT_EQ(ProfileReads(), reads) << warning;
        EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen") << warning;

        // Both passes share one popup manager. Left open, this popup would satisfy the message
        // check of the second pass even if that failure showed nothing.
        skyvane::PopupManager::Instance()->HidePopup(true);
        engine.Step();
        engine::GameObject::Find("Btn_Exit")->GetComponent<engine::Button>()->onClick.Invoke();
        engine.StepFrames(2);
        EXPECT_EQ(ActiveName(), "HomeScreen") << warning;
    }
}

TEST_F(DailyLoginBonusScreenTest, WithoutABonusTheScreenSaysSoAndSlidesHome) {
    // A reply without "bonus" holds no bonus at all.
    AnswerAvailable(R"({"availableTimestamp":1767272400})");
    Wake();
    SignIn();
    engine::LogCapture log;
    Enter();
    engine.StepFrames(3);
    EXPECT_TRUE(log.Has(LogLevel::Info, "No daily bonuses to claim"));
    // An animated move: halfway there after a quarter of a second.
    engine.StepSeconds(0.25);
    // Home is at 0 and this screen at -3000. The limits keep 100 units from either end, so neither
    // a jump nor a move that has not begun can pass, without fixing the easing curve.
    const float y = engine::GetTransform(navigator->gameObject()).position().y;
    EXPECT_LT(y, -100.0f);
    EXPECT_GT(y, -2900.0f);
    engine.StepSeconds(0.5);
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(Claims(), 0u);
}

// Here the bonus object exists but lacks its name, a different path from having no bonus at all.
// The player stays at 1.1 s after entry and is home by 1.2 s, and the day column remains empty.
TEST_F(DailyLoginBonusScreenTest, ABonusWithoutANameGoesHomeAfterAMomentWithoutClaiming) {
    AnswerAvailable(R"({"bonus":{"cash":300},"availableTimestamp":1767268800})");
    Wake();
    SignIn();
    engine.StepSeconds(5);
    Enter();
    engine.StepSeconds(1.1);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
    engine.StepSeconds(0.1);
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(Claims(), 0u);
    EXPECT_EQ(screen->dayText->text(), "");
}

TEST_F(DailyLoginBonusScreenTest, AMissingBonusTableIsReadAgainBeforeTheClaim) {
    // Home would send the player straight back: the screen stays and reads the table again.
    // The first read fails on all of its seven tries.
    std::vector<FakeAnswer> answers(7, FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    // The list is used up one answer per request: seven failures for the manager's first read,
    // then this table, which arrives a second after the screen asks for it.
    answers.push_back(FakeAnswer::Text(200, kTable, 1.0));
    transport.On(HttpMethod::Get, kDaily + "/daily-bonus", std::move(answers));
    AnswerClaim(Claimed(R"({"name":"Day 3","cash":300,"coins":1})"));
    Wake();
    SignIn();
    engine.StepSeconds(5);
    // Makes sure the first read has really given up. If the table were there, the screen would
    // claim at once and the rest would prove nothing.
    ASSERT_EQ(skyvane::DailyBonusManager::Instance()->DailyBonusWages(), nullptr);
    const std::size_t tableReads = SentTo(kDaily + "/daily-bonus").size();
    Enter();
    // Half a second is inside the reply's one-second delay, so the new request is out but the
    // claim must still wait. A second later the table has come and the claim follows.
    engine.StepSeconds(0.5);
    EXPECT_EQ(SentTo(kDaily + "/daily-bonus").size(), tableReads + 1);
    EXPECT_EQ(Claims(), 0u);
    engine.StepSeconds(1);
    EXPECT_EQ(Claims(), 1u);
    engine.StepSeconds(2);
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
}

// A single scripted answer serves every request to that URL, so the screen's own second read fails
// too. The outcome is the popup of a failed claim, although no claim was sent.
TEST_F(DailyLoginBonusScreenTest, ABonusTableThatStillCannotBeReadSaysSoWithoutClaiming) {
    Answer(kDaily + "/daily-bonus", FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    Wake();
    SignIn();
    engine.StepSeconds(5);
    Enter();
    engine.StepSeconds(10);
    EXPECT_EQ(Claims(), 0u);
    EXPECT_EQ(PopupMessage(), "Your daily bonus could not be claimed. Please try again later.");
    EXPECT_TRUE(ExitShown());
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
}

TEST_F(DailyLoginBonusScreenTest, TheDayColumnListsThePreviousTheBonusAndTheNextDay) {
    // The column has three lines, and a missing neighbour leaves its line empty so that the bonus
    // day stays in the middle: Day 1 starts with a line break, Day 7 ends with one. "DAY 5" is
    // matched regardless of case and shown in the usual spelling.
    const std::vector<std::pair<std::string, std::string>> columns = {
        {"Day 1", "\nDay 1\nDay 2"},
        {"Day 4", "Day 3\nDay 4\nDay 5"},
        {"Day 7", "Day 6\nDay 7\n"},
        {"DAY 5", "Day 4\nDay 5\nDay 6"},
        // Names the table does not know are shown as the first day.
        {"Day 8", "\nDay 1\nDay 2"},
        {"Tuesday", "\nDay 1\nDay 2"},
    };
    AnswerClaim(FakeAnswer::Silence());
    Wake();
    SignIn();
    for (const auto& [name, column] : columns) {
        AnswerAvailable(Available(name));
        // Changing the scripted answer does not alter the bonus the manager already holds, so it
        // has to read again before the next entry.
        skyvane::DailyBonusManager::Instance()->GetDailyBonusForUser(nullptr);
        engine.StepFrames(2);
        Enter();
        engine.StepFrames(2);
        EXPECT_EQ(screen->dayText->text(), column) << name;
        JumpTo("HomeScreen");
    }
}

TEST_F(DailyLoginBonusScreenTest, AClaimThatComesBackAfterThePlayerLeftOnlyReadsTheProfile) {
    // The first visit gets a success after three seconds, the second a refusal. The player leaves
    // after one second, so the success arrives at home, where it may refresh the profile but must
    // not show anything.
    transport.On(
        HttpMethod::Get, kClaim,
        std::vector<FakeAnswer>{Claimed(R"({"name":"Day 3","cash":300,"coins":1})", 3.0),
                                FakeAnswer::Text(400, R"({"error":"BonusNotAvailable"})")});
    Wake();
    SignIn();
    Enter();
    engine.StepSeconds(1);
    JumpTo("HomeScreen");
    engine.StepSeconds(5);
    EXPECT_EQ(ProfileReads(), 1u);
    EXPECT_FALSE(ExitShown());
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(ActiveName(), "HomeScreen");

    // The next visit's claim fails: the earlier reply is not shown on it either.
    Enter();
    // Four seconds is well past the shortest spin. Had the first visit's reply been kept, the
    // rollers would have stopped by now and the reward would be showing.
    engine.StepSeconds(4);
    EXPECT_EQ(Claims(), 2u);
    EXPECT_TRUE(screen->cashRoller->isRolling);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(PopupMessage(), "Your daily bonus could not be claimed. Please try again later.");
}

TEST_F(DailyLoginBonusScreenTest, ABonusReadThatComesBackAfterThePlayerLeftMovesNothing) {
    const std::string none = R"({"availableTimestamp":1767272400})";
    // The first answer goes to the read after sign-in, the second to the one the screen starts on
    // entry because no bonus is held. That one takes two seconds, and the player is gone after
    // half a second.
    transport.On(
        HttpMethod::Get, kDaily + "/available-bonus/player",
        std::vector<FakeAnswer>{FakeAnswer::Text(200, none), FakeAnswer::Text(200, none, 2.0)});
    Wake();
    SignIn();
    Enter();
    engine.StepSeconds(0.5);
    JumpTo("CelebrityScreen");
    engine::LogCapture log;
    engine.StepSeconds(3);
    EXPECT_EQ(SentTo(kDaily + "/available-bonus/").size(), 2u);
    EXPECT_FALSE(log.Has(LogLevel::Info, "No daily bonuses to claim"));
    // Acting on the late reply would have sent the player home from a screen that has nothing to
    // do with the bonus.
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
}

TEST_F(DailyLoginBonusScreenTest, ALaterVisitClaimsAgainWithTheRollersStandingUntilTheReveal) {
    transport.On(HttpMethod::Get, kClaim,
                 std::vector<FakeAnswer>{
                     Claimed(R"({"name":"Day 3","cash":300,"coins":1,"cashMultiplier":2})"),
                     Claimed(R"({"name":"Day 4","cash":200,"coins":1,"cashMultiplier":0.5})")});
    Wake();
    SignIn();
    Enter();
    engine.StepSeconds(5);
    ASSERT_EQ(MiddleSymbol(*screen->cashRoller), 2);
    JumpTo("HomeScreen");

    Enter();
    // Unlike on a first visit, the rollers do not spin while the claim runs. They keep the old
    // symbol 2 until the reveal, and then multiplier 0.5 brings them to symbol 0.
    engine.StepSeconds(1.5);
    EXPECT_EQ(Claims(), 2u);
    EXPECT_TRUE(Standing(*screen->cashRoller));
    EXPECT_EQ(MiddleSymbol(*screen->cashRoller), 2);
    engine.StepSeconds(3);
    EXPECT_EQ(screen->rewardText->text(), "<sprite=0>200 <sprite=1>1");
    EXPECT_TRUE(Standing(*screen->cashRoller));
    EXPECT_EQ(MiddleSymbol(*screen->cashRoller), 0);
}

struct Look {
    const char* language;
    const char* day;
    const char* picture;
};
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.picture;
}

class DailyLoginBonusLookTest : public DailyLoginBonusScreenTest,
                                public ::testing::WithParamInterface<Look> {};

// Drawn over the default sky after the reveal and written into the build folder for a look.
TEST_P(DailyLoginBonusLookTest, TheRevealedScreenShowsTheDaysRollersRewardAndExit) {
    const Look& look = GetParam();
    // The language is stored before the sources are installed and the scene wakes, so whatever
    // reads the preference from then on finds it.
    store.SetString(skyvane::LocalizationManager::languagePrefsKey, look.language);
    skyvane::InstallCoreSources();
    AnswerAvailable(Available(look.day));
    AnswerClaim(Claimed(std::string(R"({"name":")") + look.day +
                        R"(","cash":12500,"coins":25,"cashMultiplier":2,"coinsMultiplier":1})"));
    Wake();
    // This is the colour the corner pixel is compared with below, so the two must be changed
    // together.
    navigator->CameraComponent()->clearColor = ::AuxiliaryMethods::HexToColor("4867C3");
    SignIn();
    Enter();
    engine.StepSeconds(4);
    ASSERT_TRUE(ExitShown());
    std::optional<engine::Texture> picture = engine::RenderOffscreen();
    ASSERT_TRUE(picture.has_value());
    std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(*picture);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the checks start. Binary mode keeps the PNG bytes from being translated as line ends.
    std::ofstream(testing_support::TestOutputPath(look.picture), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    auto at = [&picture](int x, int y) {
        const std::uint8_t* pixel = picture->PixelAt(x, y);
        return std::vector<int>{pixel[0], pixel[1], pixel[2]};
    };
    // The sky shows at the corner; the exit button (1920 / 2 + 700 down) is the game's yellow.
    EXPECT_EQ(at(10, 10), (std::vector<int>{0x48, 0x67, 0xC3}));
    // This comes to pixel (290, 1660), counted from the middle of a 1080 by 1920 picture. Limits
    // instead of exact values leave room for shading on the button.
    const std::vector<int> button = at(540 - 250, 960 + 700);
    EXPECT_GT(button[0], 240);
    EXPECT_GT(button[1], 190);
    EXPECT_LT(button[2], 40);
}

// First, middle and last day cover the three shapes of the day column: empty top line, full, and
// empty bottom line.
INSTANTIATE_TEST_SUITE_P(Languages, DailyLoginBonusLookTest,
                         ::testing::Values(Look{"", "Day 1", "daily-bonus-english.png"},
                                           Look{"polish", "Day 4", "daily-bonus-polish.png"},
                                           Look{"italian", "Day 7", "daily-bonus-italian.png"}));

}  // namespace
