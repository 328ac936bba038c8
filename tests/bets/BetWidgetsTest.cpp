// The small widgets of placing a bet: the stake slider's bounds, steps and win rounding against
// the held profile, the bet button's looks, the item glows, the scene-bound stake stepper with its
// held buttons on the manual clock, and the rollers: their centre element, what each copies into
// its cursor, and the temperature roller's distances to its neighbours.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/ProfileManagerFixture.h"
#include "bets/ui/BetSliderController.h"
#include "bets/ui/BetWagerController.h"
#include "bets/ui/ParameterRollers.h"
#include "bets/ui/PlaceBetButton.h"
#include "bets/ui/PlaceBetGlows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// --- The stake slider ----------------------------------------------------------------------------

class StakeSliderTest : public account_testing::ProfileManagerTest {
protected:
    // A player with this cash whose current wager level allows maxWager (none: no current level).
    void Player(long long cash, std::optional<long long> maxWager) {
        // Call this before SliderValueReset, whose bounds come from the held profile. Calling it
        // again with other numbers changes the player for the next reset, which is how one test
        // runs through several players.
        skyvane::UserProfilePtr profile = Hold("player");
        // The wager-limit read that holding starts answers first, so that the details set here
        // stay.
        engine.StepFrames(3);
        profile->Cash = cash;
        auto details = std::make_shared<skyvane::WagerLimitDetails>();
        // Without a limit the details object is still set on the profile and only its CurrentLevel
        // stays empty. That is the case in which the slider has a limit object but no number to
        // read from it.
        if (maxWager) {
            details->CurrentLevel.emplace();
            details->CurrentLevel->MaxWager = *maxWager;
        }
        profile->SetWagerLimit(details);
    }
    skyvane::BetSliderController& Slider() {
        // Built at the first call and reused after it, so a test keeps one widget with its state
        // from one step to the next. A test that needs a fresh maximum has to call
        // SliderValueReset itself.
        if (m_stake == nullptr) {
            GameObject& object = GameObject::Create("StakeSlider");
            engine::GetRectTransform(object);
            auto& slider = object.AddComponent<engine::Slider>();
            slider.SetWholeNumbers(true);
            m_stake = &object.AddComponent<skyvane::BetSliderController>();
            // One label goes into each list. The readers below look at index 0, so they depend on
            // this loop having run.
            for (auto* labels : {&m_stake->wagerText, &m_stake->winText, &m_stake->oddsText}) {
                labels->emplace_back(&object.AddChild("Label").AddComponent<engine::Text>());
            }
            // Passes the slider's own moves on to the controller: first the raw value, then the
            // rounding down to the step. The check that SetValue(57) ends at 50 goes through this
            // listener.
            slider.onValueChanged.AddListener(object, [this](float value) {
                m_stake->ValueChanged(value);
                m_stake->SetSliderValueRoundedDownToStepMultiplied(value);
            });
        }
        return *m_stake;
    }
    // This reader and the three after it go through Slider(), so whichever comes first in a test
    // builds the widget.
    float Value() { return Slider().slider()->value(); }
    std::string Wager() { return Slider().wagerText[0]->text(); }
    std::string Win() { return Slider().winText[0]->text(); }
    std::string Odds() { return Slider().oddsText[0]->text(); }

private:
    // Null until the first Slider() call. The component belongs to its game object, so the fixture
    // does not delete it.
    skyvane::BetSliderController* m_stake = nullptr;
};

TEST_F(StakeSliderTest, TheHighestStakeIsTheCashInStepsBelowTheLimitAndTheLimitAboveIt) {
    struct Case {
        long long cash;
        long long limit;
        float maximum;
        float value;
    };
    // The maximum is the smaller of limit and cash, with the cash cut to whole tens: 1234 gives
    // 1230, and 100000 is held to the limit of 5000. After a reset the stake is 10, the smallest
    // one, unless the maximum is below it: a cash of 7 is cut to 0, and the stake is then 0 as
    // well. A cash of exactly 10 is just enough.
    for (const Case& c : {Case{1234, 5000, 1230, 10}, Case{100000, 5000, 5000, 10},
                          Case{7, 5000, 0, 0}, Case{10, 5000, 10, 10}}) {
        // The same slider serves the four cases, so a reset also has to replace the bounds of the
        // player before: the maximum falls from 5000 to 0 and then rises to 10.
        Player(c.cash, c.limit);
        Slider().SliderValueReset();
        EXPECT_EQ(Slider().slider()->maxValue(), c.maximum) << c.cash;
        EXPECT_EQ(Value(), c.value) << c.cash;
        // The stake and the win read 0 until the odds come.
        EXPECT_EQ(Wager(), "<sprite=0>0") << c.cash;
        EXPECT_EQ(Win(), "<sprite=0>0") << c.cash;
    }
}

