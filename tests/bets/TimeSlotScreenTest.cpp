// The time-slot screen as the scene builds it: the slots in time order with their hours, the
// wager-limit banner, the tap that hands the slot on, the tutorial and the back key.
#include <string>
#include <vector>

#include "bets/BetScreensFixture.h"
#include "bets/ui/PlaceBetTimeSlotElement.h"
#include "engine/storage/PlayerPrefs.h"
#include "screens/tutorial/TutorialScreen.h"

namespace {

using bets_testing::BetScreensTest;
using bets_testing::kBets;
using bets_testing::kNow;
using engine::HttpMethod;
using skyvane::BetTimeSlotData;
using skyvane::PlaceBetTimeSlotElement;

// Builds the body of a slot answer, with each offset in seconds counted from kNow. Every slot
// carries 99 as its hours, a number no test expects to see, so hours of 0, 1 or 2 on the screen
// must have been worked out from the timestamp and the clock.
std::string Slots(const std::vector<double>& offsets) {
    nlohmann::json slots = nlohmann::json::array();
    for (double offset : offsets) {
        slots.push_back({{"timestamp", kNow + offset}, {"timeslotHours", 99}});
    }
    return nlohmann::json{{"slots", slots}}.dump();
}

class TimeSlotScreenTest : public BetScreensTest {
protected:
    void SetUp() override {
        BetScreensTest::SetUp();
        // The slots are answered out of time order, so a screen that merely kept the order of the
        // answer would fail the tests that look at the list.
        AnswerSlots({7200.0, 0.0, 3600.0});
    }
    void AnswerSlots(const std::vector<double>& offsets) {
        Answer(HttpMethod::Get, kBets + "/bet-time-slots", Slots(offsets));
    }
    // Signs in, then waits until the clock stands at kNow, as the slots are counted from it.
    void SignInAtNow() {
        SignIn();
        // Signing in may move the manual clock forward, so it is set back to kNow afterwards. A
        // failed ASSERT in here leaves only this helper, and the calling test goes on.
        const double late = Now() - kNow;
        ASSERT_GE(late, 0.0);
        engine.clock().Manual()->SetUtcNowUnixSeconds(kNow);
    }
    void EnterTimeSlots() {
        navigator->SlideToScreen(screens.timeSlots->GetComponent<skyvane::ScreenController>(),
                                 std::any(), 0.0f, false);
        // The tests read the screen straight after this call, so these frames have to be enough
        // for the answer to arrive and the buttons to be built.
        engine.StepFrames(3);
    }
    // Gives one text per live button, in the order the screen holds them, as name, hours and date.
    // Buttons already marked for destruction are left out, since they may still be in the list
    // although the screen has dropped them.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& button : screens.timeSlots->SpawnedTimeslots()) {
            if (button && !button->IsDestroyRequested()) {
                auto* slot = button->GetComponent<PlaceBetTimeSlotElement>();
                shown.push_back(button->name + ": " + slot->numberOfHours->text() + ", " +
                                slot->exactDate->text());
            }
        }
        return shown;
    }
};

TEST(TimeSlotOrder, SlotsAreSortedByTheirStartAndSlotsOfOneMomentKeepTheirOrder) {
    std::vector<BetTimeSlotData> slots(5);
    const double starts[] = {300, 100, 200, 100, 50};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].timestamp = starts[i];
        // The hours field serves as a tag here: it keeps the starting index, so the sorted result
        // shows where each slot came from.
        slots[i].timeslotHours = static_cast<std::int64_t>(i);
    }
    skyvane::ChooseBetTimeScreen::SortByTimestamp(slots);
    std::vector<std::int64_t> order;
    for (const BetTimeSlotData& slot : slots) {
        order.push_back(slot.timeslotHours);
    }
    // Index 4 starts at 50 and comes first. Indexes 1 and 3 both start at 100 and must stay in
    // that order, which an unstable sort would not promise.
    EXPECT_EQ(order, (std::vector<std::int64_t>{4, 1, 3, 2, 0}));
}

