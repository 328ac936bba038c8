// The landscape's decorations and the bet pickers' value items.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "weather/ui/Decorations.h"
#include "weather/ui/SliderItems.h"

namespace {

using engine::GameObject;

// Each test gets a fresh engine, so a search by name finds only objects of that test. The log
// capture is declared after the engine and so goes away before it.
class Decorations : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::LogCapture log;
};

TEST_F(Decorations, ASecondSheepTapWithinFiveSecondsShowsNothingNew) {
    int made = 0;
    GameObject& sheep = GameObject::Create("Sheep");
    auto& script = sheep.AddComponent<skyvane::SheepScript>();
    // The counter is captured by reference, so it counts the hearts really made, including one
    // that has since gone.
    script.instantiateThis = engine::Template("Heart", [&made]() -> GameObject& {
        ++made;
        return GameObject::Create("Heart");
    });
    script.Btn_SheepTap();
    engine.StepSeconds(4.0);
    script.Btn_SheepTap();
    EXPECT_EQ(made, 1);
    EXPECT_NE(GameObject::Find("Heart"), nullptr);
    // Now 5.1 seconds after the first tap and 1.1 after the second. The heart is gone, so the
    // second tap did not make it last longer.
    engine.StepSeconds(1.1);
    EXPECT_EQ(GameObject::Find("Heart"), nullptr);
    script.Btn_SheepTap();
    EXPECT_EQ(made, 2);
}

TEST_F(Decorations, TheBalloonBurstsAtTheFifthTapAndGoesTwoSecondsLater) {
    GameObject& balloon = GameObject::Create("Balloon");
    engine::GetRectTransform(balloon);
    auto& script = balloon.AddComponent<skyvane::FlyingBaloonScript>();
    script.button = &balloon.AddComponent<engine::Button>();
    // The handle turns false once the object is destroyed. A plain pointer could not be asked
    // that.
    engine::Ref<GameObject> handle = &balloon;
    for (int i = 0; i < 4; ++i) {
        script.OnTouch();
    }
    EXPECT_TRUE(script.button->interactable());
    script.OnTouch();
    EXPECT_FALSE(script.button->interactable());
    // 1.9 seconds and then 2.1 in all: the two checks close in on the two seconds from both sides.
    engine.StepSeconds(1.9);
    EXPECT_TRUE(handle);
    engine.StepSeconds(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(Decorations, TheCloudTurnsNearEachOfItsHeights) {
    GameObject& cloud = GameObject::Create("Cloud");
    engine::RectTransform& rect = engine::GetRectTransform(cloud);
    // The cloud starts at its upper height, 100, so the first frame already turns it downwards.
    rect.SetAnchoredPosition(engine::Vector2(40, 100));
    auto& script = cloud.AddComponent<skyvane::CloudVerticalOffsetter>();
    script.minyPos = 0;
    script.maxyPos = 100;
    script.deltaTime = 0.5f;
    script.maxSpeed = 1000;
    engine.Step();
    EXPECT_TRUE(script.isHeadingDown());
    float lowest = 100;
    // The limit of 600 frames ends the loop if the cloud never turns; the check after it then
    // fails.
    for (int frame = 0; frame < 600 && script.isHeadingDown(); ++frame) {
        engine.Step();
        lowest = std::min(lowest, rect.anchoredPosition().y);
    }
    EXPECT_FALSE(script.isHeadingDown());
    // The turn comes before the height itself is reached: with heights of 0 and 100, somewhere
    // above 5 and at or below 10.
    EXPECT_LE(lowest, 10.0f);
    EXPECT_GT(lowest, 5.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 40.0f);
    for (int frame = 0; frame < 600 && !script.isHeadingDown(); ++frame) {
        engine.Step();
    }
    EXPECT_TRUE(script.isHeadingDown());
    EXPECT_GE(rect.anchoredPosition().y, 90.0f);
}

// The item stays inactive so that a test can add its script and set the value before anything
// starts. The tests never hand the script its two texts, so it has to get them from these
// children.
GameObject& Item(const char* name) {
    GameObject& item = GameObject::Create(name);
    item.SetActive(false);
    item.AddChild("TextValue").AddComponent<engine::Text>().SetFontSize(40);
    item.AddChild("TextUnits").AddComponent<engine::Text>();
    return item;
}

TEST_F(Decorations, AnActiveWindItemShowsItsNeighboursSmallerAroundItsValue) {
    GameObject& object = Item("Wind 12");
    auto& item = object.AddComponent<skyvane::WindSliderItem>();
    item.Value = 12;
    object.SetActive(true);
    EXPECT_EQ(item.ValueField()->text(), "12");
    item.SetElementActive(true);
    // The neighbours are the value minus and plus one, at size 30 against the field's own 40.
    EXPECT_EQ(item.ValueField()->text(), "<size=30>11</size> 12 <size=30>13</size>");
    EXPECT_EQ(item.ValueField()->color(), skyvane::kActiveSliderItemColor);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Setting Wind 12 wind element active"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info,
                        "Value field text now says: <size=30>11</size> 12 <size=30>13</size>"));
    // Going inactive must undo both changes, the neighbours and the colour.
    item.SetElementActive(false);
    EXPECT_EQ(item.ValueField()->text(), "12");
    EXPECT_EQ(item.ValueField()->color(), engine::Color::black);
}

TEST_F(Decorations, ATemperatureItemShowsItsValueWithADegreeUntilItIsActivated) {
    GameObject& object = Item("Temperature");
    auto& item = object.AddComponent<skyvane::TemperatureSliderItem>();
    item.Setup(-3);
    // The value is set before the item becomes active, so the first frame already shows it.
    object.SetActive(true);
    engine.Step();
    EXPECT_EQ(item.ValueField()->text(), "-3°");
    item.SetElementActive(true);
    // Activation writes the bare number, without the degree sign.
    EXPECT_EQ(item.ValueField()->text(), "-3");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Setting Temperature temperature element active"));
    item.HighlightActive(engine::Color::red);
    EXPECT_EQ(item.UnitsField()->color(), engine::Color::red);
}

TEST_F(Decorations, TheSkyItemColoursTheFirstImageAmongItsChildren) {
    GameObject& object = GameObject::Create("Sky");
    // This child has no image and comes first, so the item must look past it to reach the icon.
    object.AddChild("Frame");
    auto& icon = object.AddChild("Icon").AddComponent<engine::Image>();
    auto& item = object.AddComponent<skyvane::WeatherSliderItem>();
    item.HighlightActive(engine::Color::green);
    EXPECT_EQ(icon.color(), engine::Color::green);
}

}  // namespace
