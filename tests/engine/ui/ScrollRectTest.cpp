/*
 * Drives a scrolling list frame by frame and checks where its content ends up under coasting,
 * dragging, edge handling and direct positioning. The fixture hangs 3000 units of content from the
 * top of a 1000 unit viewport, so the anchored y runs from 0 at the top to 2000 at the bottom, and
 * y() is what the tests read. Position setters move the content at once, while coasting, springing
 * back and the change event need engine steps; these use a fixed frame length so that distances
 * can be calculated.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Image;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

constexpr double kFrame = 1.0 / 60.0;

// A vertical list: a 1000 x 1000 viewport at the screen's bottom left, and content of
// 1000 x 3000 hanging from the viewport's top (its top edge at the viewport's top).
class ScrollRectTest : public uitest::UiFixture {
protected:
    ScrollRectTest() {
        Image& view = Box("Scroll View", {0, 0, 1000, 1000});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &engine::GetRectTransform(view.gameObject().AddChild("Content"));
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        // With the anchors stretched along the viewport's top edge, a width delta of 0 means the
        // full width, while 3000 is the height itself.
        content->SetSizeDelta({0, 3000});
        scroll->SetContent(content);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
    }

    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, InertiaKeepsTheContentMovingAtAVelocityThatShrinksByTheDecelerationRate) {
    engine.Step(kFrame);
    scroll->SetVelocity({0, 1000});
    engine.StepFrames(60, kFrame);
    // Each frame keeps 0.135^(1/60) of the velocity and then moves by it.
    double keep = std::pow(0.135, kFrame);
    // Sums the series 1000 / 60 * (keep + keep^2 + ... + keep^60), about 425 units, well short of
    // the 2000 where the edge would interfere.
    double travelled = 1000.0 * kFrame * keep * (1.0 - std::pow(keep, 60)) / (1.0 - keep);
    EXPECT_NEAR(scroll->velocity().y, 135.0, 0.05);
    EXPECT_NEAR(y(), travelled, 0.05);
    EXPECT_EQ(scroll->velocity().x, 0.0f);
}

TEST_F(ScrollRectTest, TheCoastEndsBelowOneUnitPerSecondAndStopMovementEndsItAtOnce) {
    engine.Step(kFrame);
    scroll->SetVelocity({0, 10});
    // 10 * 0.135^t falls below 1 after about 1.15 s.
    engine.StepSeconds(1.1, kFrame);
    // About 1.1 is left here; a tenth of a second later it would be about 0.9, and the velocity is
    // exactly 0 instead.
    EXPECT_GT(scroll->velocity().y, 0.0f);
    engine.StepSeconds(0.1, kFrame);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    float rest = y();
    engine.StepFrames(5, kFrame);
    EXPECT_EQ(y(), rest);

    scroll->SetVelocity({0, 500});
    engine.Step(kFrame);
    scroll->StopMovement();
    rest = y();
    engine.StepFrames(5, kFrame);
    EXPECT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, AReleasedDragCoastsOnWithTheDragsVelocity) {
    engine.Step(kFrame);
    Press({500, 500});
    for (int i = 1; i <= 10; ++i) {
        // One move of 20 pixels per frame of 1/60 s makes 1200 units per second. Ten moves cover
        // 200, yet the content follows for 180, as the first one goes into starting the drag.
        engine::Input::SimulatePointerMove({500, 500 + 20.0f * i});
        engine.Step(kFrame);
    }
    float released = y();
    EXPECT_NEAR(released, 180.0f, 0.01f) << "the 10-pixel threshold is not followed";
    Release();
    float velocity = scroll->velocity().y;
    EXPECT_GT(velocity, 600.0f);
    EXPECT_LT(velocity, 1200.0f) << "the drag's 1200 units per second, smoothed";
    engine.StepFrames(30, kFrame);
    // Even from the lower bound of 600, half a second of coasting covers about 186 units.
    EXPECT_GT(y(), released + 100.0f);
}

TEST_F(ScrollRectTest, AnElasticListDraggedPastItsTopResistsAndSpringsBack) {
    engine.Step(kFrame);
    Press({500, 500});
    MoveTo({500, 400});
    MoveTo({500, 300});  // 190 pixels down from where the drag began at 490
    float pulled = y();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -190.0f) << "the content follows less than the finger past the edge";
    Release();
    engine.StepSeconds(1.0, kFrame);
    EXPECT_NEAR(y(), 0.0f, 0.5f);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, AClampedListStopsAtItsEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    engine.Step(kFrame);
    // Without an edge this would travel about 2400 units in two seconds, enough to pass the limit
    // of 2000.
    scroll->SetVelocity({0, 5000});
    engine.StepSeconds(2.0, kFrame);
    EXPECT_FLOAT_EQ(y(), 2000.0f) << "the content's bottom at the viewport's bottom";

    Press({500, 500});
    MoveTo({500, 900});
    MoveTo({500, 1000});
    EXPECT_FLOAT_EQ(y(), 2000.0f);
    Release();
}

TEST_F(ScrollRectTest, TheNormalizedPositionReadsOneAtTheTopAndMovesTheContentWhenSet) {
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // The reading is 1 - y / 2000, so 0 gives 2000 and 0.25 gives 1500. Both writes come before
    // the next step, which reports just the last.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(y(), 2000.0f);
    scroll->SetNormalizedPosition({0.0f, 0.25f});
    EXPECT_FLOAT_EQ(y(), 1500.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.25f);
    engine.Step(kFrame);
    ASSERT_EQ(positions.size(), 1u) << "one change event for the frame";
    EXPECT_FLOAT_EQ(positions[0].y, 0.25f);
    engine.Step(kFrame);
    EXPECT_EQ(positions.size(), 1u) << "nothing moved";
}

TEST_F(ScrollRectTest, AListFilledThisFrameIsScrolledByItsNewSize) {
    auto& column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildForceExpandHeight(false);
    content->gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    engine.Step(kFrame);
    for (int row = 0; row < 30; ++row) {
        engine::GameObject& item = content->gameObject().AddChild("Row");
        engine::GetRectTransform(item);
        item.AddComponent<engine::LayoutElement>().SetPreferredHeight(100.0f);
    }
    // No step runs between adding the rows and this call, so it has to work with an up-to-date
    // layout: 30 rows of 100 make 3000, less the viewport's 1000.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->rect().height, 3000.0f);
    EXPECT_FLOAT_EQ(y(), 2000.0f);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportStaysWhereItsPivotPutsIt) {
    content->SetSizeDelta({0, 400});
    engine.Step(kFrame);
    scroll->SetVelocity({0, 3000});
    engine.StepSeconds(1.0, kFrame);
    EXPECT_NEAR(y(), 0.0f, 0.5f);
    // With nothing to scroll the reading is 0, although the content rests at the top, where a
    // longer list reads 1.
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, AHorizontalDragDoesNotMoveAVerticalList) {
    engine.Step(kFrame);
    Press({500, 500});
    MoveTo({700, 520});
    MoveTo({900, 540});
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_NEAR(y(), 20.0f, 0.01f) << "only the vertical part of the drag counts";
    Release();
}

TEST_F(ScrollRectTest, AButtonInTheListIsClickedByATapButNotByADragThatScrolls) {
    Image& row = Box(content->gameObject(), "Row", {0, 0, 1000, 100});
    row.rectTransform().SetAnchors({0, 1}, {0, 1});
    row.rectTransform().SetAnchoredPosition({0, -100});  // the list's first row
    int clicks = 0;
    row.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    engine.Step(kFrame);
    Tap({500, 950});
    EXPECT_EQ(clicks, 1);
    Press({500, 950});
    MoveTo({500, 980});
    MoveTo({500, 990});
    // The row has moved up with the list and is still under the pointer, so it is the drag that
    // cancels the click, not leaving the button.
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(y(), 0.0f);
}

}  // namespace
