// One daily-bonus roller frame by frame on the manual clock, and the day names of the bonus
// calendar.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engagement/dailybonus/ui/DailyBonusCurrencyElement.h"
#include "engagement/dailybonus/ui/DailyBonusElement.h"
#include "engagement/dailybonus/ui/DailyBonusRoller.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using skyvane::DailyBonusElement;
using skyvane::DailyBonusRoller;
using DayName = DailyBonusElement::DailyBonusName;

// Every call creates a new sprite on a new texture. Symbols() tells the cells apart by sprite
// pointer, so sharing one sprite between symbols would break it.
engine::SpritePtr Symbol() {
    return engine::Sprite::Create(std::make_shared<engine::Texture>(4, 4));
}

// The factory runs once for each cell the roller creates. The height of 100 becomes the roller's
// spacing, and the image has to be wired because the symbols are shown through it.
engine::Template Cell() {
    return engine::Template("Cell", []() -> engine::GameObject& {
        engine::GameObject& cell = engine::GameObject::Create("Cell");
        engine::GetRectTransform(cell).SetSizeDelta({300.0f, 100.0f});
        cell.AddComponent<skyvane::DailyBonusCurrencyElement>().image =
            &engine::AddWidget<engine::Image>(cell, "Image");
        return cell;
    });
}

class DailyBonusRollerTest : public ::testing::Test {
protected:
    // A roller three cells of 100 units high, set up as its object first shows.
    DailyBonusRoller& Make(int symbols, bool withTemplate = true) {
        engine::GameObject& object = engine::GameObject::Create("Roller");
        // The strip is built when the object becomes active, from the symbols and the template.
        // Adding the component to an active object would wake it with both still empty.
        object.SetActive(false);
        engine::GetRectTransform(object).SetSizeDelta({300.0f, 300.0f});
        auto& roller = object.AddComponent<DailyBonusRoller>();
        for (int i = 0; i < symbols; ++i) {
            roller.spritesToSet.push_back(Symbol());
        }
        if (withTemplate) {
            roller.rollerElementTemplate = Cell();
        }
        // Set before activation so that the first frame already moves the strip.
        roller.isRolling = true;
        object.SetActive(true);
        return roller;
    }
    // Lists the heights in the order of rollingElements, not from top to bottom, so an index keeps
    // naming the same cell after it has wrapped.
    static std::vector<float> Ys(const DailyBonusRoller& roller) {
        std::vector<float> ys;
        for (const auto& cell : roller.rollingElements) {
            ys.push_back(engine::GetRectTransform(*cell).anchoredPosition().y);
        }
        return ys;
    }
    // Translates each cell's sprite back to its index in spritesToSet. A cell showing an unknown
    // sprite adds nothing, which makes the list too short and fails the comparison.
    static std::vector<int> Symbols(const DailyBonusRoller& roller) {
        std::vector<int> symbols;
        for (const auto& cell : roller.rollingElements) {
            const engine::SpritePtr& shown =
                cell->GetComponent<skyvane::DailyBonusCurrencyElement>()->image->sprite();
            for (std::size_t i = 0; i < roller.spritesToSet.size(); ++i) {
                if (roller.spritesToSet[i] == shown) {
                    symbols.push_back(static_cast<int>(i));
                }
            }
        }
        return symbols;
    }

    engine::Engine engine;
};

// Three symbols make four cells, the last repeating symbol 1. maxOffset is the depth of the last
// symbol's own cell, two steps of 100 down, and not that of the repeated cell at -300.
TEST_F(DailyBonusRollerTest, TheStripHoldsEverySymbolAndTheSecondOnceMoreOneCellApart) {
    DailyBonusRoller& roller = Make(3);
    EXPECT_FLOAT_EQ(roller.oneElementHeight, 100.0f);
    EXPECT_FLOAT_EQ(roller.maxOffset, -200.0f);
    EXPECT_EQ(Ys(roller), (std::vector<float>{0.0f, -100.0f, -200.0f, -300.0f}));
    EXPECT_EQ(Symbols(roller), (std::vector<int>{0, 1, 2, 1}));
}

// A cell that falls below maxOffset moves up by the whole strip, four cells or 400 units. Cell 2
// runs from -200 to -230, wraps to 170 and ends the second frame at 140; cell 3 goes from -300 by
// way of 70 to 40.
TEST_F(DailyBonusRollerTest, ASpinningStripRunsDownThirtyUnitsAFrameAndWrapsToTheTop) {
    DailyBonusRoller& roller = Make(3);
    engine.Step();
    engine.Step();
    // Whatever the frame time: two frames, 60 units; the two cells below -200 went to the top.
    EXPECT_EQ(Ys(roller), (std::vector<float>{-60.0f, -160.0f, 140.0f, 40.0f}));
    engine.Step(0.5);
    EXPECT_EQ(Ys(roller), (std::vector<float>{-90.0f, -190.0f, 110.0f, 10.0f}));
}