TEST_F(StakeSliderTest, AWagerLimitWithoutItsCurrentLevelKeepsTheLastMaximum) {
    // The cash is far above 1000, so it cannot be what sets the maximum. No reset with a limit ran
    // before in this test, so the 1000 expected below is the value the controller started with.
    Player(100000, std::nullopt);
    Slider().SliderValueReset();
    EXPECT_EQ(Slider().maximalBetValue, 1000);
    EXPECT_EQ(Slider().slider()->maxValue(), 1000.0f);
}

TEST_F(StakeSliderTest, TheWinIsTheOddsTimesTheStakeRoundedHalfToEven) {
    Player(100000, 5000);
    Slider().SliderValueReset();
    struct Case {
        float odds;
        float stake;
        const char* win;
        const char* odd;
    };
    // The first two cases are exact ties, since 1.25 and 1.75 have exact float values: 12.5 goes
    // down to 12 and 17.5 goes up to 18. Rounding half up would give 13 for the first, and cutting
    // off the fraction would give 17 for the second, so the pair pins the rule. The last case, 2.3
    // x 1230 = 2829, also covers the thousands separator.
    for (const Case& c :
         {Case{1.25f, 10, "<sprite=0>12", "x 1.25"}, Case{1.75f, 10, "<sprite=0>18", "x 1.75"},
          Case{1.5f, 30, "<sprite=0>45", "x 1.50"},
          Case{2.3f, 1230, "<sprite=0>2,829", "x 2.30"}}) {
        // The stake goes in while the odds of the previous case still hold, so the win read below
        // is right only if SetOdds works it out again. In the second case it moves from 12 to 18
        // with the stake unchanged at 10.
        Slider().SetSliderValue(c.stake);
        Slider().SetOdds(c.odds);
        EXPECT_EQ(Win(), c.win) << c.odds << " " << c.stake;
        EXPECT_EQ(Odds(), c.odd) << c.odds;
    }
    // The stake of the last case is still set. The label groups the digits, while wagerValue holds
    // the plain number.
    EXPECT_EQ(Wager(), "<sprite=0>1,230");
    EXPECT_EQ(Slider().wagerValue, 1230);
}

TEST_F(StakeSliderTest, TheButtonsStepByTenAndRefuseAStakeUnderTheMinimum) {
    // The cash is below the limit here, so the top of the slider is 1000.
    Player(1000, 5000);
    Slider().SliderValueReset();
    Slider().SetSliderValue(40);
    Slider().Btn_MinusOnClick();
    EXPECT_EQ(Value(), 30.0f);
    // One step down from the smallest stake would be 0, so the button leaves the stake at 10.
    Slider().SetSliderValue(10);
    Slider().Btn_MinusOnClick();
    EXPECT_EQ(Value(), 10.0f);
    Slider().Btn_PlusOnClick();
    EXPECT_EQ(Value(), 20.0f);
    // 995 is not a whole step and is cut to 990. The next step then lands exactly on the maximum
    // of 1000, and the one after it has nowhere to go.
    Slider().SetSliderValue(995);
    EXPECT_EQ(Value(), 990.0f);
    Slider().Btn_PlusOnClick();
    EXPECT_EQ(Value(), 1000.0f);
    Slider().Btn_PlusOnClick();
    EXPECT_EQ(Value(), 1000.0f);
    // The slider's own moves round down to the step.
    Slider().slider()->SetValue(57.0f);
    EXPECT_EQ(Value(), 50.0f);
    // 9 rounds down to 0, which is under the smallest stake, so the slider keeps its 50 instead of
    // dropping to 0.
    Slider().SetSliderValueRoundedDownToStepMultiplied(9.0f);
    EXPECT_EQ(Value(), 50.0f);
}

