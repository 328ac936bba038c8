/*
 * Checks a slider's value rules and how its value, visuals and pointer input stay tied together.
 * Values set by code or by a drag are limited to the range, move the anchors of the fill and the
 * handle and, unless set silently, reach the listener that records them in changes. The track
 * starts at screen x 0 and is 1000 wide, so a pointer x divided by 1000 is the fraction of the
 * range.
 */
#include "engine/ui/Slider.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace {

using engine::Image;
using engine::RectTransform;
using engine::Slider;

class SliderTest : public uitest::UiFixture {
protected:
    SliderTest() {
        Image& background = Box("Slider", {0, 0, 1000, 100});
        slider = &background.gameObject().AddComponent<Slider>();
        RectTransform& fillArea =
            Place(background.gameObject().AddChild("Fill Area"), {0, 0, 1000, 100});
        fill = &Box(fillArea.gameObject(), "Fill", {0, 0, 0, 0}).rectTransform();
        fill->SetSizeDelta({0, 0});
        RectTransform& handleArea =
            Place(background.gameObject().AddChild("Handle Slide Area"), {0, 0, 1000, 100});
        handle = &Box(handleArea.gameObject(), "Handle", {0, 0, 0, 0}).rectTransform();
        handle->SetPivot({0.5f, 0.5f});
        handle->SetAnchoredPosition({0, 0});
        // The slider places the fill and the handle through their anchors, and the size delta adds
        // to that span: nothing for the fill, and 40 across for the handle, whose two x anchors
        // coincide.
        handle->SetSizeDelta({40, 0});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> changes;
};

struct ClampCase {
    const char* name;
    std::function<void(Slider&)> steps;
    float expected;
};

// A value below the minimum becomes the minimum and is not held against the maximum afterwards;
// otherwise it is cut to the maximum. With the limits crossed at 10 and 0, a value of 10 is not
// below the minimum, so it becomes 0. In the second case the value is already 0 when the minimum
// rises, so it becomes 10. The order of the setter calls therefore decides the result.
TEST_F(SliderTest, TheValueIsRaisedToTheMinimumFirstAndThenLoweredToTheMaximum) {
    const ClampCase cases[] = {
        {"value 10, minimum 10, maximum 0",
         [](Slider& s) {
             s.SetMaxValue(100);
             s.SetValue(10);
             s.SetMinValue(10);
             s.SetMaxValue(0);
         },
         0.0f},
        {"value 10, maximum 0, minimum 10",
         [](Slider& s) {
             s.SetMaxValue(100);
             s.SetValue(10);
             s.SetMaxValue(0);
             s.SetMinValue(10);
         },
         10.0f},
        {"a value below a crossed range goes to the minimum",
         [](Slider& s) {
             s.SetMaxValue(0);
             s.SetMinValue(10);
             s.SetValue(5);
         },
         10.0f},
        {"a value above the range goes to the maximum",
         [](Slider& s) {
             s.SetMinValue(1);
             s.SetMaxValue(5);
             s.SetValue(9);
         },
         5.0f},
        {"whole numbers round halves to even",
         [](Slider& s) {
             s.SetMaxValue(10);
             s.SetWholeNumbers(true);
             s.SetValue(2.5f);
         },
         2.0f},
        {"whole numbers round 3.5 up",
         [](Slider& s) {
             s.SetMaxValue(10);
             s.SetValue(3.5f);
             // Turning whole numbers on rounds the value already held.
             s.SetWholeNumbers(true);
         },
         4.0f},
    };
    for (const ClampCase& c : cases) {
        // Each case needs an untouched slider, since limits left from an earlier one would change
        // the outcome.
        Slider& fresh = Box(c.name, {0, 0, 10, 10}).gameObject().AddComponent<Slider>();
        c.steps(fresh);
        EXPECT_EQ(fresh.value(), c.expected) << c.name;
    }
}

TEST_F(SliderTest, TheChangeEventIsRaisedOnlyWhenTheValueReallyChanges) {
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValueWithoutNotify(6);
    slider->SetMinValue(2);  // 6 stays
    slider->SetMaxValue(5);  // 6 becomes 5
    // Setting 4 a second time, the silent 6 and the new minimum add nothing.
    EXPECT_EQ(changes, (std::vector<float>{4, 5}));
    EXPECT_EQ(slider->value(), 5);
}

TEST_F(SliderTest, TheNormalizedValueIsZeroWhenTheLimitsAreEqual) {
    slider->SetMaxValue(10);
    slider->SetValue(5);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    slider->SetMinValue(10);
    EXPECT_EQ(slider->value(), 10);
    // The range has no width here, so the fraction reads 0 instead of coming from 0 / 0.
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(SliderTest, TheFillAndHandleFollowTheValue) {
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->anchorMax(), engine::Vector2(0.25f, 1));
    EXPECT_EQ(handle->anchorMin(), engine::Vector2(0.25f, 0));
    EXPECT_EQ(handle->anchorMax(), engine::Vector2(0.25f, 1));
    EXPECT_NEAR(handle->position().x, 250, 1e-3);
}

TEST_F(SliderTest, APressOnTheTrackJumpsToThePointerAndADragFollowsIt) {
    slider->SetMaxValue(100);
    Press({300, 50});
    EXPECT_FLOAT_EQ(slider->value(), 30);
    MoveTo({304, 50});  // no threshold for a slider
    EXPECT_FLOAT_EQ(slider->value(), 30.4f);
    MoveTo({2000, 50});
    EXPECT_FLOAT_EQ(slider->value(), 100);
    Release();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_FLOAT_EQ(changes[0], 30);
    EXPECT_FLOAT_EQ(changes[1], 30.4f);
    EXPECT_FLOAT_EQ(changes[2], 100);
}

TEST_F(SliderTest, APressOnTheHandleKeepsTheGripInsteadOfJumping) {
    slider->SetMaxValue(100);
    slider->SetValue(50);
    changes.clear();
    Press({510, 50});  // 10 pixels right of the handle's centre
    EXPECT_EQ(slider->value(), 50);
    // The handle's centre is at 500 and the press keeps its offset of 10, so at 610 the centre is
    // at 600 and the value is 60.
    MoveTo({610, 50});
    EXPECT_FLOAT_EQ(slider->value(), 60);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetMaxValue(100);
    slider->SetInteractable(false);
    Press({300, 50});
    MoveTo({600, 50});
    Release();
    EXPECT_EQ(slider->value(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
