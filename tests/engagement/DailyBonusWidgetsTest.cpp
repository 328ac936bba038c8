// The daily bonus widgets on the manual clock: the countdown widget with its two looks fed by
// the manager's replies, the countdown texts, and the calendar cell's wages and claim states.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engagement/SideModeFixture.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/dailybonus/ui/DailyBonusController.h"
#include "engagement/dailybonus/ui/DailyBonusElement.h"
#include "engagement/ui/CountdownText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using skyvane::DailyBonusController;
using skyvane::DailyBonusElement;
using skyvane::DailyBonusManager;
using skyvane::DailyBonusServer;

// A reply whose bonus comes the seconds from now, or one without a bonus.
DailyBonusServer Reply(std::optional<double> availableIn) {
    // Without a value the record stays as constructed, the same empty reply subscribers get after
    // a failed read. With one it gets a name as well as a moment, since a bonus without a name
    // does not count as available.
    DailyBonusServer reply;
    if (availableIn) {
        reply.bonus.emplace();
        reply.bonus->name = "Day 2";
        // Keeps the fraction of the current second. The tests rely on it when they pass half
        // seconds such as 2.5.
        reply.availableTimestamp =
            engine::DateTime::UtcNow().ToUnixSecondsFractional() + *availableIn;
    }
    return reply;
}

// The seconds may be negative, for a moment that has already passed.
struct Countdown {
    std::int64_t seconds;
    const char* text;
};

class CountdownTextTest : public ::testing::TestWithParam<Countdown> {};

TEST_P(CountdownTextTest, ARemainingTimeReadsAsHoursMinutesAndSeconds) {
    EXPECT_EQ(skyvane::CountdownText(
                  engine::TimeSpan::FromSeconds(static_cast<double>(GetParam().seconds))),
              GetParam().text);
}

// Hours are not split into days: 36 * 3600 + 1 seconds read 36:00:01, and five days read
// 120:00:00. A negative span is held at zero, so -30 shows no minus sign.
INSTANTIATE_TEST_SUITE_P(
    Spans, CountdownTextTest,
    ::testing::Values(Countdown{0, "00:00:00"}, Countdown{59, "00:00:59"},
                      Countdown{90, "00:01:30"}, Countdown{2 * 3600 + 5 * 60 + 7, "02:05:07"},
                      Countdown{23 * 3600 + 59 * 60 + 59, "23:59:59"},
                      // A day or more keeps its days as hours.
                      Countdown{24 * 3600, "24:00:00"}, Countdown{36 * 3600 + 1, "36:00:01"},
                      Countdown{5 * 86400, "120:00:00"}, Countdown{-30, "00:00:00"}));

// Puts a real manager and a wired widget into one scene. The tests hand replies straight to
// SetDailyBonus, so no backend answer is scripted.
class DailyBonusControllerTest : public side_mode_testing::SideModeTest {
protected:
    void SetUp() override {
        SideModeTest::SetUp();
        // Created before the widget, so that the manager exists by the time the widget wakes and
        // looks for it.
        manager = &Make<DailyBonusManager>("DailyBonusManager");
        // Wired while inactive, as a scene would wire it before it wakes.
        engine::GameObject& object = engine::GameObject::Create("DailyBonus");
        object.SetActive(false);
        engine::GetRectTransform(object);
        auto& label = engine::AddWidget<engine::Text>(object, "Timer");
        // Both looks are objects of their own and not children of the widget's object. They
        // outlive it, which lets a test still read them after the widget is destroyed.
        unavailable = &engine::GameObject::Create("Unavailable");
        available = &engine::GameObject::Create("Available");
        widget = &object.AddComponent<DailyBonusController>();
        widget->timerTextField = &label;
        widget->unavailableGO = unavailable;
        widget->availableGO = available;
        object.SetActive(true);
        // Runs the widget's first frame while the manager has no reply yet, the state each test
        // starts from.
        engine.Step();
    }

    // Lets the widget take a first reply, so that it hears every later one at once.
    void Listen() {
        manager->SetDailyBonus(Reply(std::nullopt));
        engine.Step();
    }
    std::string Text() const { return widget->timerTextField->text(); }
    // Which look shows: "available", "unavailable", or "both"/"none" when broken.
    std::string Look() const {
        const bool on = available->activeSelf();
        const bool off = unavailable->activeSelf();
        // Reports all four combinations, so a widget that switches on one look without hiding the
        // other shows up as "both" instead of passing.
        return on && !off ? "available" : off && !on ? "unavailable" : on ? "both" : "none";
    }

