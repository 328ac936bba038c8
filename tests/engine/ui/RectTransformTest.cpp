/*
 * Checks how a rectangle's anchors, pivot, anchored position and size delta combine into its rect,
 * position and edge offsets, and how a write through one of these shows in the others. The tests
 * share one 400 x 200 parent; most hang a child on it, place it through setters and read the
 * derived values back through the ExpectNear overloads, within 0.001. Later tests cover world
 * space under a canvas, moving to another parent, sibling order and objects that already have a
 * plain transform.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

namespace {

using engine::Canvas;
using engine::Engine;
using engine::GameObject;
using engine::GetRectTransform;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void ExpectNear(Rect actual, Rect expected) {
    ExpectNear(actual.position(), expected.position());
    ExpectNear(actual.size(), expected.size());
}

class RectTransformTest : public ::testing::Test {
protected:
    // A 400 x 200 parent with its pivot in the middle: its rect runs from (-200, -100).
    RectTransformTest() : parent(GetRectTransform(GameObject::Create("Parent"))) {
        parent.SetSizeDelta({400, 200});
    }
    RectTransform& AddChild(const char* name) {
        return GetRectTransform(parent.gameObject().AddChild(name));
    }

    // Must stay above parent: members are built in declaration order, and parent's initializer
    // already creates an object.
    Engine engine;
    RectTransform& parent;
};

struct Placement {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // In the child's own space, with the pivot at the origin, so it starts at minus pivot times
    // size.
    Rect rect;
    // localPosition is the child's pivot measured from the parent's pivot; the offsets run from
    // the lower and upper anchors to the child's lower left and upper right corners.
    Vector2 localPosition, offsetMin, offsetMax;
};

// The size is the anchors' span plus the size delta. In the last row that is 400 - 20 = 380 by 200
// - 20 = 180, so the rect starts at (-0.25 * 380, -0.75 * 180) = (-95, -135). The anchored
// position counts from the pivot's fraction of the anchor span, (-100, 50), which gives (-92, 46).
// offsetMin is the anchored position minus pivot times size delta: (8 + 5, -4 + 15) = (13, 11).
TEST_F(RectTransformTest, AnchorsPivotAndSizesGiveTheRectPositionAndOffsets) {
    const Placement cases[] = {
        {"fixed size in the middle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20},
         {-40, -5},
         {60, 45}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {-190, -80},
         {10, 20},
         {110, 70}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {30, 40},
         {-30, -40, 30, 40},
         {195, 95},
         {-35, -45},
         {-5, -5}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {0, 0},
         {10, 20},
         {-10, -20}},
        {"a strip along the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {-40, 60},
         {-180, -60, 360, 60},
         {0, 90},
         {20, -70},
         {-20, -10}},
        {"stretched about an off-centre pivot",
         {0, 0},
         {1, 1},
         {0.25f, 0.75f},
         {8, -4},
         {-20, -20},
         {-95, -135, 380, 180},
         {-92, 46},
         {13, 11},
         {-7, -9}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& child = AddChild(c.what);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.anchoredPosition);
        child.SetSizeDelta(c.sizeDelta);
        ExpectNear(child.rect(), c.rect);
        ExpectNear(Vector2(child.localPosition()), c.localPosition);
        ExpectNear(child.offsetMin(), c.offsetMin);
        ExpectNear(child.offsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransformTest, EdgeOffsetsReadAsInsetsAndSettingOneKeepsTheOthers) {
    RectTransform& child = AddChild("Background");
    child.SetAnchors({0, 0}, {1, 1});
    child.SetAnchoredPosition({5, 7});
    child.SetSizeDelta({-20, -40});
    // With the pivot in the middle, offsetMin is (5 + 10, 7 + 20) and offsetMax (5 - 10, 7 - 20).
    // right() and top() turn the sign of offsetMax, so a positive number is an inset on all four
    // sides.
    EXPECT_FLOAT_EQ(child.left(), 15);
    EXPECT_FLOAT_EQ(child.right(), 5);
    EXPECT_FLOAT_EQ(child.bottom(), 27);
    EXPECT_FLOAT_EQ(child.top(), 13);

    // Filling the parent's height while the sides stay where they are.
    child.SetBottom(0);
    child.SetTop(0);
    EXPECT_FLOAT_EQ(child.left(), 15);
    EXPECT_FLOAT_EQ(child.right(), 5);
    EXPECT_FLOAT_EQ(child.bottom(), 0);
    EXPECT_FLOAT_EQ(child.top(), 0);
    ExpectNear(child.rect(), {-190, -100, 380, 200});
    ExpectNear(Vector2(child.localPosition()), {5, 0});

    child.SetLeft(30);
    child.SetRight(50);
    // 400 - 30 - 50 leaves 320, and the centre moves to half the difference of the insets, (30 -
    // 50) / 2 = -10.
    ExpectNear(child.rect().size(), {320, 200});
    ExpectNear(Vector2(child.localPosition()), {-10, 0});
}

TEST_F(RectTransformTest, AStretchedChildFollowsItsParentsSize) {
    RectTransform& child = AddChild("Fill");
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({-10, -10});
    // The parent changes after the child was set up; the size delta stays -10, so the child's size
    // has to follow from the new parent size.
    parent.SetSizeDelta({1000, 500});
    ExpectNear(child.rect().size(), {990, 490});
}

TEST_F(RectTransformTest, SizesCanBeSetAgainstTheCurrentAnchorsAndFromAParentEdge) {
    RectTransform& child = AddChild("Row");
    child.SetAnchors({0, 0.5f}, {1, 0.5f});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    // The size delta makes up the difference from the anchor span: 100 - 400 = -300 across, and 30
    // - 0 upwards, where both anchors share one height.
    ExpectNear(child.sizeDelta(), {-300, 30});
    ExpectNear(child.rect().size(), {100, 30});

    // Each call pins the anchors of its own axis to the named edge, y to 1 for Top and x to 0 for
    // Left, and the second leaves the first's result in place.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 80);
    // The child's top edge lies 10 below the parent's top, its left edge 20 right of its left.
    ExpectNear(child.anchorMin(), {0, 1});
    ExpectNear(child.anchorMax(), {0, 1});
    Rect r = child.rect();
    Vector2 at = Vector2(child.localPosition());
    EXPECT_NEAR(at.y + r.yMax(), 100 - 10, 1e-3f);
    EXPECT_NEAR(at.x + r.xMin(), -200 + 20, 1e-3f);
    ExpectNear(r.size(), {80, 50});
}

TEST_F(RectTransformTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform& child = AddChild("Cell");
    child.SetAnchors({0, 1}, {0, 1});
    child.SetLocalPosition({-150, 60, 3});
    // The anchor is the parent's top left corner, (-200, 100), so (-150, 60) lies 50 right of it
    // and 40 below. The depth passes through unchanged.
    ExpectNear(child.anchoredPosition(), {50, -40});
    ExpectNear(child.localPosition(), {-150, 60, 3});
    ExpectNear(child.anchoredPosition3D(), {50, -40, 3});
}

TEST_F(RectTransformTest, WorldPositionsAndCornersFollowTheParentsPlacement) {
    Screen::SetSize(1080, 1920);
    GameObject& root = GameObject::Create("Overlay");
    root.AddComponent<Canvas>();
    RectTransform& panel = GetRectTransform(root.AddChild("Panel"));
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetPivot({0, 0});
    panel.SetAnchoredPosition({10, 20});
    panel.SetSizeDelta({100, 100});
    RectTransform& badge = GetRectTransform(panel.gameObject().AddChild("Badge"));
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetAnchoredPosition({0, 0});
    badge.SetSizeDelta({20, 10});

    // An overlay canvas's units are pixels from the bottom left of the screen.
    ExpectNear(panel.position(), {10, 20, 0});
    // The badge hangs by its middle on the panel's top right corner, (10 + 100, 20 + 100). Its
    // corners lie 10 and 5 away and are listed clockwise from the bottom left.
    ExpectNear(badge.position(), {110, 120, 0});
    auto corners = badge.GetWorldCorners();
    ExpectNear(corners[0], {100, 115, 0});
    ExpectNear(corners[1], {100, 125, 0});
    ExpectNear(corners[2], {120, 125, 0});
    ExpectNear(corners[3], {120, 115, 0});

    panel.SetLocalScale({2, 2, 1});
    ExpectNear(badge.position(), {210, 220, 0});
    panel.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // The badge's offset (100, 100) from the panel's pivot turns to (-100, 100) and doubles.
    ExpectNear(badge.position(), {-190, 220, 0});

    // A world position has to be taken back through the panel's scale and rotation: (30, 30) from
    // its pivot halves to (15, 15) and turns back to (15, -15) locally.
    badge.SetPosition({40, 50, 0});
    ExpectNear(badge.position(), {40, 50, 0});
    Screen::Reset();
}

TEST_F(RectTransformTest, AWidgetMovedToAnotherParentKeepsItsPlaceOrItsAnchoredValues) {
    RectTransform& card = AddChild("Card");
    card.SetAnchoredPosition({30, 40});
    GameObject& other = GameObject::Create("Other");
    RectTransform& shelf = GetRectTransform(other);
    shelf.SetSizeDelta({100, 100});
    shelf.SetLocalPosition({500, 0, 0});
    shelf.SetLocalScale({2, 2, 1});
    card.SetAnchors({0, 0}, {0, 0});
    // Read after the anchors change, so the expectations hold wherever that change leaves the
    // card.
    Vector3 before = card.position();

    card.SetParent(&shelf, engine::WorldPosition::Keep);
    ExpectNear(card.position(), before);
    // The shelf's bottom-left corner is at (400, -100) in the world; the card keeps its world
    // point, which is ((x - 400) / 2, (y + 100) / 2) from that corner in the shelf's units.
    ExpectNear(card.anchoredPosition(), {(before.x - 400) / 2, (before.y + 100) / 2});
    ExpectNear(card.localScale(), {0.5f, 0.5f, 1});

    // Reset keeps the anchored numbers instead of the world point, so the same values now count
    // from this parent's corner.
    card.SetParent(&parent, engine::WorldPosition::Reset);
    ExpectNear(card.anchoredPosition(), {(before.x - 400) / 2, (before.y + 100) / 2});
}

TEST_F(RectTransformTest, SiblingOrderCanBeReadAndChanged) {
    RectTransform& a = AddChild("A");
    RectTransform& b = AddChild("B");
    RectTransform& c = AddChild("C");
    EXPECT_EQ(c.GetSiblingIndex(), 2u);
    // The order goes from A B C to C A B, then to C B A; the later move of A to index 1 pushes B
    // to the end.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(c.GetSiblingIndex(), 0u);
    EXPECT_EQ(b.GetSiblingIndex(), 1u);
    EXPECT_EQ(a.GetSiblingIndex(), 2u);
    a.SetSiblingIndex(1);
    EXPECT_EQ(parent.gameObject().GetChild(0).name, "C");
    EXPECT_EQ(parent.gameObject().GetChild(1).name, "A");
    EXPECT_EQ(parent.gameObject().GetChild(2).name, "B");
}

TEST_F(RectTransformTest, AnObjectWithAPlainTransformCannotBecomeAWidget) {
    GameObject& object = GameObject::Create("World");
    // Must come first: it gives the object its plain transform, which GetRectTransform then
    // refuses to replace. FindRectTransform answers with null instead of throwing.
    engine::GetTransform(object);
    EXPECT_THROW(GetRectTransform(object), std::logic_error);
    EXPECT_EQ(engine::FindRectTransform(object), nullptr);
}

}  // namespace