TEST_F(StakeSliderTest, AtTheMaximumTheMoreButtonGivesWayToTheUpgrade) {
    // The limit is below the cash, so the 500 at which the buttons swap comes from the wager
    // limit, the bound that an upgrade can raise.
    Player(1000, 500);
    skyvane::BetSliderController& stake = Slider();
    GameObject& more = GameObject::Create("More");
    GameObject& upgrade = GameObject::Create("Upgrade");
    // The buttons are given before the reset so that the first two checks see what it leaves at a
    // stake of 10. The other slider tests leave both fields unset, so the controller has to work
    // without them.
    stake.btnMoreWager = &more.AddComponent<engine::Button>();
    stake.btnGoToWagerLimitUpgrade = &upgrade.AddComponent<engine::Button>();
    stake.SliderValueReset();
    EXPECT_TRUE(more.activeSelf());
    EXPECT_FALSE(upgrade.activeSelf());
    stake.SetSliderValue(500);
    EXPECT_FALSE(more.activeSelf());
    EXPECT_TRUE(upgrade.activeSelf());
    // A single step, from 500 to 490, is enough to bring the more button back.
    stake.Btn_MinusOnClick();
    EXPECT_TRUE(more.activeSelf());
    EXPECT_FALSE(upgrade.activeSelf());
}

TEST_F(StakeSliderTest, TheItemFactorChangesTheOddsShownAndKeepsTheStakeAndTheWin) {
    Player(1000, 5000);
    Slider().SliderValueReset();
    Slider().SetSliderValue(100);
    Slider().SetOdds(1.8f);
    // The factor reaches the odds label alone: 1.8 x 2 shows as 3.60, while the win stays 1.8 x
    // 100 = 180 and not 360.
    Slider().SetMultiplierAndUpdateBetValues(2.0f);
    EXPECT_EQ(Odds(), "x 3.60");
    EXPECT_EQ(Win(), "<sprite=0>180");
    EXPECT_EQ(Wager(), "<sprite=0>100");
}

TEST_F(StakeSliderTest, WithoutTheSmallestStakeInCashNoStakeIsTaken) {
    // A cash of 9 is one short of the smallest stake. Cut to whole tens it makes a maximum of 0,
    // so the stake of 10 asked for below still ends at 0.
    Player(9, 5000);
    Slider().SliderValueReset();
    EXPECT_FALSE(Slider().IsBettingPossible());
    Slider().SetSliderValue(10);
    EXPECT_EQ(Value(), 0.0f);
}

// --- The bet button ------------------------------------------------------------------------------

TEST(PlaceBetButtonTest, EachStateShowsItsOwnLookAndOnlyTheActiveOneCanBePressed) {
    engine::Engine engine;
    GameObject& object = GameObject::Create("Bet");
    auto& button = object.AddComponent<engine::Button>();
    auto& bet = object.AddComponent<skyvane::PlaceBetButton>();
    // The looks stand in the same order as the states below, so look i belongs to state i. The
    // nested loops compare the two indices and would fail if one list were reordered alone.
    GameObject* looks[] = {&object.AddChild("Active"), &object.AddChild("Inactive"),
                           &object.AddChild("NotEnoughCash")};
    bet.buttonActiveContent = looks[0];
    bet.buttonInactiveContent = looks[1];
    bet.buttonNotEnoughCashContent = looks[2];
    using State = skyvane::PlaceBetButton::ButtonState;
    const State states[] = {State::Active, State::Inactive, State::NotEnoughCash};
    for (int shown = 0; shown < 3; ++shown) {
        bet.IsActive(states[shown]);
        for (int look = 0; look < 3; ++look) {
            EXPECT_EQ(looks[look]->activeSelf(), look == shown) << shown << " " << look;
        }
        // Index 0 is State::Active, the one state in which the button takes a press.
        EXPECT_EQ(button.IsInteractable(), shown == 0) << shown;
    }
    // A button out of view keeps its look.
    object.SetActive(false);
    bet.IsActive(State::Active);
    // The loop ended on NotEnoughCash, so that look has to remain. activeSelf reads the object's
    // own flag, which the switched-off parent does not change, so the looks can still be told
    // apart here.
    EXPECT_TRUE(looks[2]->activeSelf());
    EXPECT_FALSE(looks[0]->activeSelf());
}