    DailyBonusManager* manager = nullptr;
    DailyBonusController* widget = nullptr;
    engine::GameObject* unavailable = nullptr;
    engine::GameObject* available = nullptr;
};

TEST_F(DailyBonusControllerTest, TheUnavailableLookWaitsForTheFirstReply) {
    EXPECT_EQ(Look(), "unavailable");
    EXPECT_EQ(Text(), "");
    engine.StepSeconds(3);
    EXPECT_EQ(Text(), "");

    // Taken up on the next frame.
    manager->SetDailyBonus(Reply(2 * 3600 + 5 * 60 + 7.5));
    engine.Step();
    EXPECT_EQ(Text(), "02:05:07");
    EXPECT_EQ(Look(), "unavailable");
}

// The text drops the fraction. 2.5 seconds read 2, after 1.01 seconds 1.49 are left and read 1,
// and a second later 0.49 read 0. At 00:00:00 the moment is still ahead, so only the following
// tick switches to the available look.
TEST_F(DailyBonusControllerTest, TheCountdownRunsEachSecondAndEndsInTheAvailableLook) {
    Listen();
    manager->SetDailyBonus(Reply(2.5));
    EXPECT_EQ(Text(), "00:00:02");
    // The extra hundredth carries the clock past the one-second tick, so the check does not depend
    // on a frame landing exactly on it.
    engine.StepSeconds(1.01);
    EXPECT_EQ(Text(), "00:00:01");
    EXPECT_EQ(Look(), "unavailable");
    engine.StepSeconds(1);
    EXPECT_EQ(Text(), "00:00:00");
    engine.StepSeconds(1);
    EXPECT_EQ(Text(), "Available!");
    EXPECT_EQ(Look(), "available");
    // The repeating update has to end with the countdown, or it would go on running for a bonus
    // that is already there.
    EXPECT_FALSE(widget->IsInvoking("UpdateUI"));
}

// No step follows the reply: once the widget listens, text and look change inside SetDailyBonus,
// and no repeating update is left behind.
TEST_F(DailyBonusControllerTest, ABonusThatIsAlreadyDueShowsAvailableAtOnce) {
    Listen();
    manager->SetDailyBonus(Reply(-60));
    EXPECT_EQ(Text(), "Available!");
    EXPECT_EQ(Look(), "available");
    EXPECT_FALSE(widget->IsInvoking("UpdateUI"));
}

TEST_F(DailyBonusControllerTest, ACountdownOfMoreThanADayKeepsItsDaysAsHours) {
    Listen();
    manager->SetDailyBonus(Reply(26 * 3600 + 30.5));
    EXPECT_EQ(Text(), "26:00:30");
}

// Starts from the available look on purpose, so the empty reply has something to undo. It has to
// reset both text and look and must leave no repeating update that could overwrite "Fetching...".
TEST_F(DailyBonusControllerTest, AReplyWithoutABonusShowsFetchingAndCountsNothing) {
    Listen();
    manager->SetDailyBonus(Reply(-60));
    ASSERT_EQ(Look(), "available");

    // A failed read hands the subscribers an empty reply.
    manager->SetDailyBonus(Reply(std::nullopt));
    EXPECT_EQ(Text(), "Fetching...");
    EXPECT_EQ(Look(), "unavailable");
    engine.StepSeconds(5);
    EXPECT_EQ(Text(), "Fetching...");
    EXPECT_FALSE(widget->IsInvoking("UpdateUI"));

    // The next reply starts over with its countdown.
    manager->SetDailyBonus(Reply(100.5));
    // 100.5 seconds are one minute and 40 seconds, and 1.01 seconds later 99.49 are left, which
    // read 00:01:39.
    EXPECT_EQ(Text(), "00:01:40");
    engine.StepSeconds(1.01);
    EXPECT_EQ(Text(), "00:01:39");
}

// Null is not treated like an empty reply: the look changes but the text is left alone, so
// "Available!" stays where an empty reply would write "Fetching...".
TEST_F(DailyBonusControllerTest, ANullReplyKeepsTheTextAndShowsTheUnavailableLook) {
    Listen();
    manager->SetDailyBonus(Reply(-60));
    manager->SetDailyBonus(std::nullopt);
    EXPECT_EQ(Text(), "Available!");
    EXPECT_EQ(Look(), "unavailable");
}

// The current time and the bonus moment have to be taken in the same zone. With the hour added to
// only one of them, 90 seconds would read 01:01:30 or count as already due.
TEST_F(DailyBonusControllerTest, TheCountdownFollowsTheDeviceZoneWithoutShifting) {
    engine.clock().Manual()->SetUtcOffsetSeconds(3600);
    Listen();
    manager->SetDailyBonus(Reply(90.5));
    EXPECT_EQ(Text(), "00:01:30");
}

