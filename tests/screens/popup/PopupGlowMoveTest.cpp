/*
 * Steps a glow frame by frame on the manual clock and checks that its position follows an ellipse
 * around its start, with offsets cut to whole numbers and a counter that wraps.
 */
#include "screens/popup/PopupGlowMove.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/world/Transform.h"

namespace {

using skyvane::PopupGlowMove;

class PopupGlowMoveTest : public ::testing::Test {
protected:
    PopupGlowMoveTest() {
        engine::GameObject& object = engine::GameObject::Create("Glow");
        transform = &engine::GetTransform(object);
        transform->SetLocalPosition(engine::Vector3(10.0f, 20.0f, 3.0f));
        glow = &object.AddComponent<PopupGlowMove>();
        glow->a = 100;
        glow->b = 50;
        glow->x = 5;
        glow->y = -5;
    }

    engine::Engine engine;
    engine::Transform* transform = nullptr;
    PopupGlowMove* glow = nullptr;
};

// The counter grows by 3 a frame and the angle is a two-hundredth of it: 105 frames give 315, or
// 1.575 rad. X and Y are added to the start, so the first step lands on 10 + 104 = 114 and 20 - 5
// = 15.
TEST_F(PopupGlowMoveTest, EachFrameStepsAroundTheEllipseFromWhereItStarted) {
    engine.Step();  // starts and takes its first step
    EXPECT_EQ(glow->startPosition, engine::Vector3(10.0f, 20.0f, 3.0f));
    EXPECT_EQ(glow->alpha, 3);
    // 100 cos(0.015) = 99.98 and 50 sin(0.015) = 0.75, both cut to their whole part.
    EXPECT_EQ(glow->X, 5 + 99);
    EXPECT_EQ(glow->Y, -5 + 0);
    EXPECT_EQ(transform->localPosition(), engine::Vector3(114.0f, 15.0f, 3.0f));

    engine.StepFrames(104);  // alpha 315: a quarter turn and a little (1.575 rad)
    EXPECT_EQ(glow->alpha, 315);
    EXPECT_EQ(glow->X, 5 + 0);    // 100 cos(1.575) = -0.42
    EXPECT_EQ(glow->Y, -5 + 49);  // 50 sin(1.575) = 49.99
    EXPECT_EQ(transform->localPosition(), engine::Vector3(15.0f, 64.0f, 3.0f));
}

// The limit is tested before the counter grows, so 1250 still goes on to 1253, and the step after
// that starts from 0 and gives 3.
TEST_F(PopupGlowMoveTest, TheCounterWrapsOnceItIsPast1250) {
    engine.Step();
    glow->alpha = 1247;
    engine.Step();
    EXPECT_EQ(glow->alpha, 1250);
    engine.Step();
    EXPECT_EQ(glow->alpha, 1253);
    engine.Step();
    EXPECT_EQ(glow->alpha, 3);
    EXPECT_EQ(glow->X, 5 + 99);
}

}  // namespace