// --- The glows -----------------------------------------------------------------------------------

class GlowsTest : public ::testing::Test {
protected:
    GlowsTest() {
        GameObject& object = GameObject::Create("Glows");
        glows = &object.AddComponent<skyvane::PlaceBetGlows>();
        // Each field gets an object of its own, so a glow switched through the wrong field shows
        // up as a wrong place in the Shown() list.
        for (auto* field :
             {&glows->flashMiddle, &glows->flashMain, &glows->umbrelGlow, &glows->thermoGlow,
              &glows->windGlow, &glows->normalCash, &glows->flashyGoldCash, &glows->normalReward,
              &glows->flashyGoldReward, &glows->normalTime, &glows->flashyGoldTime}) {
            *field = &object.AddChild("Piece");
        }
        odds = &object.AddChild("Odds").AddComponent<engine::Image>();
        glows->oddsImages.emplace_back(odds);
        flash = &object.AddChild("Flash");
        glows->flashesForOdds.emplace_back(flash);
        // The two backgrounds differ by name, which is how the test tells which one the odds image
        // carries.
        glows->normalOddsBackground = Sprite("normal");
        glows->goldOddsBackground = Sprite("gold");
    }
    static engine::SpritePtr Sprite(const std::string& name) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2));
        sprite->name = name;
        return sprite;
    }
    // The shown pieces, in the fields' order.
    std::vector<bool> Shown() const {
        // The order has to match the rows of the test's table. flashMain is left out of the list
        // and is checked on its own.
        std::vector<bool> shown;
        for (const auto* field :
             {&glows->flashMiddle, &glows->umbrelGlow, &glows->thermoGlow, &glows->windGlow,
              &glows->normalCash, &glows->flashyGoldCash, &glows->normalReward,
              &glows->flashyGoldReward, &glows->normalTime, &glows->flashyGoldTime}) {
            shown.push_back((*field)->activeSelf());
        }
        return shown;
    }

    // As a member the engine exists before the constructor body runs, which already creates game
    // objects.
    engine::Engine engine;
    skyvane::PlaceBetGlows* glows = nullptr;
    engine::Image* odds = nullptr;
    GameObject* flash = nullptr;
};

TEST_F(GlowsTest, EachItemLightsItsOwnPartOfTheBet) {
    // flashMiddle, umbrella, thermometer, windmill, cash, gold cash, reward, gold reward, time,
    // gold time.
    struct Case {
        const char* item;
        std::vector<bool> shown;
        bool goldOdds;
    };
    // In each row the cash, reward and time pairs show exactly one of their normal and gold
    // pieces. The umbrella, thermometer and windmill light their own glow and no middle flash. The
    // upper-case row needs the name to match whatever its case; otherwise it would end like
    // item_unknown, with the three normal pieces and nothing lit.
    const Case cases[] = {
        {"item_pocket_watch", {1, 0, 0, 0, 1, 0, 1, 0, 0, 1}, false},
        {"item_lifebelt", {1, 0, 0, 0, 0, 1, 1, 0, 1, 0}, false},
        {"ITEM_LUCKY_STAR", {1, 0, 0, 0, 1, 0, 0, 1, 1, 0}, true},
        {"item_thermometer", {0, 0, 1, 0, 1, 0, 1, 0, 1, 0}, false},
        {"item_umbrella", {0, 1, 0, 0, 1, 0, 1, 0, 1, 0}, false},
        {"item_windmill", {0, 0, 0, 1, 1, 0, 1, 0, 1, 0}, false},
        {"item_unknown", {0, 0, 0, 0, 1, 0, 1, 0, 1, 0}, false},
    };
    for (const Case& c : cases) {
        // The lucky star first, so that every item has to switch off what it left.
        glows->ActivateGlowsForItem("item_lucky_star");
        glows->ActivateGlowsForItem(c.item);
        EXPECT_EQ(Shown(), c.shown) << c.item;
        EXPECT_EQ(odds->sprite()->name, c.goldOdds ? "gold" : "normal") << c.item;
        EXPECT_EQ(flash->activeSelf(), c.goldOdds) << c.item;
        // None of these items lights the main flash, not even those that light the middle one.
        EXPECT_FALSE(glows->flashMain->activeSelf()) << c.item;
    }
}

