/*
 * Checks how rows, columns and grids size and place their children, and what room a group asks of
 * its own parent. Two tables hold the row, column and grid cases; a test builds a fresh group for
 * each entry, steps the engine once so that layout runs, and compares each child's box, measured
 * from the group's top-left corner, with the expected one. The other tests build a single group by
 * hand. Those that only read the sizes a group asks for force a rebuild instead of stepping a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using layout_test::AddElement;
using layout_test::Box;
using layout_test::BoxInParent;
using layout_test::Wants;

// The layout element's numbers come in the order of Wants: minimum, preferred and flexible width,
// then the same for the height, with -1 or a missing value for unset. So {-1, 50, 1, -1, 40, -1}
// prefers 50 x 40 and takes one share of spare width.
struct Child {
    Wants wants;
    Vector2 size{100, 100};  // its own size, which counts where the group does not control it
};

// The first two padding numbers belong to the sides, the last two to top and bottom. There must be
// one expected box per child, in child order.
struct RowCase {
    const char* what;
    bool vertical;
    Vector2 groupSize;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    std::vector<Child> children;
    std::vector<Box> expected;
};

// In the first case 300 less 20 of padding and 20 of spacing leaves 260; the children prefer 170,
// and the spare 90 is split 1 : 0 : 2, giving 80, 70 and 110. Short of room, 200 lies halfway
// between the minimum sum of 100 and the preferred sum of 300, so each child gets half of its own
// span: 75 and 125. Uncontrolled widths of 40 and 60 leave 200 to expand into, which makes cells
// of 140 and 160; centred in them, the children start at 50 and 190.
const RowCase kRowCases[] = {
    {"a row shares the room left over by the flexible widths",
     false,
     {300, 100},
     {10, 10, 5, 5},
     10,
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     false,
     {{{-1, 50, 1, -1, 40, -1}}, {{-1, 70, -1, -1, 40, 1}}, {{-1, 50, 2, -1, 40, -1}}},
     {{10, 5, 80, 40}, {100, 5, 70, 90}, {180, 5, 110, 40}}},
    {"a row short of room gives every child the same share between minimum and preferred",
     false,
     {200, 100},
     {},
     0,
     TextAnchor::MiddleCenter,
     true,
     false,
     false,
     false,
     {{{50, 100, -1}, {10, 30}}, {{50, 200, -1}, {10, 30}}},
     {{0, 35, 75, 30}, {75, 35, 125, 30}}},
    {"a row without flexible children is placed by the alignment",
     false,
     {300, 100},
     {},
     5,
     TextAnchor::LowerRight,
     true,
     true,
     false,
     false,
     {{{-1, 50, -1, -1, 20}}, {{-1, 60, -1, -1, 20}}},
     {{185, 80, 50, 20}, {240, 80, 60, 20}}},
    {"forced expansion spreads the children over the whole row",
     false,
     {300, 100},
     {},
     0,
     TextAnchor::UpperLeft,
     true,
     true,
     true,
     true,
     {{{-1, 50}}, {{-1, 100}}},
     {{0, 0, 125, 100}, {125, 0, 175, 100}}},
    {"children whose size the row does not control keep it and sit in their cells",
     false,
     {300, 100},
     {},
     0,
     TextAnchor::MiddleCenter,
     false,
     false,
     true,
     false,
     {{{}, {40, 30}}, {{}, {60, 30}}},
     {{50, 35, 40, 30}, {190, 35, 60, 30}}},
    {"a column stacks from the top with padding and spacing and fills the width",
     true,
     {100, 300},
     {5, 5, 10, 0},
     4,
     TextAnchor::UpperLeft,
     true,
     true,
     true,
     false,
     {{{-1, -1, -1, -1, 50}}, {{-1, -1, -1, -1, 30}}},
     {{5, 10, 90, 50}, {5, 64, 90, 30}}},
    {"a column short of room shrinks towards the minimum heights",
     true,
     {100, 100},
     {},
     0,
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     false,
     {{{-1, 40, -1, 20, 80}}, {{-1, 40, -1, 20, 80}}},
     {{0, 0, 40, 50}, {0, 50, 40, 50}}},
    {"a column with room to spare centres itself",
     true,
     {100, 200},
     {},
     10,
     TextAnchor::MiddleCenter,
     true,
     true,
     false,
     false,
     {{{-1, 40, -1, -1, 50}}, {{-1, 60, -1, -1, 50}}},
     {{30, 45, 40, 50}, {20, 105, 60, 50}}},
};

class LayoutGroupTest : public ::testing::Test {
protected:
    // The group has no parent to stretch with, so its size delta is its whole size.
    RectTransform& MakeGroupRoot(Vector2 size) {
        RectTransform& rect = GetRectTransform(GameObject::Create("Group"));
        rect.SetSizeDelta(size);
        return rect;
    }
    RectTransform& AddChild(RectTransform& parent, const std::string& name, Vector2 size) {
        RectTransform& child = GetRectTransform(parent.gameObject().AddChild(name));
        child.SetSizeDelta(size);
        return child;
    }

    Engine engine;
};

// Columns follow the same arithmetic along the height. Two children with minimum 20 and preferred
// 80 in a height of 100 get 50 each; two of 50 with a spacing of 10 in a height of 200 start at
// (200 - 110) / 2 = 45.
TEST_F(LayoutGroupTest, RowsAndColumnsSizeAndPlaceTheirChildren) {
    for (const RowCase& row : kRowCases) {
        RectTransform& group = MakeGroupRoot(row.groupSize);
        HorizontalOrVerticalLayoutGroup* layout = nullptr;
        if (row.vertical) {
            layout = &group.gameObject().AddComponent<VerticalLayoutGroup>();
        } else {
            layout = &group.gameObject().AddComponent<HorizontalLayoutGroup>();
        }
        // Each case writes all of these settings, so none of the expected boxes leans on a
        // component's defaults.
        layout->SetPadding(row.padding);
        layout->SetSpacing(row.spacing);
        layout->SetChildAlignment(row.alignment);
        layout->SetChildControlWidth(row.controlWidth);
        layout->SetChildControlHeight(row.controlHeight);
        layout->SetChildForceExpandWidth(row.expandWidth);
        layout->SetChildForceExpandHeight(row.expandHeight);
        std::vector<RectTransform*> children;
        for (const Child& wanted : row.children) {
            RectTransform& child = AddChild(group, "Child", wanted.size);
            AddElement(child.gameObject(), wanted.wants);
            children.push_back(&child);
        }
        engine.Step();
        // Stops here on a mismatch, because the loop below uses the same index for both vectors.
        ASSERT_EQ(children.size(), row.expected.size()) << row.what;
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(BoxInParent(*children[i]), row.expected[i]) << row.what << ", child " << i;
        }
        // The extra step gives the engine a frame to finish with this group before the next case
        // builds its own.
        Destroy(group.gameObject());
        engine.Step();
    }
}

TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenAreLeftOut) {
    RectTransform& group = MakeGroupRoot({100, 300});
    auto& column = group.gameObject().AddComponent<VerticalLayoutGroup>();
    // With forced expansion the 220 left over in the column would be shared out and First would
    // not stay 50 high.
    column.SetChildForceExpandHeight(false);
    RectTransform& first = AddChild(group, "First", {10, 10});
    AddElement(first.gameObject(), {-1, -1, -1, -1, 50});
    RectTransform& hidden = AddChild(group, "Hidden", {10, 10});
    AddElement(hidden.gameObject(), {-1, -1, -1, -1, 50});
    hidden.gameObject().SetActive(false);
    // Free sits between First and Last in child order, so if the column counted it, Last would be
    // pushed down.
    RectTransform& free = AddChild(group, "Free", {33, 44});
    free.SetAnchoredPosition({7, 8});
    AddElement(free.gameObject(), {-1, -1, -1, -1, 50}).SetIgnoreLayout(true);
    RectTransform& last = AddChild(group, "Last", {10, 10});
    AddElement(last.gameObject(), {-1, -1, -1, -1, 30});

    engine.Step();

    EXPECT_EQ(BoxInParent(first), (Box{0, 0, 100, 50}));
    EXPECT_EQ(BoxInParent(last), (Box{0, 50, 100, 30}));
    EXPECT_EQ(free.sizeDelta(), Vector2(33, 44));
    EXPECT_EQ(free.anchoredPosition(), Vector2(7, 8));
    // Anchors still in the centre show that the column did not take over placing this child.
    EXPECT_EQ(free.anchorMin(), Vector2(0.5f, 0.5f));
    // Only First and Last count: 50 + 30.
    EXPECT_EQ(column.preferredHeight(), 80.0f);

    // Taking the mark off brings the child back into the column.
    free.gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(false);
    engine.Step();
    // Back in its place in child order, Free takes the 50 below First and moves Last from 50 to
    // 100.
    EXPECT_EQ(BoxInParent(free), (Box{0, 50, 100, 50}));
    EXPECT_EQ(BoxInParent(last), (Box{0, 100, 100, 30}));
}

TEST_F(LayoutGroupTest, AGroupAsksItsParentForTheRoomOfItsChildren) {
    RectTransform& group = MakeGroupRoot({10, 10});
    auto& row = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({4, 6, 1, 2});
    row.SetSpacing(5);
    AddElement(AddChild(group, "A", {0, 0}).gameObject(), {20, 30, 1, 10, 40, 2});
    AddElement(AddChild(group, "B", {0, 0}).gameObject(), {15, 10, -1, 25, 5, -1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);

    // Along the row sizes add up with the spacing (B's preferred width is raised to its
    // minimum); across it the largest child counts. Forced expansion makes both flexible.
    EXPECT_EQ(row.minWidth(), 10 + 20 + 5 + 15.0f);
    EXPECT_EQ(row.preferredWidth(), 10 + 30 + 5 + 15.0f);
    // A keeps its flexible 1 and B's unset value is raised to 1; along the row they add up.
    EXPECT_EQ(row.flexibleWidth(), 2.0f);
    EXPECT_EQ(row.minHeight(), 3 + 25.0f);
    EXPECT_EQ(row.preferredHeight(), 3 + 40.0f);
    // Across the row the larger counts: A's 2 against B's raised 1.
    EXPECT_EQ(row.flexibleHeight(), 2.0f);
}

// Only the top-left corners are listed, since the cells all have the size set by the test. A case
// needs one corner for each of its cells, in child order.
struct GridCase {
    const char* what;
    GridLayoutGroup::Constraint constraint;
    int constraintCount;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    int cells;
    std::vector<Vector2> expectedTopLeft;
};

// With 350 less 20 of padding, 330 holds three columns of 100 with gaps of 10 (320), despite the
// constraint count of 2, which a flexible grid does not use. Centring that block shifts it by half
// of the spare 10, so from the upper right the cells start at 235, 125 and 15. Five cells in two
// fixed columns need three rows, filled downwards first. Three cells in two fixed rows make two
// columns, and starting at the lower left puts the first two in the bottom row at 65.
const GridCase kGridCases[] = {
    {"a flexible grid fills rows of as many cells as its width holds",
     GridLayoutGroup::Constraint::Flexible,
     2,
     GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::Axis::Horizontal,
     TextAnchor::UpperLeft,
     5,
     {{10, 10}, {120, 10}, {230, 10}, {10, 65}, {120, 65}}},
    {"a grid from the upper right corner mirrors its columns and centres the block",
     GridLayoutGroup::Constraint::Flexible,
     2,
     GridLayoutGroup::Corner::UpperRight,
     GridLayoutGroup::Axis::Horizontal,
     TextAnchor::UpperCenter,
     5,
     {{235, 10}, {125, 10}, {15, 10}, {235, 65}, {125, 65}}},
    {"a grid of fixed columns filled column by column",
     GridLayoutGroup::Constraint::FixedColumnCount,
     2,
     GridLayoutGroup::Corner::UpperLeft,
     GridLayoutGroup::Axis::Vertical,
     TextAnchor::UpperLeft,
     5,
     {{10, 10}, {10, 65}, {10, 120}, {120, 10}, {120, 65}}},
    {"a grid of fixed rows from the lower left corner",
     GridLayoutGroup::Constraint::FixedRowCount,
     2,
     GridLayoutGroup::Corner::LowerLeft,
     GridLayoutGroup::Axis::Horizontal,
     TextAnchor::UpperLeft,
     3,
     {{10, 65}, {120, 65}, {10, 10}}},
};

TEST_F(LayoutGroupTest, GridsPlaceCellsByCornerAxisAndConstraint) {
    for (const GridCase& grid : kGridCases) {
        RectTransform& group = MakeGroupRoot({350, 400});
        auto& layout = group.gameObject().AddComponent<GridLayoutGroup>();
        layout.SetCellSize({100, 50});
        layout.SetSpacing({10, 5});
        layout.SetPadding({10, 10, 10, 10});
        layout.SetConstraint(grid.constraint);
        layout.SetConstraintCount(grid.constraintCount);
        layout.SetStartCorner(grid.corner);
        layout.SetStartAxis(grid.axis);
        layout.SetChildAlignment(grid.alignment);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < grid.cells; ++i) {
            // A size of 1 x 1 makes sure that the 100 x 50 expected below can only come from the
            // grid.
            cells.push_back(&AddChild(group, "Cell", {1, 1}));
        }
        engine.Step();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Vector2 at = grid.expectedTopLeft[i];
            EXPECT_EQ(BoxInParent(*cells[i]), (Box{at.x, at.y, 100, 50}))
                << grid.what << ", cell " << i;
            // Whatever corner the filling starts from, cells are anchored to the group's top-left
            // corner.
            EXPECT_EQ(cells[i]->anchorMin(), Vector2(0, 1)) << grid.what;
            EXPECT_EQ(cells[i]->anchorMax(), Vector2(0, 1)) << grid.what;
        }
        Destroy(group.gameObject());
        engine.Step();
    }
}

TEST_F(LayoutGroupTest, AGridAsksForTheRoomOfItsRowsAndColumns) {
    RectTransform& group = MakeGroupRoot({350, 400});
    auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    grid.SetPadding({10, 10, 10, 10});
    for (int i = 0; i < 5; ++i) {
        AddChild(group, "Cell", {1, 1});
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Flexible: one column at least, three (the square root of five, rounded up) preferably;
    // three columns fit the width, so two rows.
    EXPECT_EQ(grid.minWidth(), 20 + 100.0f);
    EXPECT_EQ(grid.preferredWidth(), 20 + 3 * 110 - 10.0f);
    EXPECT_EQ(grid.preferredHeight(), 20 + 2 * 55 - 5.0f);
    // A grid asks for no share of spare room; -1 is the value for unset.
    EXPECT_EQ(grid.flexibleWidth(), -1.0f);

    // Two fixed columns make the minimum width that of both columns, 230, and five cells now need
    // three rows, 180 high with the padding.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(grid.minWidth(), 20 + 2 * 110 - 10.0f);
    EXPECT_EQ(grid.preferredHeight(), 20 + 3 * 55 - 5.0f);
}

}  // namespace
