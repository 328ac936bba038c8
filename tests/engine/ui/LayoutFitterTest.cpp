/*
 * Fitters that size a rectangle from its children, its own layout element or an aspect ratio are
 * checked on small trees of game objects. Changes to them show only after a frame, so each test
 * sets up or alters the tree, calls engine.Step() and then reads the rectangles. Positions are
 * mostly compared as boxes measured from the parent's top left corner, with the top growing
 * downwards. Heights in the column test are written as sums of padding, rows and spacing.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using layout_test::AddElement;
using layout_test::Box;
using layout_test::BoxInParent;

class LayoutFitterTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(LayoutFitterTest, AContentSizeFitterSizesAColumnToItsChildren) {
    // A scroll list's content: anchored to the top of its viewport, growing downwards.
    RectTransform& viewport = GetRectTransform(GameObject::Create("Viewport"));
    viewport.SetSizeDelta({300, 500});
    RectTransform& content = GetRectTransform(viewport.gameObject().AddChild("Content"));
    // Stretched across the parent, so the width is the viewport's 300 plus a size delta of 0.
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a new height moves only the bottom edge; a centred pivot
    // would push the top out of the viewport.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 10});
    auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 5, 5});
    column.SetSpacing(10);
    column.SetChildForceExpandHeight(false);
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform& first = GetRectTransform(content.gameObject().AddChild("Row"));
    // The fourth number is the row's minimum height and the fifth its preferred height; the sums
    // below use one or the other.
    AddElement(first.gameObject(), {-1, -1, -1, 20, 40});
    RectTransform& second = GetRectTransform(content.gameObject().AddChild("Row"));
    AddElement(second.gameObject(), {-1, -1, -1, 30, 60});

    engine.Step();

    EXPECT_EQ(BoxInParent(content), (Box{0, 0, 300, 5 + 40 + 10 + 60 + 5}));
    EXPECT_EQ(BoxInParent(first), (Box{0, 5, 300, 40}));
    // Below the top padding, the first row and the spacing: 5 + 40 + 10 = 55.
    EXPECT_EQ(BoxInParent(second), (Box{0, 55, 300, 60}));

    // A third row makes the content grow at the next frame; the top stays where it was.
    RectTransform& third = GetRectTransform(content.gameObject().AddChild("Row"));
    AddElement(third.gameObject(), {-1, -1, -1, 10, 25});
    engine.Step();
    // The 120 from before plus another spacing of 10 and the new row's 25. Adding the row is
    // enough to have the layout done again.
    EXPECT_EQ(BoxInParent(content), (Box{0, 0, 300, 155}));
    EXPECT_EQ(BoxInParent(third), (Box{0, 125, 300, 25}));

    // The minimum mode takes the children's minimum sizes; an unconstrained axis is left alone.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    engine.Step();
    EXPECT_EQ(BoxInParent(content), (Box{0, 0, 300, 5 + 20 + 10 + 30 + 10 + 10 + 5}));
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::Unconstrained);
    // A height that no sum of the rows gives, so if the fitter still acted on this axis the step
    // would replace it.
    content.SetSizeDelta({0, 7});
    engine.Step();
    EXPECT_EQ(content.rect().height, 7.0f);
}

TEST_F(LayoutFitterTest, AContentSizeFitterOnAnElementTakesItsPreferredWidth) {
    RectTransform& label = GetRectTransform(GameObject::Create("Label"));
    label.SetSizeDelta({10, 10});
    AddElement(label.gameObject(), {40, 120});
    // There is no layout group here: the fitter reads the element on its own object. Only the
    // horizontal fit is set, so the height of 10 stays.
    label.gameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    engine.Step();
    EXPECT_EQ(label.rect().size(), Vector2(120, 10));
}

struct AspectCase {
    const char* what;
    AspectRatioFitter::AspectMode mode;
    // Width divided by height, so 2 is twice as wide as high.
    float ratio;
    Vector2 parentSize;
    // The size before fitting. Modes led by one side keep that side and replace the other; the
    // parent modes ignore both.
    Vector2 ownSize;
    Vector2 expectedSize;
};

// Fitting takes the largest size that stays inside the parent: at 0.5 in 100 x 300 the full height
// would need a width of 150, so the width limits it to 100 x 200. Enveloping takes the smallest
// size that covers it: at 9:16 over 1080 x 1600 the full height gives a width of only 900, so the
// width leads and the height becomes 1920.
const AspectCase kAspectCases[] = {
    {"the width sets the height",
     AspectRatioFitter::AspectMode::WidthControlsHeight,
     2,
     {400, 200},
     {200, 30},
     {200, 100}},
    {"the height sets the width",
     AspectRatioFitter::AspectMode::HeightControlsWidth,
     0.5f,
     {400, 200},
     {30, 100},
     {50, 100}},
    {"fitting a square in a wide parent",
     AspectRatioFitter::AspectMode::FitInParent,
     1,
     {400, 200},
     {10, 10},
     {200, 200}},
    {"fitting a tall shape in a tall parent",
     AspectRatioFitter::AspectMode::FitInParent,
     0.5f,
     {100, 300},
     {10, 10},
     {100, 200}},
    {"enveloping a wide parent with a square",
     AspectRatioFitter::AspectMode::EnvelopeParent,
     1,
     {400, 200},
     {10, 10},
     {400, 400}},
    {"enveloping a portrait screen with a portrait shape",
     AspectRatioFitter::AspectMode::EnvelopeParent,
     9.0f / 16.0f,
     {1080, 1600},
     {10, 10},
     {1080, 1920}},
    {"no mode leaves the size alone",
     AspectRatioFitter::AspectMode::None,
     3,
     {400, 200},
     {10, 20},
     {10, 20}},
};

TEST_F(LayoutFitterTest, AnAspectRatioFitterKeepsItsRatioByMode) {
    for (const AspectCase& aspect : kAspectCases) {
        RectTransform& parent = GetRectTransform(GameObject::Create("Parent"));
        parent.SetSizeDelta(aspect.parentSize);
        RectTransform& child = GetRectTransform(parent.gameObject().AddChild("Child"));
        child.SetSizeDelta(aspect.ownSize);
        auto& fitter = child.gameObject().AddComponent<AspectRatioFitter>();
        fitter.SetAspectMode(aspect.mode);
        fitter.SetAspectRatio(aspect.ratio);
        engine.Step();
        Box box = BoxInParent(child);
        EXPECT_NEAR(box.width, aspect.expectedSize.x, 1e-3f) << aspect.what;
        EXPECT_NEAR(box.height, aspect.expectedSize.y, 1e-3f) << aspect.what;
        // Only these two modes place the child as well. An enveloping child sticks out evenly: 400
        // high over a parent of 200 has its top at -100.
        if (aspect.mode == AspectRatioFitter::AspectMode::FitInParent ||
            aspect.mode == AspectRatioFitter::AspectMode::EnvelopeParent) {
            // Centred on the parent.
            EXPECT_NEAR(box.left, (aspect.parentSize.x - box.width) / 2, 1e-3f) << aspect.what;
            EXPECT_NEAR(box.top, (aspect.parentSize.y - box.height) / 2, 1e-3f) << aspect.what;
        }
        // Each case builds its own tree, and this clears it away before the next one.
        Destroy(parent.gameObject());
        engine.Step();
    }
}

TEST_F(LayoutFitterTest, ANewRatioShowsFromTheNextFrame) {
    RectTransform& canvas = GetRectTransform(GameObject::Create("Canvas"));
    canvas.SetSizeDelta({1080, 1920});
    auto& fitter = canvas.gameObject().AddComponent<AspectRatioFitter>();
    fitter.SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    fitter.SetAspectRatio(0.5f);
    engine.Step();
    EXPECT_EQ(canvas.rect().size(), Vector2(960, 1920));
    fitter.SetAspectRatio(9.0f / 19.5f);
    // Setting the ratio does not touch the rectangle at once: it keeps 1920 * 0.5 = 960 until the
    // next step, which brings about 886.15.
    EXPECT_EQ(canvas.rect().width, 960.0f);
    engine.Step();
    EXPECT_NEAR(canvas.rect().width, 1920 * 9.0f / 19.5f, 1e-3f);
}

}  // namespace