// --- The stake stepper ---------------------------------------------------------------------------

class StepperTest : public ::testing::Test {
protected:
    StepperTest() {
        GameObject& object = GameObject::Create("Stepper");
        stepper = &object.AddComponent<skyvane::BetWagerController>();
        stepper->wagerText = &object.AddChild("Wager").AddComponent<engine::Text>();
        stepper->winText = &object.AddChild("Win").AddComponent<engine::Text>();
        stepper->increaseWagerBtn = &object.AddChild("More").AddComponent<engine::Button>();
        stepper->decreaseWagerBtn = &object.AddChild("Less").AddComponent<engine::Button>();
    }
    engine::Engine engine;
    skyvane::BetWagerController* stepper = nullptr;
};

TEST_F(StepperTest, TheStakeStaysAtAHundredOrMoreAndWithinTheCash) {
    // The stake moves by 100, so from 500 the next step would be 600, more than the cash of 550.
    // That is why the more button is expected to be off although 50 is left.
    stepper->Setup(550.0f);
    stepper->SetCurrentWager(500.0f);
    stepper->UpdateOdds(0.0f);
    EXPECT_FALSE(stepper->increaseWagerBtn->IsInteractable());
    stepper->SetCurrentWager(600.0f);
    // A stake above the cash does not become the cash: the result is 500, not 550.
    EXPECT_EQ(stepper->CurrentWager(), 500.0f);
    stepper->SetCurrentWager(40.0f);
    EXPECT_EQ(stepper->CurrentWager(), 100.0f);

    // Negative cash counts as 0. The minimum still wins over the cash, so the stake reads 100 with
    // nothing to pay it from.
    stepper->Setup(-20.0f);
    EXPECT_EQ(stepper->PlayerCash(), 0.0f);
    EXPECT_EQ(stepper->CurrentWager(), 100.0f);
    EXPECT_FALSE(stepper->decreaseWagerBtn->IsInteractable());
}

TEST_F(StepperTest, TheTextsShowTheStakeAndTheRoundedWin) {
    stepper->Setup(10000.0f);
    stepper->SetCurrentWager(300.0f);
    stepper->UpdateOdds(1.5f);
    EXPECT_EQ(stepper->CurrentWin(), 450.0f);
    EXPECT_EQ(stepper->wagerText->text(), "$300");
    EXPECT_EQ(stepper->winText->text(), "UP TO $450 PRIZE");
    // 250 x 1.25 = 312.5 goes to the even 312.
    stepper->UpdateOdds(1.25f);
    // The odds are already 1.25 here, so setting the stake has to renew the win by itself. The
    // stake of 250 is kept as given: the buttons move by 100, but a stake set directly need not be
    // a multiple of it.
    stepper->SetCurrentWager(250.0f);
    EXPECT_EQ(stepper->CurrentWin(), 312.0f);
}