// From 140 the cell goes to 112, then 89.6, then about 71.7. At that rate it is within 2 units
// after some 20 frames, so 60 leave plenty of room.
TEST_F(DailyBonusRollerTest, AStoppedStripClosesInOnTheSelectedCellFromAboveAndStands) {
    DailyBonusRoller& roller = Make(3);
    engine.StepFrames(2);
    roller.SetSelectedIndex(2);
    roller.isRolling = false;
    // The selected cell stands at 140: each frame covers a fifth of its distance.
    engine.Step();
    EXPECT_FLOAT_EQ(Ys(roller)[2], 112.0f);
    std::vector<float> path;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        path.push_back(Ys(roller)[2]);
    }
    // Equal neighbours are allowed because the cell stops moving once it is close enough; it may
    // not rise or overshoot the middle.
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_LE(path[i], path[i - 1]);
        EXPECT_GE(path[i], 0.0f);
    }
    EXPECT_LE(path.back(), 2.0f);
    // Every cell is compared exactly, so the strip must stand completely still and not merely
    // creep.
    const std::vector<float> standing = Ys(roller);
    engine.StepFrames(10);
    EXPECT_EQ(Ys(roller), standing);
}

// No index is selected, so cell 0 is the target. Below the middle its distance grows by a fifth
// each frame: -72, -86.4 and so on to about -215 on the seventh. That is beyond -200, so it wraps
// 400 units up to about 185 and then closes in from above.
TEST_F(DailyBonusRollerTest, ACellStoppedBelowTheMiddleDriftsDownWrapsAndComesBackFromAbove) {
    DailyBonusRoller& roller = Make(3);
    engine.StepFrames(2);
    roller.isRolling = false;
    // Cell 0 stands at -60: it first runs further down.
    engine.Step();
    EXPECT_FLOAT_EQ(Ys(roller)[0], -72.0f);
    bool cameFromAbove = false;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step();
        cameFromAbove = cameFromAbove || Ys(roller)[0] > 100.0f;
    }
    EXPECT_TRUE(cameFromAbove);
    EXPECT_LE(std::fabs(Ys(roller)[0]), 2.0f);
}

// The index counts symbols, not cells. Two symbols give a strip of three cells, yet 2 is refused
// and the earlier selection stays.
TEST_F(DailyBonusRollerTest, AnIndexBeyondTheSymbolsIsRefusedWithAWarning) {
    DailyBonusRoller& roller = Make(2);
    roller.SetSelectedIndex(1);
    engine::LogCapture log;
    roller.SetSelectedIndex(2);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Wrong daily bonus roller element index!"));
    EXPECT_EQ(roller.selectedIndex, 1);
}

// Held through Ref, which turns false once its object is destroyed, so the check after the step
// does not touch a dead roller.
TEST_F(DailyBonusRollerTest, ARollerWithoutSymbolsOrCellTemplateRemovesItself) {
    engine::Ref<DailyBonusRoller> empty = &Make(0);
    engine::Ref<DailyBonusRoller> bare = &Make(3, false);
    engine.Step();
    EXPECT_FALSE(empty);
    EXPECT_FALSE(bare);
    EXPECT_EQ(engine::GameObject::Find("Roller"), nullptr);
}

// Whatever does not match a known day falls back to Day1: numbers out of range, a missing space,
// an empty name or none. The result alone therefore does not tell a real first day from an
// unreadable name.
TEST(DailyBonusElementTest, BackendDayNamesMapToTheirDaysInAnyLetterCase) {
    const std::vector<std::pair<std::optional<std::string>, DayName>> names = {
        {"Day 1", DayName::Day1}, {"DAY 3", DayName::Day3},      {"day 7", DayName::Day7},
        {"Day 0", DayName::Day1}, {"Day 8", DayName::Day1},      {"Day3", DayName::Day1},
        {"", DayName::Day1},      {std::nullopt, DayName::Day1},
    };
    for (const auto& [name, day] : names) {
        EXPECT_EQ(DailyBonusElement::StringToDailyBonusName(name), day) << name.value_or("none");
    }
    EXPECT_EQ(DailyBonusElement::DailyBonusNameToString(DayName::Day7), "Day 7");
    EXPECT_EQ(DailyBonusElement::DailyBonusNameToString(DayName::Day2), "Day 2");
    // A value outside the enum takes the same fallback on the way back to text.
    EXPECT_EQ(DailyBonusElement::DailyBonusNameToString(static_cast<DayName>(9)), "Day 1");
}

}  // namespace