TEST(TimeSlotHours, TheHoursToASlotAreRoundedHalfToEven) {
    engine::Engine engine;
    engine.clock().Manual()->SetUtcNowUnixSeconds(kNow);
    struct Case {
        double minutes;
        std::int64_t hours;
    };
    // Halves go to the even hour: 150 minutes are 2.5 hours and give 2, 210 are 3.5 and give 4,
    // and -90 are -1.5 and give -2. Just off the half the nearest hour wins, so -29 minutes give 0
    // and -31 give -1.
    for (const Case& c : {Case{150, 2}, Case{210, 4}, Case{149, 2}, Case{-29, 0}, Case{-31, -1},
                          Case{-90, -2}, Case{90, 2}, Case{60, 1}}) {
        EXPECT_EQ(PlaceBetTimeSlotElement::HoursUntil(
                      ::AuxiliaryMethods::UnixTimeStampToLocalDateTime(kNow + c.minutes * 60.0)),
                  c.hours)
            << c.minutes;
    }
}

TEST_F(TimeSlotScreenTest, EnteringShowsEachSlotOnceInTimeOrderWithItsHoursAndTime) {
    SignInAtNow();
    EnterTimeSlots();
    // The names are numbered from 1 after sorting, so the slot answered first, at 7200 seconds,
    // becomes button 3.
    const std::vector<std::string> expected = {"Btn_Click 1: in 0 h, Today 12:00",
                                               "Btn_Click 2: in 1 h, Today 13:00",
                                               "Btn_Click 3: in 2 h, Today 14:00"};
    EXPECT_EQ(Shown(), expected);
    // Leaving the screen must clear the buttons. Otherwise the second entry would add three more
    // to the old ones instead of showing the same three.
    JumpTo("HomeScreen");
    EXPECT_TRUE(Shown().empty());
    EnterTimeSlots();
    EXPECT_EQ(Shown(), expected);
    // Two entries make two requests, so the slots are fetched afresh each time and not kept from
    // the first visit.
    EXPECT_EQ(SentTo(kBets + "/bet-time-slots").size(), 2u);
}

TEST_F(TimeSlotScreenTest, AnEmptyOrFailedSlotListLeavesTheListEmptyAndTheSpinnerStopped) {
    SignInAtNow();
    AnswerSlots({});
    EnterTimeSlots();
    EXPECT_TRUE(Shown().empty());
    // A count of zero means that each start of the spinner was matched by a stop, also when there
    // was nothing to show.
    EXPECT_EQ(screens.timeSlots->loading->loadings, 0);
    JumpTo("HomeScreen");
    // The request itself succeeds with status 200 here, so it is the reading of the body that
    // fails.
    transport.On(HttpMethod::Get, kBets + "/bet-time-slots",
                 engine::FakeAnswer::Text(200, "not json"));
    EnterTimeSlots();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(screens.timeSlots->loading->loadings, 0);
}

TEST_F(TimeSlotScreenTest, ATapHandsTheSlotWithTheHoursShownAndItsTimestamp) {
    SignInAtNow();
    EnterTimeSlots();
    // Button 3 is the last in time order, the slot two hours after kNow.
    engine::GameObject* second = engine::GameObject::Find("Btn_Click 3");
    ASSERT_NE(second, nullptr);
    second->GetComponent<PlaceBetTimeSlotElement>()->Btn_Click();
    Run(1.0);
    EXPECT_EQ(ActiveName(), "PlaceBetScreen");
    const std::optional<skyvane::PlaceBetAdditionalData>& slot = PlaceBet().AdditionalData();
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot->timestamp, kNow + 7200.0);
    // Both hour fields carry the 2 shown on the button, not the 99 that the answer held.
    EXPECT_EQ(slot->timeslotHours, 2);
    EXPECT_EQ(slot->newTimeslotHours, 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"neutralClick"}));
}