TEST_F(StepperTest, AHeldButtonStepsAtOnceThenAfterThreeQuartersOfASecondEveryTenth) {
    stepper->Setup(10000.0f);
    engine.Step();
    // The stake starts at 100. The press adds one step at once, and the repeats follow at 0.75 s,
    // 0.85 s, 0.95 s and so on, counted from the press.
    stepper->IncreaseWager_Down();
    EXPECT_EQ(stepper->CurrentWager(), 200.0f);
    engine.StepSeconds(0.7, 0.05);
    EXPECT_EQ(stepper->CurrentWager(), 200.0f);
    // Now 0.8 s after the press: past the first repeat at 0.75 s and before the second at 0.85 s,
    // so exactly one step is added.
    engine.StepSeconds(0.1, 0.05);
    EXPECT_EQ(stepper->CurrentWager(), 300.0f);
    // This runs to 1.1 s and takes in the repeats at 0.85, 0.95 and 1.05 s, three steps from 300
    // to 600.
    engine.StepSeconds(0.3, 0.05);
    EXPECT_EQ(stepper->CurrentWager(), 600.0f);
    // Ends the repeating. Without this call the held button would go on stepping through the next
    // second.
    stepper->WagerButtonsStop();
    engine.StepSeconds(1.0, 0.05);
    EXPECT_EQ(stepper->CurrentWager(), 600.0f);

    stepper->DecreaseWager_Down();
    EXPECT_EQ(stepper->CurrentWager(), 500.0f);
    // Four repeats, the last at 1.05 s, bring 500 down to 100. The rest of the two seconds shows
    // that a button still held does not go below the minimum.
    engine.StepSeconds(2.0, 0.05);
    EXPECT_EQ(stepper->CurrentWager(), 100.0f);
    stepper->WagerButtonsStop();
}

TEST_F(StepperTest, AButtonThatCannotBePressedDoesNotStep) {
    stepper->Setup(150.0f);
    // The handlers are called directly, not through a click, so they have to refuse by themselves.
    // A step up would make 200 with a cash of 150, and a step down would go under 100.
    stepper->IncreaseWager_Down();
    EXPECT_EQ(stepper->CurrentWager(), 100.0f);
    stepper->DecreaseWager_Down();
    EXPECT_EQ(stepper->CurrentWager(), 100.0f);
}

// --- The rollers ---------------------------------------------------------------------------------

using ParameterType = skyvane::WeatherParameterScrollElement::ParameterType;

// A roller over five elements that the set-up fills, 100 apart and element i at the local height
// -100 i, set up as a scene sets it: before it wakes and takes the content's elements.
template <typename Roller, typename Element>
Roller& RollerOver(engine::RectTransform*& content, Element*& cursor,
                   const std::function<void(Element&, int)>& setup) {
    GameObject& object = GameObject::Create("Roller");
    content = &engine::GetRectTransform(object.AddChild("Content"));
    for (int i = 0; i < 5; ++i) {
        GameObject& child = content->gameObject().AddChild("Element " + std::to_string(i));
        engine::GetRectTransform(child).SetLocalPosition(
            engine::Vector3(0.0f, -100.0f * static_cast<float>(i), 0.0f));
        setup(child.AddComponent<Element>(), i);
    }
    // The cursor stands outside the content, so it is not among the elements the roller takes from
    // there.
    cursor = &GameObject::Create("Cursor").AddComponent<Element>();
    // Switched off first, because a component added to an active object wakes at once, and here it
    // would find neither content nor cursor. Switching the object on again after the fields are
    // filled lets it wake with them.
    object.SetActive(false);
    auto& roller = object.AddComponent<Roller>();
    // Has to equal the spacing used in the loop above, since the roller turns the content's offset
    // into an element index by this height.
    roller.elementHeight = 100.0f;
    roller.contentTransform = content;
    roller.cursorElement = cursor;
    object.SetActive(true);
    return roller;
}

class RollersTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::RectTransform* content = nullptr;
    skyvane::WeatherParameterScrollElement* cursor = nullptr;
};

TEST_F(RollersTest, TheCentreIsRoundedHalfToEvenAndAnOffsetOutsideKeepsTheLastCentre) {
    auto& roller = RollerOver<skyvane::RollerWindspeed, skyvane::WeatherParameterScrollElement>(
        content, cursor, [](skyvane::WeatherParameterScrollElement& element, int i) {
            element.Setup(i * 10, i * 10 + 5, ParameterType::WindSpeed, false, false);
        });
    engine.StepFrames(2);
    struct Case {
        float y;
        int centre;
    };
    // The ties at 50, 150 and 250 go to elements 1, 1 and 3. That is half to even when the
    // elements are counted from one: 1.5 goes to 2, 2.5 to 2 and 3.5 to 4, which are indices 1, 1
    // and 3. An offset of 900 lies past the fifth element, so the centre stays at the 3 of the
    // case before it, and the last two cases must keep their order.
    for (const Case& c : {Case{0, 0}, Case{50, 1}, Case{150, 1}, Case{250, 3}, Case{900, 3}}) {
        content->SetAnchoredPosition(engine::Vector2(0.0f, c.y));
        roller.GetCurrentElement();
        ASSERT_NE(roller.CenterElement(), nullptr);
        EXPECT_EQ(roller.CenterElement()->gameObject().name, "Element " + std::to_string(c.centre))
            << c.y;
        // The cursor takes over the whole range of the centre element, for example 30 to 35 for
        // element 3.
        EXPECT_EQ(cursor->ValueMin(), c.centre * 10) << c.y;
        EXPECT_EQ(cursor->ValueMax(), c.centre * 10 + 5) << c.y;
        EXPECT_EQ(cursor->Type(), ParameterType::WindSpeed) << c.y;
    }
}

