/*
 * Checks the sizes a widget asks for, as computed from the layout elements, images and text labels
 * on it. No frame is stepped: each test sets up a widget and queries LayoutUtility directly, so a
 * changed property has to show in the very next query. The cases cover how several sources on one
 * widget are combined, how an image's request depends on its sprite, borders and canvas, and how
 * text is measured with wrapping, tags and different font sizes.
 */
#include "engine/ui/LayoutUtility.h"

#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using layout_test::AddElement;

class LayoutUtilityTest : public ::testing::Test {
protected:
    RectTransform& MakeWidget() { return GetRectTransform(GameObject::Create("Widget")); }

    Engine engine;
};

// The rect's own 123 x 45 is no request: without a source every size is 0, not the unset -1.
TEST_F(LayoutUtilityTest, AWidgetWithoutElementsAsksForNothing) {
    RectTransform& widget = MakeWidget();
    widget.SetSizeDelta({123, 45});
    for (int axis = 0; axis < 2; ++axis) {
        LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(widget, axis);
        EXPECT_EQ(sizes.min, 0.0f);
        EXPECT_EQ(sizes.preferred, 0.0f);
        EXPECT_EQ(sizes.flexible, 0.0f);
    }
}

TEST_F(LayoutUtilityTest, TheHighestPriorityWinsAndEqualPrioritiesTakeTheLargest) {
    RectTransform& widget = MakeWidget();
    auto texture = std::make_shared<Texture>(64, 32);
    widget.gameObject().AddComponent<Image>().SetSprite(Sprite::Create(texture));
    // The image asks for its sprite's 64 x 32; a layout element set only for the width wins
    // there and leaves the height to the image.
    auto& element = AddElement(widget.gameObject(), {10, 20, 3});
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 20.0f);
    EXPECT_EQ(LayoutUtility::GetMinWidth(widget), 10.0f);
    EXPECT_EQ(LayoutUtility::GetFlexibleWidth(widget), 3.0f);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(widget), 32.0f);
    EXPECT_EQ(LayoutUtility::GetFlexibleHeight(widget), 0.0f);

    // A second element of the same priority: the larger value of each size counts.
    auto& second = AddElement(widget.gameObject(), {15, 5, 1});
    EXPECT_EQ(LayoutUtility::GetMinWidth(widget), 15.0f);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 20.0f);
    EXPECT_EQ(LayoutUtility::GetFlexibleWidth(widget), 3.0f);

    // Below the image's priority the elements lose to it; a disabled one has no say.
    element.SetLayoutPriority(-1);
    // The second element must go too, since it still ranks above the image and would hide the 64.
    second.SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 64.0f);
    // The image's minimum of 0 counts as an answer, so the lower element's 10 is not used.
    EXPECT_EQ(LayoutUtility::GetMinWidth(widget), 0.0f);

    // The preferred size is never below the minimum.
    element.SetLayoutPriority(1);
    // The element wins again with a preferred width of 20, which the minimum then raises to 90.
    element.SetMinWidth(90);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 90.0f);
}

TEST_F(LayoutUtilityTest, ASlicedImageAsksForItsBorders) {
    RectTransform& widget = MakeWidget();
    auto sprite = Sprite::Create(std::make_shared<Texture>(64, 48));
    // The first and third borders add up to the width, 10 + 12 = 22, the second and fourth to the
    // height, 4 + 6 = 10. The texture's 64 x 48 plays no part when the image is sliced.
    sprite->border = {10, 4, 12, 6};
    auto& image = widget.gameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 22.0f);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(widget), 10.0f);
    image.SetSprite(nullptr);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 0.0f);
}

TEST_F(LayoutUtilityTest, AnImageAsksForItsSpriteInTheUnitsOfItsCanvas) {
    RectTransform& canvasRect = MakeWidget();
    auto& canvas = canvasRect.gameObject().AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.SetReferencePixelsPerUnit(50);
    RectTransform& widget = GetRectTransform(canvasRect.gameObject().AddChild("Icon"));
    widget.gameObject().AddComponent<Image>().SetSprite(
        Sprite::Create(std::make_shared<Texture>(64, 48), 0.5f, 0.5f, 200));
    // 200 sprite pixels per unit against the canvas's 50: four pixels to a canvas unit.
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 16.0f);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(widget), 12.0f);
    // Without an enabled canvas the result matches a reference of 100 pixels per unit: 64 * 100 /
    // 200 = 32.
    canvas.SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(widget), 32.0f);
}

