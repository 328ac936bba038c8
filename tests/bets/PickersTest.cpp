// The weather-parameter pickers: the coasting model (release speed, slowing per fixed step, the
// stops at both ends and the settling rule), the values' texts, and a picker on the manual clock
// that is filled, dragged and let go.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bets/ui/PickerMotion.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "bets/ui/WeatherParameterScrollView.h"
#include "core/settings/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using skyvane::PickerMotion;
using ParameterType = skyvane::WeatherParameterScrollElement::ParameterType;

// A long list of elements 100 high: twenty of them, so that H - h is 1900.
PickerMotion LongList() {
    // These sizes put element i at rest at y = 100 * i, and the offset runs from 0 to 1900. The
    // expected indices below rest on that, so contentHeight has to stay elementHeight times
    // totalElements.
    PickerMotion motion;
    motion.elementHeight = 100.0f;
    motion.contentHeight = 2000.0f;
    motion.totalElements = 20;
    return motion;
}

// Each step moves the list at its current speed and then takes 140 off that speed. The eight
// speeds add up to 4080, and 4080 * 0.02 gives the 81.6.
TEST(PickerMotion, AFlingOfAThousandCoastsEightStepsOverEightyOnePointSixAndSettlesOnTheNext) {
    const PickerMotion motion = LongList();
    float y = 0.0f;
    float velocity = 1000.0f;
    std::vector<float> used;
    // Step writes the slowed speed back through its second argument. The loop ends because the
    // last 20, less 140, becomes exactly 0 instead of -120; a speed that crossed zero would send
    // the list back the other way.
    while (velocity != 0.0f) {
        used.push_back(velocity);
        y = motion.Step(y, velocity, 0.02f);
    }
    const std::vector<float> expected = {1000, 860, 720, 580, 440, 300, 160, 20};
    ASSERT_EQ(used.size(), expected.size());
    for (std::size_t i = 0; i < used.size(); ++i) {
        EXPECT_NEAR(used[i], expected[i], 1e-3) << i;
    }
    EXPECT_NEAR(y, 81.6f, 1e-3);
    EXPECT_EQ(motion.SettleIndex(y), 1);
}

// One threshold explains all the rows: from 25 past an element's resting place the next one is
// chosen. 124 is 24 past element 1 and stays there, while 126 goes on to 2. Coming back from
// element 2 at 200, the list has to retreat by more than 75 before 1 is chosen. SettleIndex is
// given no direction, so both cases come from the offset alone.
TEST(PickerMotion, ASlowDragSettlesAfterAQuarterForwardAndThreeQuartersBack) {
    const PickerMotion motion = LongList();
    struct Case {
        float y;
        int element;
    };
    for (const Case& c : {Case{124, 1}, Case{126, 2}, Case{25, 1}, Case{24, 0}, Case{150, 2},
                          Case{174, 2}, Case{176, 2}, Case{199, 2}, Case{0, 0}}) {
        EXPECT_EQ(motion.SettleIndex(c.y), c.element) << c.y;
    }
    // Half-way belongs to the later element.
    EXPECT_EQ(motion.IndexAt(150.0f), 2);
    // IndexAt changes over half-way and SettleIndex after a quarter: at 126 SettleIndex already
    // says 2, yet at 149 IndexAt still says 1. The two can't be swapped for each other.
    EXPECT_EQ(motion.IndexAt(149.0f), 1);
}