// The reply of 100 seconds leaves the unavailable look. The later one is already due and would
// switch to the available look if the widget still listened, so an unchanged look proves that it
// does not.
TEST_F(DailyBonusControllerTest, ADestroyedWidgetNoLongerHearsTheManager) {
    Listen();
    manager->SetDailyBonus(Reply(100));
    engine::Destroy(widget->gameObject());
    engine.Step();
    manager->SetDailyBonus(Reply(-60));
    engine.StepSeconds(2);
    EXPECT_EQ(Look(), "unavailable");
}

// A single calendar cell with its texts and icons wired by hand. No manager is created: the tests
// call the cell directly.
class DailyBonusCellTest : public side_mode_testing::SideModeTest {
protected:
    void SetUp() override {
        SideModeTest::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Day");
        engine::GetRectTransform(object);
        // The background image sits on the cell's own object and is not assigned to any of its
        // fields, yet SetClaimed changes it. A cell placed on an object without an image would
        // have no background to set.
        background = &object.AddComponent<engine::Image>();
        cell = &object.AddComponent<DailyBonusElement>();
        cell->cashAmountText = &engine::AddWidget<engine::Text>(object, "Cash");
        cell->coinsAmountText = &engine::AddWidget<engine::Text>(object, "Coins");
        cell->cashImage = &engine::AddWidget<engine::Image>(object, "CashIcon");
        cell->coinImage = &engine::AddWidget<engine::Image>(object, "CoinIcon");
        cell->tickmarkImage = &engine::AddWidget<engine::Image>(object, "Tick");
    }
    // Reads the widget's own active flag, so a hidden parent would not count.
    static bool Shown(const engine::Component* widget) { return widget->gameObject().activeSelf(); }

    engine::Image* background = nullptr;
    DailyBonusElement* cell = nullptr;
};

// An amount shows only above zero: 0 hides the cash and -1 hides the coins, each together with its
// icon. The text is written even when hidden, which is why the cash still reads "0".
TEST_F(DailyBonusCellTest, ADayWithoutCashHidesTheCashAndShowsItsGems) {
    cell->SetWages(0, 25);
    EXPECT_FALSE(Shown(cell->cashAmountText.Get()));
    EXPECT_FALSE(Shown(cell->cashImage.Get()));
    EXPECT_TRUE(Shown(cell->coinsAmountText.Get()));
    EXPECT_TRUE(Shown(cell->coinImage.Get()));
    EXPECT_EQ(cell->coinsAmountText->text(), "25");
    EXPECT_EQ(cell->cashAmountText->text(), "0");

    cell->SetWages(300, -1);
    EXPECT_FALSE(Shown(cell->coinsAmountText.Get()));
    EXPECT_EQ(cell->cashAmountText->text(), "300");
}

// Wages of zero hide the cash and the background is switched off by hand, so SetClaimed has to
// bring both back. The claim state overrides what SetWages hid, which makes the order of the two
// calls matter.
TEST_F(DailyBonusCellTest, AnUnclaimableDayShowsItsCashOnTheUnclaimedBackground) {
    // Has no texture; the check below only needs the pointer to find out whether this sprite
    // reached the background.
    cell->unclaimedSprite = engine::Sprite::Create(nullptr, 0.5f, 0.5f, 100.0f, "unclaimed");
    cell->SetWages(0, 0);
    background->SetEnabled(false);
    cell->SetClaimed(DailyBonusElement::ClaimState::Unclaimable);
    EXPECT_EQ(cell->bonusState, DailyBonusElement::ClaimState::Unclaimable);
    EXPECT_TRUE(Shown(cell->cashAmountText.Get()));
    EXPECT_TRUE(Shown(cell->cashImage.Get()));
    EXPECT_FALSE(Shown(cell->tickmarkImage.Get()));
    EXPECT_TRUE(background->enabled());
    EXPECT_EQ(background->sprite(), cell->unclaimedSprite);
    EXPECT_EQ(background->type(), engine::Image::Type::Sliced);
}

// The first AnimationEnd uses up the callback, so a second end event without a new PlayAnimation
// finds nothing to call.
TEST_F(DailyBonusCellTest, TheClaimAnimationsEndCallsEachCallbackOnce) {
    int calls = 0;
    cell->PlayAnimation([&calls] { ++calls; });
    cell->AnimationEnd();
    cell->AnimationEnd();
    EXPECT_EQ(calls, 1);
}

}  // namespace