// The expected width is that of the widest line before wrapping, so "aaa bbb" asks for 38.5 even
// in a label 30 wide; only its height grows to two lines. Each line is as high as its largest
// size: "ab" at 20 followed by "c" at 10 gives 23.4. A sprite tag is as wide as the font size, and
// letters outside ASCII count as one character each, not by their bytes.
struct TextCase {
    const char* text;
    float fontSize;
    float width;  // the label's width, for wrapping
    bool wrap;
    float expectedWidth;
    float expectedHeight;
};

// One character is 0.55 of its size wide, one line 1.17 of its largest size high.
const TextCase kTextCases[] = {
    {"", 20, 100, true, 0, 0},
    {"Hello", 20, 500, true, 5 * 11.0f, 23.4f},
    {"a\nbb", 10, 500, true, 11, 2 * 11.7f},
    {"<size=20>ab</size>c", 10, 500, true, 2 * 11 + 5.5f, 23.4f},
    {"<sprite=0>5", 10, 500, true, 10 + 5.5f, 11.7f},
    {"żółw", 10, 500, true, 4 * 5.5f, 11.7f},
    // "aaa " fits 30, "bbb" goes to the second line.
    {"aaa bbb", 10, 30, true, 7 * 5.5f, 2 * 11.7f},
    {"aaa bbb", 10, 30, false, 7 * 5.5f, 11.7f},
    {"12\n<size=5>km/h</size>", 10, 500, true, 11, 11.7f + 5.85f},
};

TEST_F(LayoutUtilityTest, TextLabelsAskForTheEstimatedSizeOfTheirText) {
    for (const TextCase& example : kTextCases) {
        RectTransform& widget = MakeWidget();
        widget.SetSizeDelta({example.width, 10});
        auto& text = widget.gameObject().AddComponent<Text>();
        text.SetText(example.text);
        text.SetFontSize(example.fontSize);
        text.SetEnableWordWrapping(example.wrap);
        EXPECT_NEAR(LayoutUtility::GetPreferredWidth(widget), example.expectedWidth, 1e-3f)
            << example.text;
        EXPECT_NEAR(LayoutUtility::GetPreferredHeight(widget), example.expectedHeight, 1e-3f)
            << example.text;
        // Text sets no minimum, so a group short of room may shrink a label down to nothing.
        EXPECT_EQ(LayoutUtility::GetMinWidth(widget), 0.0f);
    }
}

TEST_F(LayoutUtilityTest, PlainTextLabelsMeasureTagsAsCharacters) {
    RectTransform& widget = MakeWidget();
    auto& text = widget.gameObject().AddComponent<Text>();
    text.SetFontSize(10);
    text.SetText("<b>x</b>");
    text.SetRichText(false);
    // As plain text the tags count: 3 + 1 + 4 characters of 5.5 each. As rich text only the x
    // remains.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(widget), 8 * 5.5f, 1e-3f);
    text.SetRichText(true);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(widget), 5.5f, 1e-3f);
}

// Guards against a measurement kept from before a change: text, label width and font size are
// changed in turn, and each must show in the next query.
TEST_F(LayoutUtilityTest, ALabelIsMeasuredAgainWhenItsTextSizeOrWidthChanges) {
    RectTransform& widget = MakeWidget();
    widget.SetSizeDelta({30, 10});
    auto& text = widget.gameObject().AddComponent<Text>();
    text.SetFontSize(10);
    text.SetText("aaa");
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(widget), 16.5f, 1e-3f);
    text.SetText("aaa bbb");
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(widget), 38.5f, 1e-3f);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(widget), 23.4f, 1e-3f);
    // Now 38.5 fits into 50, so the text is back on one line.
    widget.SetSizeDelta({50, 10});
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(widget), 11.7f, 1e-3f);
    // Twice the size makes the text 77 wide, more than the label's 50, so it wraps into two lines
    // of 23.4.
    text.SetFontSize(20);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(widget), 77.0f, 1e-3f);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(widget), 2 * 23.4f, 1e-3f);
}

}  // namespace
