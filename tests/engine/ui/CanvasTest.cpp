/*
 * Checks canvas sizing, scaling, draw order and pointer acceptance. An overlay canvas takes its
 * size from the static Screen divided by its scale factor, while a world-space one keeps the size
 * it is given. Draw order is settled on two levels: canvases are sorted among themselves, and each
 * lists its graphics by walking its hierarchy. Tests that resize the screen after making a canvas
 * must run an update before the new size shows.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"

namespace {

using engine::AddWidget;
using engine::Canvas;
using engine::CanvasScaler;
using engine::Engine;
using engine::GameObject;
using engine::GetRectTransform;
using engine::Graphic;
using engine::GraphicRaycaster;
using engine::Image;
using engine::RectTransform;
using engine::RenderMode;
using engine::Screen;
using engine::Vector2;

class CanvasTest : public ::testing::Test {
protected:
    // The screen size is static and outlives a test, so it is put back for whichever test runs
    // next.
    void TearDown() override { Screen::Reset(); }

    // The returned reference belongs to the new game object, which callers reach through
    // gameObject().
    Canvas& MakeCanvas(const char* name, RenderMode mode, int order) {
        Canvas& canvas = GameObject::Create(name).AddComponent<Canvas>();
        canvas.SetRenderMode(mode);
        canvas.SetSortingOrder(order);
        return canvas;
    }

    Engine engine;
};

// Both sides are half of the 1080 by 1920 reference, so the factor is 0.5 and the canvas still
// measures 540 / 0.5 = 1080 by 1920 units. The factor is right as soon as the canvas is added,
// with no step in between.
TEST_F(CanvasTest, AScaledOverlayCanvasKeepsTheReferenceUnitsOnAHalfSizeScreen) {
    Screen::SetSize(540, 960);
    GameObject& object = GameObject::Create("Overlay");
    object.AddComponent<CanvasScaler>();
    Canvas& canvas = object.AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(1080, 1920));

    // A 100-unit square in the top-right corner ends at the screen's top-right pixel.
    RectTransform& corner = AddWidget<RectTransform>(object, "Corner");
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({0, 0});
    // Corner 0 is the bottom left and corner 2 the top right, in screen pixels. The 100 units
    // shrink to 50 pixels, which puts corner 0 at 540 - 50 = 490 and 960 - 50 = 910.
    auto world = corner.GetWorldCorners();
    EXPECT_NEAR(world[2].x, 540.0f, 1e-3f);
    EXPECT_NEAR(world[2].y, 960.0f, 1e-3f);
    EXPECT_NEAR(world[0].x, 490.0f, 1e-3f);
    EXPECT_NEAR(world[0].y, 910.0f, 1e-3f);
}

// The match value weighs the width ratio against the height ratio by their logarithms. For 2160 by
// 960 the ratios are 2 and 0.5, whose logarithms cancel out, so the factor is 1; a plain average
// would give 1.25. At match 1 only the height counts, giving 0.5.
TEST_F(CanvasTest, TheScalerBlendsWidthAndHeightLogarithmically) {
    CanvasScaler& scaler = GameObject::Create("Scaler").AddComponent<CanvasScaler>();
    EXPECT_EQ(scaler.referenceResolution(), Vector2(1080, 1920));
    scaler.SetMatchWidthOrHeight(0.5f);
    // Twice as wide and as high as the reference: halfway in logarithms is the square root of 2.
    EXPECT_NEAR(scaler.ScaleFactorFor({2160, 1920}), 1.41421f, 1e-4f);
    EXPECT_NEAR(scaler.ScaleFactorFor({2160, 960}), 1.0f, 1e-5f);
    scaler.SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(scaler.ScaleFactorFor({2160, 960}), 0.5f, 1e-5f);
    // In this mode the screen size is ignored and the set factor is returned as it is.
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(3.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({2160, 960}), 3.0f);
}

// Changing the screen does not touch existing canvases. The new size arrives with the next engine
// step, or at once through ForceUpdateCanvases for code that cannot wait a frame.
TEST_F(CanvasTest, AnOverlayCanvasFollowsTheScreenFromItsNextUpdate) {
    Screen::SetSize(1080, 1920);
    Canvas& canvas = MakeCanvas("Overlay", RenderMode::ScreenSpaceOverlay, 0);
    Screen::SetSize(720, 1280);
    EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(1080, 1920));
    engine.Step();
    EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(720, 1280));
    Screen::SetSize(600, 800);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(600, 800));
}

TEST_F(CanvasTest, AWorldSpaceCanvasKeepsTheSizeItWasGiven) {
    Canvas& canvas = MakeCanvas("Screen", RenderMode::WorldSpace, 0);
    canvas.rectTransform().SetSizeDelta({1080, 1920});
    canvas.rectTransform().SetPosition({2160, 0, 0});
    engine.Step();
    EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(canvas.rectTransform().position().x, 2160.0f);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
}

// World-space canvases come before overlays whatever their numbers, so order 5 precedes overlay
// order 0. Within each group the lower order is drawn first. The canvases are made in a different
// order from the expected one, so creation order cannot produce it by chance.
TEST_F(CanvasTest, CanvasesAreDrawnWorldFirstThenOverlaysBySortingOrder) {
    Canvas& popup = MakeCanvas("Popup", RenderMode::ScreenSpaceOverlay, 10);
    Canvas& overlay = MakeCanvas("Overlay", RenderMode::ScreenSpaceOverlay, 0);
    Canvas& screen = MakeCanvas("Screen", RenderMode::WorldSpace, 5);
    Canvas& hidden = MakeCanvas("Hidden", RenderMode::ScreenSpaceOverlay, 20);
    // Inactive, so it must be missing from the list in spite of having the highest order.
    hidden.gameObject().SetActive(false);
    // A nested canvas that does not override the sorting is part of its parent.
    GameObject& inner = overlay.gameObject().AddChild("Inner");
    GetRectTransform(inner);
    Canvas& nested = inner.AddComponent<Canvas>();
    // One that does is drawn on its own with its order.
    GameObject& deck = screen.gameObject().AddChild("Deck");
    GetRectTransform(deck);
    Canvas& sorted = deck.AddComponent<Canvas>();
    sorted.SetOverrideSorting(true);
    sorted.SetSortingOrder(6);

    std::vector<Canvas*> expected{&screen, &sorted, &overlay, &popup};
    EXPECT_EQ(Canvas::CanvasesInDrawOrder(), expected);
    // The root canvas is the topmost one above, while the sorting canvas is the one whose order
    // applies. They differ for the overriding canvas, which sorts by itself but still has the
    // outer one as its root.
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(&nested.rootCanvas(), &overlay);
    EXPECT_EQ(&nested.sortingCanvas(), &overlay);
    EXPECT_EQ(&sorted.sortingCanvas(), &sorted);
    EXPECT_EQ(&sorted.rootCanvas(), &screen);
    // FindCanvas begins with the object itself and returns the nearest canvas. FindRootCanvas goes
    // on to the top and gives null when there is none.
    EXPECT_EQ(Canvas::FindCanvas(inner), &nested);
    EXPECT_EQ(Canvas::FindRootCanvas(inner), &overlay);
    EXPECT_EQ(Canvas::FindRootCanvas(GameObject::Create("Loose")), nullptr);
}

// A canvas without a raycaster accepts the pointer; only one that is present and disabled turns it
// away.
TEST_F(CanvasTest, ACanvasWithADisabledRaycasterTurnsThePointerAway) {
    Canvas& canvas = MakeCanvas("Screen", RenderMode::WorldSpace, 0);
    EXPECT_TRUE(GraphicRaycaster::AcceptsPointer(canvas));
    GraphicRaycaster& raycaster = canvas.gameObject().AddComponent<GraphicRaycaster>();
    EXPECT_TRUE(GraphicRaycaster::AcceptsPointer(canvas));
    raycaster.SetEnabled(false);
    EXPECT_FALSE(GraphicRaycaster::AcceptsPointer(canvas));
    raycaster.SetEnabled(true);
    EXPECT_TRUE(GraphicRaycaster::AcceptsPointer(canvas));
}

// The walk puts a parent before its children and siblings in order, because later graphics cover
// earlier ones.
TEST_F(CanvasTest, GraphicsAreListedInHierarchyOrderWithoutInactiveOnesOrSortedNestedCanvases) {
    Canvas& canvas = MakeCanvas("Overlay", RenderMode::ScreenSpaceOverlay, 0);
    GameObject& root = canvas.gameObject();
    Image& back = root.AddComponent<Image>();
    Image& first = AddWidget<Image>(root, "First");
    Image& child = AddWidget<Image>(first.gameObject(), "Child");
    Image& off = AddWidget<Image>(root, "Off");
    off.gameObject().SetActive(false);
    Image& disabled = AddWidget<Image>(root, "Disabled");
    disabled.SetEnabled(false);
    Image& own = AddWidget<Image>(root, "OwnCanvas");
    // A nested canvas that overrides sorting is drawn on its own, so the graphic on its object is
    // left out of this list.
    own.gameObject().AddComponent<Canvas>().SetOverrideSorting(true);
    Image& last = AddWidget<Image>(root, "Last");

    std::vector<Graphic*> expected{&back, &first, &child, &last};
    EXPECT_EQ(canvas.GraphicsInDrawOrder(), expected);
    // Moving a sibling changes the order on the next call. The root's own graphic stays first,
    // since it is a parent and not a sibling.
    last.rectTransform().SetAsFirstSibling();
    expected = {&back, &last, &first, &child};
    EXPECT_EQ(canvas.GraphicsInDrawOrder(), expected);
}

}  // namespace
