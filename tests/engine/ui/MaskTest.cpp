/*
 * Checks which screen points reach a widget through masks, canvas groups and cameras. The fixture
 * builds an overlay canvas with a masked viewport and a row that sticks out of it; its tests move
 * the content or switch one setting and ask whether a point or rect still gets through. Overlay
 * queries pass no camera, and their screen points are the canvas's own coordinates. The last test
 * covers a canvas in the world, where screen points are mapped through a camera onto turned rects.
 */
#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

namespace {

using engine::AddWidget;
using engine::Camera;
using engine::Canvas;
using engine::CanvasGroup;
using engine::Engine;
using engine::GameObject;
using engine::GetRectTransform;
using engine::Image;
using engine::Mask;
using engine::Quaternion;
using engine::Rect;
using engine::RectMask2D;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::RenderMode;
using engine::Screen;
using engine::Vector2;

// Places a widget by its bottom-left corner in its parent's bottom-left corner.
RectTransform& Place(RectTransform& rect, Vector2 at, Vector2 size) {
    // With both anchors in one point the size delta is the full size, and with the pivot at the
    // corner the position is that of the corner itself.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
}

// An overlay canvas over a 1080 x 1920 screen with a 200 x 200 viewport at (100, 100) whose
// content holds a row reaching out to the right of the viewport.
class MaskTest : public ::testing::Test {
protected:
    // Each widget is created from the one before it, so the members have to stay declared in this
    // order, with the engine first.
    MaskTest()
        : canvas(GameObject::Create("Canvas").AddComponent<Canvas>()),
          viewport(AddWidget<Image>(canvas.gameObject(), "Viewport")),
          mask(viewport.gameObject().AddComponent<RectMask2D>()),
          content(AddWidget<RectTransform>(viewport.gameObject(), "Content")),
          row(AddWidget<Image>(content.gameObject(), "Row")) {
        Place(viewport.rectTransform(), {100, 100}, {200, 200});
        Place(content, {0, 0}, {200, 200});
        Place(row.rectTransform(), {150, 0}, {200, 50});
    }
    // The screen's size is static and would otherwise carry over into the next test.
    void TearDown() override { Screen::Reset(); }

