/*
 * Checks the scalar helpers: rounding, clamping, interpolation, angles, comparison and the damped
 * spring. The spring tests carry the most state, because SmoothDamp returns the new position and
 * also updates the velocity passed to it, and the caller must hand both back on the next step.
 * ExpectDampSteps does this for a table of expected steps. The last test leaves out the delta, so
 * the step length comes from the current Clock, which the test installs and removes again.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/time/Clock.h"

namespace {

using namespace engine;

// Halves go to the even neighbour, so 0.5 and 2.5 go down while 1.5 and 3.5 go up. Values outside
// the int range stop at its ends, as 3e9 does at INT_MAX, and NAN gives 0; a plain cast of these
// would be undefined.
TEST(Mathf, RoundToIntRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},       {3.5f, 4},        {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {2.49f, 2},      {2.51f, 3},       {-2.51f, -3},
                          {0.0f, 0},   {7.0f, 7},   {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
    }
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(-3.5f), -4.0f);
}

TEST(Mathf, FloorAndCeilGoDownAndUpAlsoBelowZero) {
    // A cast to int would cut -0.5 to 0; the floor has to be -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.99f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    EXPECT_EQ(Mathf::CeilToInt(INFINITY), INT_MAX);
}

TEST(Mathf, ClampKeepsValuesInsideTheRange) {
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(3.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 2.0f), 1.5f);
    EXPECT_EQ(Mathf::Clamp(7, 1, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-7, 1, 5), 1);
    EXPECT_EQ(Mathf::Clamp01(1.25f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.25f), 0.0f);
    // Lerp limits the fraction 1.5 to 1 and ends on 4, while the unclamped form goes on to 2 + 2 *
    // 1.5 = 5.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    // Equal ends leave no range to divide by, and the result is 0 instead of NaN or infinity.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, AnglesWrapTheShortWayRound) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // 540 degrees is half a turn, equally far both ways; the result is +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // The result is not wrapped back: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -2.0f, 3.0f), -2.0f);
}

TEST(Mathf, ApproximatelyAllowsAMillionthOfTheLargerValue) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the values: a millionth of 1000000 is about 1, so a gap of 0.5
    // passes. Near zero it shrinks as well, so 1e-30 does not equal 0.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothStepEasesInAndOut) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // At a quarter of the way the blend is 0.25^2 * (3 - 2 * 0.25) = 0.15625, times the range of
    // 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

// Expected values worked out from the spring formula in double precision.
struct DampStep {
    float value;
    float velocity;
};

void ExpectDampSteps(float current, float target, float smoothTime, float maxSpeed, float dt,
                     const std::vector<DampStep>& steps) {
    // Starts at rest, then feeds each step's position and velocity into the next, so an error in
    // one step also shows in those after it.
    float velocity = 0.0f;
    for (size_t i = 0; i < steps.size(); ++i) {
        current = Mathf::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
        EXPECT_NEAR(current, steps[i].value, 2e-6f) << "step " << i;
        EXPECT_NEAR(velocity, steps[i].velocity, 2e-6f) << "step " << i;
    }
}

TEST(Mathf, SmoothDampFollowsTheSpringStepByStep) {
    ExpectDampSteps(0.0f, 10.0f, 1.0f, Mathf::Infinity, 0.1f,
                    {{0.1726341f, 3.2757886f},
                     {0.6105577f, 5.3653956f},
                     {1.2120490f, 6.5909633f},
                     {1.9035240f, 7.1968676f}});
    ExpectDampSteps(
        5.0f, -1.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f,
        {{4.9664479f, -3.9776320f}, {4.8737527f, -7.1197002f}, {4.7347083f, -9.5578471f}});
}

TEST(Mathf, SmoothDampLimitsTheChangeToMaxSpeedTimesSmoothTime) {
    // The change is limited to 2 * 1 = 2 of the 10 units, so the first step is a fifth of the
    // unlimited one above: 0.1726341 / 5 = 0.0345268.
    ExpectDampSteps(0.0f, 10.0f, 1.0f, 2.0f, 0.1f,
                    {{0.0345268f, 0.6551577f}, {0.1227076f, 1.0843894f}, {0.2460402f, 1.3656038f}});
}

TEST(Mathf, SmoothDampThatWouldOvershootStopsOnTheTargetAtRest) {
    // Only 0.01 from the target at speed 5, a step of 0.1 would pass it. The checks are exact
    // because the value must land on the target, not near it.
    float velocity = 5.0f;
    float value = Mathf::SmoothDamp(9.99f, 10.0f, velocity, 0.1f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampAtTheTargetInAFrameOfZeroLengthKeepsAFiniteVelocity) {
    float velocity = 0.0f;
    // A velocity taken as distance over time would be 0 / 0 here. A NaN would stay in the velocity
    // and spoil later steps, which the second call would reveal.
    float value = Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(velocity, 0.0f);
    value = Mathf::SmoothDamp(value, 4.0f, velocity, 0.2f, Mathf::Infinity, 0.1f);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_GT(value, 3.0f);
}

TEST(Mathf, SmoothDampWithoutADeltaUsesTheFrameDeltaOfTheCurrentClock) {
    auto source = std::make_unique<ManualClockSource>();
    // The clock takes ownership of the source, so this raw pointer is kept to move time by hand
    // and is valid only while the clock lives.
    ManualClockSource* manual = source.get();
    Clock clock(std::move(source));
    Clock::SetCurrent(&clock);
    // Time moves before BeginFrame, so the new frame has a delta of 0.1 and the step matches the
    // first one of the explicit test above.
    manual->Advance(0.1);
    clock.BeginFrame();
    float velocity = 0.0f;
    float value = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f);
    // The local clock is uninstalled before it goes out of scope, so no dangling pointer stays
    // behind as the current clock.
    Clock::SetCurrent(nullptr);
    EXPECT_NEAR(value, 0.1726341f, 2e-6f);
    EXPECT_NEAR(velocity, 3.2757886f, 2e-6f);
}

}  // namespace