TEST_F(RollersTest, TheTemperatureAndSkyRollersCopyTheCentresSingleValueFromTheirStart) {
    RollerOver<skyvane::RollerTemperature, skyvane::WeatherParameterScrollElement>(
        content, cursor, [](skyvane::WeatherParameterScrollElement& element, int i) {
            element.Setup(20 + i, ParameterType::Temeprature, true, false);
        });
    // Set before the first frame, so the centre taken at the start is already element 2, with the
    // value 20 + 2 = 22. No call to GetCurrentElement is made in this test.
    content->SetAnchoredPosition(engine::Vector2(0.0f, 200.0f));
    // The sky roller has another element type and its own content, so it cannot share the
    // fixture's pointers, which still serve the temperature checks below.
    skyvane::OvercastParameterScrollElement* sky = nullptr;
    engine::RectTransform* skyContent = nullptr;
    RollerOver<skyvane::RollerOvercast, skyvane::OvercastParameterScrollElement>(
        skyContent, sky, [](skyvane::OvercastParameterScrollElement& element, int i) {
            element.Setup(i, ParameterType::Overcast, false, false);
        });
    skyContent->SetAnchoredPosition(engine::Vector2(0.0f, 100.0f));
    // Each roller takes its centre when it starts.
    engine.StepFrames(2);
    EXPECT_EQ(cursor->Value(), 22);
    // The elements were set up with a single value, so the cursor must have no lower bound, unlike
    // the wind cursor with its range.
    EXPECT_FALSE(cursor->ValueMin().has_value());
    EXPECT_EQ(cursor->Type(), ParameterType::Temeprature);
    EXPECT_EQ(sky->Value(), 1);
    EXPECT_EQ(sky->Type(), ParameterType::Overcast);
}

TEST_F(RollersTest, TheTemperatureRollerMeasuresToTheElementsBelowAndAboveTheMiddle) {
    auto& roller = RollerOver<skyvane::RollerTemperature, skyvane::WeatherParameterScrollElement>(
        content, cursor, [](skyvane::WeatherParameterScrollElement& element, int i) {
            element.Setup(i, ParameterType::Temeprature, false, false);
        });
    engine.StepFrames(2);
    // At 130 the lower element is 2 (ceil 1.3), the higher 1 (floor 1.3).
    content->SetAnchoredPosition(engine::Vector2(0.0f, 130.0f));
    // Element i lies at -100 i, so element 2 counts as 200, less the offset of 130 and one element
    // height: -30. The result is signed, and a caller has to expect a negative distance.
    EXPECT_FLOAT_EQ(roller.GetDistanceToLowerElement(), 200.0f - 130.0f - 100.0f);
    // Here the offset and the height are added to element 1's 100, which makes 330. The two
    // distances are not mirror images of each other.
    EXPECT_FLOAT_EQ(roller.GetDistanceToHigherElement(), 100.0f + 130.0f + 100.0f);
    content->SetAnchoredPosition(engine::Vector2(0.0f, 300.0f));
    // Exactly on an element, ceil and floor both give 3, so the two methods measure to the same
    // element and return -100 and 700.
    EXPECT_FLOAT_EQ(roller.GetDistanceToLowerElement(), 300.0f - 300.0f - 100.0f);
    EXPECT_FLOAT_EQ(roller.GetDistanceToHigherElement(), 300.0f + 300.0f + 100.0f);
}

}  // namespace