    Engine engine;
    Canvas& canvas;
    Image& viewport;
    RectMask2D& mask;
    RectTransform& content;
    Image& row;
};

// On the screen the viewport spans 100 to 300 in x and the row 250 to 450, so 260 lies in both and
// 350 only in the row. The right edge is exclusive: 299 is visible, 300 is not.
TEST_F(MaskTest, APointOutsideTheViewportDoesNotHitTheClippedRow) {
    EXPECT_TRUE(row.Raycast({260, 120}, nullptr));
    EXPECT_FALSE(row.Raycast({350, 120}, nullptr));
    EXPECT_TRUE(engine::IsPointVisibleThroughMasks(row.gameObject(), {299, 120}, nullptr));
    EXPECT_FALSE(engine::IsPointVisibleThroughMasks(row.gameObject(), {300, 120}, nullptr));
    // The mask clips what lies below it, not its own graphic.
    EXPECT_TRUE(viewport.Raycast({100, 100}, nullptr));

    mask.SetEnabled(false);
    EXPECT_TRUE(row.Raycast({350, 120}, nullptr));
}

TEST_F(MaskTest, ScrolledContentMovesInAndOutOfView) {
    // The row now spans -100 to 100 and only touches the viewport's left edge at 100, which does
    // not count as visible. At -100 it spans 150 to 350 and overlaps again.
    content.SetAnchoredPosition({-350, 0});
    EXPECT_FALSE(engine::IsRectVisibleThroughMasks(row.rectTransform(), nullptr));
    content.SetAnchoredPosition({-100, 0});
    EXPECT_TRUE(engine::IsRectVisibleThroughMasks(row.rectTransform(), nullptr));
    EXPECT_TRUE(row.Raycast({160, 110}, nullptr));
}

TEST_F(MaskTest, NestedMasksClipToTheirIntersection) {
    // The viewport's own mask does not clip it and there is none above, so there is no clip rect
    // at all.
    EXPECT_FALSE(engine::MaskClipRect(viewport.gameObject(), nullptr).has_value());
    content.gameObject().AddComponent<Mask>();
    content.SetAnchoredPosition({50, 50});
    std::optional<Rect> clip = engine::MaskClipRect(row.gameObject(), nullptr);
    ASSERT_TRUE(clip.has_value());
    // The content spans 150 to 350 and the viewport 100 to 300 on both axes, which leaves 150 to
    // 300.
    EXPECT_EQ(*clip, Rect(150, 150, 150, 150));

    // Content from 400 on shares nothing with the viewport. The result is then an empty rect, not
    // a missing one, because a missing rect means unclipped.
    content.SetAnchoredPosition({300, 0});
    clip = engine::MaskClipRect(row.gameObject(), nullptr);
    ASSERT_TRUE(clip.has_value());
    EXPECT_FLOAT_EQ(clip->width, 0.0f);
}

// The point is one that hits the row in the plain setup. Each setting is put back before the next
// is tried, so every miss has a single cause.
TEST_F(MaskTest, GraphicsThatDoNotCatchThePointerOrSitUnderAPassingGroupAreNotHit) {
    row.SetRaycastTarget(false);
    EXPECT_FALSE(row.Raycast({260, 120}, nullptr));
    row.SetRaycastTarget(true);

    CanvasGroup& group = content.gameObject().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_FALSE(row.Raycast({260, 120}, nullptr));
    group.SetBlocksRaycasts(true);

    row.gameObject().SetActive(false);
    EXPECT_FALSE(row.Raycast({260, 120}, nullptr));
}

TEST(ScreenMappingTest, AWorldCanvasIsHitThroughTheCameraAlsoWhenItIsTurned) {
    Engine engine;
    Screen::SetSize(1080, 1920);
    GameObject& eye = GameObject::Create("Camera");
    eye.tag = "MainCamera";
    engine::GetTransform(eye).SetPosition({0, 0, -10});
    // The orthographic size is half the visible height, so 960 on a screen 1920 high makes one
    // world unit one pixel and puts the screen's centre at the origin.
    eye.AddComponent<Camera>().orthographicSize = 960.0f;

    Canvas& canvas = GameObject::Create("Screen").AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.rectTransform().SetSizeDelta({1080, 1920});
    canvas.rectTransform().SetPosition({0, 0, 0});
    // The canvas is given no camera, so the lookup itself has to come up with one.
    Camera* camera = RectTransformUtility::EventCameraFor(canvas.gameObject());
    ASSERT_NE(camera, nullptr);

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        canvas.rectTransform(), {540, 960}, camera, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-2f);
    EXPECT_NEAR(local.y, 0.0f, 1e-2f);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas.rectTransform(),
                                                                         {0, 0}, camera, local));
    EXPECT_NEAR(local.x, -540.0f, 1e-2f);
    EXPECT_NEAR(local.y, -960.0f, 1e-2f);

    // A card turned by 60 degrees about the vertical axis looks half as wide: a point 50 to
    // the right of its centre on the screen lies 100 along the card.
    RectTransform& card = AddWidget<RectTransform>(canvas.gameObject(), "Card");
    card.SetSizeDelta({200, 300});
    card.SetLocalRotation(Quaternion::Euler(0, 60, 0));
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(card, {590, 960}, camera, local));
    // The screen offset is 590 - 540 = 50, and 50 / cos 60° = 100.
    EXPECT_NEAR(local.x, 100.0f, 0.05f);
    // The turned card covers 490 to 590 on the screen. At 580 the point lies 80 along it, within
    // its half width of 100; at 660 it would lie at 240.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(card, {580, 960}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(card, {660, 960}, camera));
    // Edge on, the card cannot be hit at all.
    card.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // Even the card's centre misses, because the line of sight runs within the card's plane and
    // never crosses it at a single point.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(card, {540, 960}, camera));
    Screen::Reset();
}

}  // namespace