TEST_F(TimeSlotScreenTest, TheBannerShowsTheNextWagerLimitOrThatTheTopIsReached) {
    SignInAtNow();
    // The answer is set before the screen is entered, because the banner is filled on entry. The
    // number shown is maxWager of the "next" part, 2500, not the current 1000.
    transport.On(HttpMethod::Get, account_testing::kWagerConn + "/upgrade-level/*",
                 engine::FakeAnswer::Text(
                     200, R"({"wagerUpgrade":{"current":{"level":1,"maxWager":1000,"tier":1,)"
                          R"("maxWagerCelebrity":100},"next":{"level":2,"maxWager":2500,)"
                          R"("upgradeCost":300,"upgradeCostPremium":5,)"
                          R"("playerLevelRequired":1,"tier":1}}})"));
    EnterTimeSlots();
    EXPECT_EQ(screens.timeSlots->wagerText->text(),
              "<color=yellow>Raise your wager limit to:</color> 2500");
    EXPECT_TRUE(screens.timeSlots->wagerAnimatorController->GetBool("showWager"));

    // This answer has no "next" part, which is how the banner knows that no higher limit is left.
    // The screen has to be left and entered again to pick it up.
    transport.On(HttpMethod::Get, account_testing::kWagerConn + "/upgrade-level/*",
                 engine::FakeAnswer::Text(200, R"({"wagerUpgrade":{"current":{"level":9,)"
                                               R"("maxWager":90000,"tier":3,)"
                                               R"("maxWagerCelebrity":100}}})"));
    JumpTo("HomeScreen");
    EnterTimeSlots();
    EXPECT_EQ(screens.timeSlots->wagerText->text(),
              "<color=yellow>Wager limit - Highest tier reached");
}

TEST_F(TimeSlotScreenTest, TheBackKeySlidesHomeUnlessTheTutorialShows) {
    SignInAtNow();
    EnterTimeSlots();
    navigator->GetActiveScreen()->OnBackButton();
    Run(1.0);
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(navigator->currentCameraFloor, 0);

    // Once the home screen's tutorial is done, the banner's step shows and holds the key, and so
    // does the slots' step that it leads to.
    engine::PlayerPrefs::SetInt(skyvane::TutorialScreen::FinishedKey("mainMode"), 1);
    EnterTimeSlots();
    // Two steps follow each other on this screen: tutorialScreenToShow8 comes first, and claiming
    // it activates tutorialScreenToShow. While either is active, the back key must leave the
    // screen where it is.
    skyvane::ChooseBetTimeScreen& slots = *screens.timeSlots;
    ASSERT_TRUE(slots.tutorialScreenToShow8->IsThisTutorialActive());
    EXPECT_FALSE(slots.tutorialScreenToShow->IsThisTutorialActive());
    navigator->GetActiveScreen()->OnBackButton();
    Run(1.0);
    EXPECT_EQ(ActiveName(), "BetTimeSlotScreen");
    slots.tutorialScreenToShow8->Btn_ClaimAndActivateNextScreen(0.0f);
    ASSERT_TRUE(slots.tutorialScreenToShow->IsThisTutorialActive());
    navigator->GetActiveScreen()->OnBackButton();
    Run(1.0);
    EXPECT_EQ(ActiveName(), "BetTimeSlotScreen");
    // A tap on a slot claims the step, and the place-bet screen's first step follows there.
    engine::GameObject::Find("Btn_Click 1")->GetComponent<PlaceBetTimeSlotElement>()->Btn_Click();
    // The step is claimed within the tap itself, before another frame runs, and its key is stored
    // at once. The change of screen needs the time that follows.
    EXPECT_FALSE(slots.tutorialScreenToShow->IsThisTutorialActive());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(skyvane::TutorialScreen::StepKey("betting", 1)), 1);
    Run(1.5);
    EXPECT_EQ(ActiveName(), "PlaceBetScreen");
    EXPECT_TRUE(screens.placeBet->tutorialScreenToShow3->IsThisTutorialActive());
}

}  // namespace
