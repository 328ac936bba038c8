/*
 * Checks when layout runs within a frame and in which order groups are laid out. Most tests build
 * a small tree of groups, step the engine and read the resulting boxes; changes to a layout
 * element are picked up by the next step, or at once by a forced rebuild. Nested trees check that
 * sizes travel from the inside out and that a separate inner group still sees the final size of
 * the widget it stretches with. The last test makes its own engines, one after another, to show
 * that layout works in each.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using layout_test::AddElement;
using layout_test::Box;
using layout_test::BoxInParent;

// Widens its layout element in LateUpdate, the last moment game code has in a frame.
class LateWidener : public Component {
public:
    // Negative leaves the layout element untouched, so a test can switch the widening on between
    // two frames.
    float width = -1;

protected:
    // Needs a LayoutElement on the same object, which AddCell provides.
    void LateUpdate() override {
        if (width >= 0) {
            GetComponent<LayoutElement>()->SetPreferredWidth(width);
        }
    }
};

class LayoutRebuilderTest : public ::testing::Test {
protected:
    // A row 300 wide whose children keep their preferred widths.
    RectTransform& MakeRow() {
        RectTransform& row = GetRectTransform(GameObject::Create("Row"));
        row.SetSizeDelta({300, 50});
        auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        // With forced expansion a lone cell would fill all 300, and a change of its preferred
        // width would not show.
        layout.SetChildForceExpandWidth(false);
        return row;
    }
    // Only the preferred width is set. The height is left to the row, which is why the cells come
    // out 50 high.
    RectTransform& AddCell(RectTransform& parent, float preferredWidth) {
        RectTransform& cell = GetRectTransform(parent.gameObject().AddChild("Cell"));
        AddElement(cell.gameObject(), {-1, preferredWidth});
        return cell;
    }

    Engine engine;
};

TEST_F(LayoutRebuilderTest, TheFrameIsLaidOutBeforeItIsDrawn) {
    RectTransform& row = MakeRow();
    RectTransform& cell = AddCell(row, 50);
    auto& widener = cell.gameObject().AddComponent<LateWidener>();
    std::vector<float> drawnWidths;
    // The hook samples the width while the frame is being rendered, after LateUpdate. It holds
    // references to locals, so it must not run once the test body has ended.
    engine.AddFrameHook(FramePhase::Render, [&] { drawnWidths.push_back(cell.rect().width); });

    engine.Step();
    // Takes effect in the LateUpdate of the second step, and that same frame must already draw 80.
    // The third step checks that the width holds.
    widener.width = 80;
    engine.Step();
    engine.Step();

    EXPECT_EQ(drawnWidths, (std::vector<float>{50, 80, 80}));
}

TEST_F(LayoutRebuilderTest, AForcedRebuildLaysOutAtOnce) {
    RectTransform& row = MakeRow();
    RectTransform& first = AddCell(row, 50);
    RectTransform& second = AddCell(row, 70);
    engine.Step();
    ASSERT_EQ(BoxInParent(second), (Box{50, 0, 70, 50}));

    first.gameObject().GetComponent<LayoutElement>()->SetPreferredWidth(100);
    // Changing the element alone moves nothing yet; the neighbour stays at 50 until a layout runs.
    EXPECT_EQ(BoxInParent(second).left, 50.0f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(BoxInParent(first), (Box{0, 0, 100, 50}));
    EXPECT_EQ(BoxInParent(second), (Box{100, 0, 70, 50}));
}

TEST_F(LayoutRebuilderTest, NestedGroupsAreLaidOutFromTheInnermostSizes) {
    // A list of rows sized to its content; each row as high as its tallest cell.
    RectTransform& list = GetRectTransform(GameObject::Create("List"));
    // The height of 10 is a placeholder that the fitter has to replace with 30 + 4 + 50 = 84.
    list.SetSizeDelta({200, 10});
    auto& column = list.gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(4);
    column.SetChildForceExpandHeight(false);
    list.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    const float cellHeights[2][2] = {{20, 30}, {50, 10}};
    for (const auto& heights : cellHeights) {
        RectTransform& row = GetRectTransform(list.gameObject().AddChild("Row"));
        // Without forced height a cell of 10 stays 10 high in a row of 50. Forced width stays on,
        // so two cells that prefer 40 share the spare 120 and become 100 wide each.
        row.gameObject().AddComponent<HorizontalLayoutGroup>().SetChildForceExpandHeight(false);
        for (float height : heights) {
            AddElement(GetRectTransform(row.gameObject().AddChild("Cell")).gameObject(),
                       {-1, 40, -1, -1, height});
        }
        rows.push_back(&row);
    }

    engine.Step();

    EXPECT_EQ(list.rect().height, 30 + 4 + 50.0f);
    EXPECT_EQ(BoxInParent(*rows[0]), (Box{0, 0, 200, 30}));
    EXPECT_EQ(BoxInParent(*rows[1]), (Box{0, 34, 200, 50}));
    // Force-expanded cells share the row's width.
    RectTransform& cell = *FindRectTransform(rows[1]->gameObject().GetChild(1));
    EXPECT_EQ(BoxInParent(cell), (Box{100, 0, 100, 10}));
}

TEST_F(LayoutRebuilderTest, AGroupBelowAPlainWidgetIsLaidOutAfterItsOuterGroupInTheSameFrame) {
    RectTransform& row = GetRectTransform(GameObject::Create("Row"));
    row.SetSizeDelta({300, 50});
    row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The cell has a layout element but is no group, so it breaks the chain between the row and
    // the inner column.
    RectTransform& cell = AddCell(row, 50);
    RectTransform& inner = GetRectTransform(cell.gameObject().AddChild("Inner"));
    // Anchors at opposite corners with a zero size delta make the inner rect follow the cell's
    // size. Laid out before the row, the column would therefore work with an outdated width.
    inner.SetAnchors(Vector2::zero, Vector2::one);
    inner.SetSizeDelta(Vector2::zero);
    inner.gameObject().AddComponent<VerticalLayoutGroup>();
    // The leaf has no layout element and asks for nothing, so its size comes from forced expansion
    // alone.
    RectTransform& leaf = GetRectTransform(inner.gameObject().AddChild("Leaf"));

    engine.Step();

    // The cell takes the whole row (forced expansion), the inner column the whole cell.
    EXPECT_EQ(BoxInParent(cell), (Box{0, 0, 300, 50}));
    EXPECT_EQ(BoxInParent(leaf), (Box{0, 0, 300, 50}));
}

TEST_F(LayoutRebuilderTest, AnInactiveGroupLeavesItsChildrenAlone) {
    RectTransform& row = MakeRow();
    RectTransform& cell = AddCell(row, 50);
    engine.Step();
    row.gameObject().SetActive(false);
    // The change is made while the row is inactive: the next step must leave the cell at 50, and
    // activating the row must be enough to bring in the 90.
    cell.gameObject().GetComponent<LayoutElement>()->SetPreferredWidth(90);
    engine.Step();
    EXPECT_EQ(cell.rect().width, 50.0f);
    row.gameObject().SetActive(true);
    engine.Step();
    EXPECT_EQ(cell.rect().width, 90.0f);
}

TEST(LayoutRebuilder, EveryNewEngineLaysOutItsFrames) {
    for (int round = 0; round < 3; ++round) {
        // Each engine is destroyed at the end of its round, before the next is made. Layout that
        // was set up only for the first engine would fail from round 1 on.
        auto engine = std::make_unique<Engine>();
        RectTransform& row = GetRectTransform(GameObject::Create("Row"));
        row.SetSizeDelta({300, 50});
        row.gameObject().AddComponent<HorizontalLayoutGroup>();
        RectTransform& cell = GetRectTransform(row.gameObject().AddChild("Cell"));
        engine->Step();
        EXPECT_EQ(cell.rect().width, 300.0f) << "round " << round;
    }
}

}  // namespace