TEST(PickerMotion, ACoastStopsExactlyAtEitherEndAndSettlesOnTheEndElement) {
    const PickerMotion motion = LongList();
    float velocity = -3000.0f;
    // Unlimited, this step would end at 30 - 3000 * 0.02 = -30. Stopping has to clear the speed as
    // well as the offset, since a speed left over would keep the coast going against the end.
    float y = motion.Step(30.0f, velocity, 0.02f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(velocity, 0.0f);
    EXPECT_EQ(motion.SettleIndex(y), 0);

    velocity = 3000.0f;
    // Here 1870 + 60 would be 1930, cut back to 1900, which is where the last of the twenty
    // elements rests.
    y = motion.Step(1870.0f, velocity, 0.02f);
    EXPECT_EQ(y, 1900.0f);
    EXPECT_EQ(velocity, 0.0f);
    EXPECT_EQ(motion.SettleIndex(y), 19);
    // Past either end the index is the end's.
    EXPECT_EQ(motion.IndexAt(-5.0f), 0);
    // 1950 / 100 rounds to 20, one past the last element, so the index has to be limited as well
    // as the offset.
    EXPECT_EQ(motion.IndexAt(1950.0f), 19);
}

TEST(PickerMotion, TheReleaseSpeedIsTheWholeDragsAverageTimesTheDragFactor) {
    // 100 units in half a second, pauses included.
    EXPECT_FLOAT_EQ(skyvane::ReleaseVelocity(100.0f, 5'000'000, 0.8f), 160.0f);
    // The duration counts units of 100 nanoseconds, ten million to a second. This drag took one
    // second, so the speed is -50 * 0.8 = -40, and the sign keeps the direction of the drag.
    EXPECT_FLOAT_EQ(skyvane::ReleaseVelocity(-50.0f, 10'000'000, 0.8f), -40.0f);
}

// Distance over duration would divide by zero here, so a zero duration has to be answered with
// speed 0 before the division.
TEST(PickerMotion, AReleaseOfNoMeasuredDurationHasNoSpeed) {
    EXPECT_EQ(skyvane::ReleaseVelocity(120.0f, 0, 0.8f), 0.0f);
}

// --- The values' texts ---------------------------------------------------------------------------

TEST(PickerTexts, EachValueReadsAsItsCaseSays) {
    // The unit is handed in with its size markup already around it, and the expected texts contain
    // it unchanged.
    const std::string mps = "<size=10>m/s</size>";
    struct Case {
        ParameterType type;
        // A row gives either a single value or the two ends of a range. The temperature rows that
        // give neither, or both at once, read "N/A".
        std::optional<std::int32_t> value;
        std::optional<std::int32_t> low;
        std::optional<std::int32_t> high;
        bool beaufort;
        // An empty optional means that there is no text at all, as for Overcast, which is
        // different from the text "N/A".
        std::optional<std::string> text;
    };
    // A range puts its upper end on the first line, and equal ends shrink to one line. The wind
    // has special cases: -1 to 0 reads as a bare "0", an upper end of 1000 turns 12 into ">12",
    // and with the beaufort flag the lower end stands above the unit.
    const Case cases[] = {
        {ParameterType::WindSpeed, std::nullopt, 3, 5, false, "5 " + mps + "\n3 " + mps},
        {ParameterType::WindSpeed, std::nullopt, 0, 0, false, "0 " + mps},
        {ParameterType::WindSpeed, std::nullopt, -1, 0, false, "0"},
        {ParameterType::WindSpeed, std::nullopt, 12, 1000, false, ">12"},
        {ParameterType::WindSpeed, std::nullopt, 4, 5, true, "4\n" + mps},
        {ParameterType::WindSpeed, 7, std::nullopt, std::nullopt, false, "7 " + mps},
        {ParameterType::Temeprature, std::nullopt, 18, 22, false, "22°\n18°"},
        {ParameterType::Temeprature, std::nullopt, 18, 18, false, "18°"},
        {ParameterType::Temeprature, -4, std::nullopt, std::nullopt, false, "-4°"},
        {ParameterType::Temeprature, std::nullopt, std::nullopt, std::nullopt, false, "N/A"},
        {ParameterType::Temeprature, 3, 1, 5, false, "N/A"},
        {ParameterType::Overcast, 2, std::nullopt, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // The -99 stands for an absent number in the failure message alone; it takes no part in
        // the comparison.
        EXPECT_EQ(
            skyvane::WeatherParameterValueText(c.type, c.value, c.low, c.high, mps, c.beaufort),
            c.text)
            << skyvane::WeatherParameterScrollElement::TypeName(c.type) << " "
            << c.value.value_or(-99) << " " << c.low.value_or(-99) << " " << c.high.value_or(-99);
    }
}

TEST(PickerTexts, AnElementWritesItsWindUnitFromTheSettingsAndKilometresWithoutThem) {
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    engine::PlayerPrefs::SetStore(&store);
    engine::GameObject& object = engine::GameObject::Create("Element");
    auto& element = object.AddComponent<skyvane::WeatherParameterScrollElement>();
    auto& value = object.AddChild("Value").AddComponent<engine::Text>();
    auto& units = object.AddChild("Units").AddComponent<engine::Text>();
    element.m_textFieldValue = &value;
    element.m_textFieldUnits = &units;

    // No SettingsManager exists yet, so this call checks the km/h fallback. The component is added
    // further down for that reason.
    element.Setup(3, 5, ParameterType::WindSpeed, false, false);
    EXPECT_EQ(value.text(), "5 <size=10>km/h</size>\n3 <size=10>km/h</size>");
    EXPECT_EQ(units.text(), "<size=10>km/h</size>");

    engine::GameObject::Create("SettingsManager").AddComponent<skyvane::SettingsManager>();
    skyvane::SettingsManager::SetPreferenceWindSpeedUnits(
        skyvane::SettingsManager::WindSpeedUnits::MPS);
    // The ends are given in reverse order on purpose: Setup has to sort them, so that ValueMin is
    // 3 and ValueMax is 5. The same call picks up the unit that was just set.
    element.Setup(5, 3, ParameterType::WindSpeed, false, false);
    EXPECT_EQ(element.ValueMin(), 3);
    EXPECT_EQ(element.ValueMax(), 5);
    EXPECT_EQ(value.text(), "5 <size=10>m/s</size>\n3 <size=10>m/s</size>");
    element.Setup(20, ParameterType::Temeprature, false, false);
    EXPECT_EQ(value.text(), "20°");
    EXPECT_EQ(units.text(), "°C");
    // The store is a local of this test and is destroyed before the engine, so PlayerPrefs has to
    // let go of its pointer first. The checks above are all EXPECT, so a failed one still gets
    // here.
    engine::PlayerPrefs::SetStore(nullptr);
}

// --- A picker ------------------------------------------------------------------------------------

class PickerTest : public ::testing::Test {
protected:
    // The element's rect, its preferred height and the picker's elementHeight all take this value.
    // They have to agree, because the tests read an offset of n * kHeight as element n.
    static constexpr float kHeight = 100.0f;

    PickerTest() {
        engine::GameObject& object = engine::GameObject::Create("Picker");
        engine::GetRectTransform(object).SetSizeDelta(engine::Vector2(300.0f, 3.0f * kHeight));
        engine::RectTransform& content = engine::GetRectTransform(object.AddChild("Content"));
        // With the pivot on the top edge the content grows downwards when it is filled, and a
        // larger y brings later elements into view.
        content.SetPivot(engine::Vector2(0.5f, 1.0f));
        content.SetSizeDelta(engine::Vector2(300.0f, 0.0f));
        content.gameObject().AddComponent<engine::VerticalLayoutGroup>().SetChildControlHeight(
            false);
        content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        auto& scroll = object.AddComponent<engine::ScrollRect>();
        scroll.SetContent(&content);
        scroll.horizontal = false;
        // The ScrollRect neither holds the content at its ends nor carries it on after a release,
        // so what moves the list once it is let go is the picker's own coast.
        scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll.inertia = false;
        picker = &object.AddComponent<skyvane::WeatherParameterScrollView>();
        picker->contents = &content;
        picker->elementHeight = kHeight;
        picker->type = ParameterType::Temeprature;
        picker->elementTemplate = engine::Template("Element", []() -> engine::GameObject& {
            engine::GameObject& element = engine::GameObject::Create("Element");
            engine::GetRectTransform(element).SetSizeDelta(engine::Vector2(300.0f, kHeight));
            element.AddComponent<engine::LayoutElement>().SetPreferredHeight(kHeight);
            element.AddComponent<skyvane::WeatherParameterScrollElement>();
            return element;
        });
        m_subscription = picker->OnTriggerOddsUpdate.Subscribe([this] { ++oddsUpdates; });
        engine.Step();
    }

    // Ten ranges of five degrees, highest first: (45, 50) down to (0, 5).
    void Fill(int predicted) {
        // The rows run downwards, so row i starts at 45 - 5 * i. A forecast of 22 lies in (20,
        // 25), which is row 5.
        std::vector<skyvane::WeatherParameterScrollView::Row> rows;
        for (int low = 45; low >= 0; low -= 5) {
            rows.push_back({low, low + 5});
        }
        picker->Setup(rows, predicted, true);
    }
    float Offset() const { return picker->contents->anchoredPosition().y; }
    void MoveContentTo(float y) { picker->contents->SetAnchoredPosition(engine::Vector2(0.0f, y)); }
    // A drag that moves the list from where it is by dy over the seconds, then lets go.
    void Drag(float dy, double seconds) {
        // The pointer data stays empty: the picker has to work out the drag from the content's
        // offset and the clock. The clock therefore moves on between press and release, and the
        // content is moved before OnEndDrag reads it.
        engine::PointerEventData data;
        picker->OnBeginDrag(data);
        engine.Step(seconds);
        MoveContentTo(Offset() + dy);
        picker->OnEndDrag(data);
    }
    int Active() const {
        skyvane::WeatherParameterScrollElement* active = picker->ActiveParameterElement();
        // The rows start at 0 or higher, so -1 can't be mistaken for one of them.
        return active != nullptr ? active->ValueMin().value_or(-1) : -1;
    }

    engine::Engine engine;
    skyvane::WeatherParameterScrollView* picker = nullptr;
    int oddsUpdates = 0;

private:
    // Declared last and so destroyed first, before the counter that its handler writes to through
    // the captured this.
    engine::Subscription m_subscription;
};

TEST_F(PickerTest, FillingStartsOnTheForecastsRangeWithoutAnOddsUpdate) {
    Fill(22);
    EXPECT_EQ(picker->TotalElements(), 10);
    EXPECT_EQ(Active(), 20);
    EXPECT_EQ(Offset(), 5.0f * kHeight);
    EXPECT_EQ(oddsUpdates, 0);
}

TEST_F(PickerTest, AForecastThatNoRangeHoldsLeavesTheListWithoutAChoice) {
    // The capture has to exist before Fill, since the message is logged during the filling.
    engine::LogCapture log;
    Fill(99);
    EXPECT_EQ(picker->ActiveElement(), nullptr);
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text,
              "Could not set element with value 99 to middle! Did not find the element in Picker");
}

TEST_F(PickerTest, AFlingCoastsOnTheFixedStepsSnapsAndAsksForOddsOnce) {
    Fill(47);
    ASSERT_EQ(Active(), 45);
    // 250 units in a quarter second: released at 800 a second.
    Drag(250.0f, 0.25);
    EXPECT_FLOAT_EQ(picker->Velocity(), 800.0f);
    EXPECT_TRUE(picker->IsSliding());
    // The coast needs six steps: 800, 660, 520, 380, 240 and 100 add up to 2700, and 2700 * 0.02
    // is 54. The other steps of this second show that a settled picker doesn't ask again.
    engine.StepSeconds(1.0, 0.02);
    EXPECT_FALSE(picker->IsSliding());
    // 250 dragged plus the coast of 800 slowing by 140 a step (54) rests at 304: element 3.
    EXPECT_EQ(Offset(), 3.0f * kHeight);
    EXPECT_EQ(Active(), 30);
    EXPECT_EQ(oddsUpdates, 1);
}

// The release speed is 12 / 0.5 * 0.8 = 19.2, which adds 0.384 in a single step. 12.384 is below
// the quarter at 25, so the list returns to 0, and the odds are asked for although the choice
// stayed the same.
TEST_F(PickerTest, ASettledDragOntoTheActiveElementAsksForOddsAgain) {
    Fill(47);
    // A small push down that falls back onto the first element.
    Drag(12.0f, 0.5);
    engine.StepSeconds(0.5, 0.02);
    EXPECT_EQ(Offset(), 0.0f);
    EXPECT_EQ(Active(), 45);
    EXPECT_EQ(oddsUpdates, 1);
}

// The clock stands still between press and release, so the speed is 0 and no coast starts. Without
// a coast nothing settles: the list stays at 60 and isn't snapped to 100.
TEST_F(PickerTest, AReleaseInTheTickOfItsPressNeitherCoastsNorAsks) {
    Fill(47);
    Drag(60.0f, 0.0);
    EXPECT_EQ(picker->Velocity(), 0.0f);
    engine.StepSeconds(0.5, 0.02);
    EXPECT_EQ(Offset(), 60.0f);
    EXPECT_EQ(oddsUpdates, 0);
}

// No frame runs between the two fills, so elements of the first could still be counted in the
// second. The height has to be that of ten rows and not of twenty.
TEST_F(PickerTest, AResetEmptiesTheListAndARefillInTheSameFrameCountsOnlyTheNewElements) {
    Fill(47);
    Fill(12);
    EXPECT_EQ(picker->TotalElements(), 10);
    EXPECT_EQ(picker->contents->rect().height, 10.0f * kHeight);
    EXPECT_EQ(Active(), 10);
    picker->Reset();
    EXPECT_EQ(picker->ActiveElement(), nullptr);
    // The active element is gone as soon as Reset returns; the children are counted after a
    // further frame.
    engine.Step();
    EXPECT_EQ(picker->contents->gameObject().childCount(), 0u);
}

}  // namespace
