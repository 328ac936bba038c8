/*
 * Checks curve evaluation between, at and beyond the keys, the factory functions, and adding keys,
 * with expected values worked out from the cubic Hermite basis.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace engine;

TEST(AnimationCurve, HermiteSegmentsFollowValuesAndTangents) {
    // The keys are given out of time order and must be sorted. The third argument is the tangent
    // arriving at a key, the fourth the one leaving it.
    AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(2, 4, 1, -2), Keyframe(1, 1, 3, 3)});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[1].time, 1.0f);
    // u = 0.5 in 0..1: h00 0.5, h10 0.125, h01 0.5, h11 -0.125 -> 0.5 - 0.375.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.125f);
    // u = 0.25 in 1..2: 0.84375 * 1 + 0.140625 * 3 + 0.15625 * 4 - 0.046875 * 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 1.84375f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
}

TEST(AnimationCurve, OutsideItsKeysTheCurveHoldsTheEndValues) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_EQ(curve.Evaluate(-5), 10.0f);
    EXPECT_EQ(curve.Evaluate(9), 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 15.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    // Both keys share time 1, so there is no slope to compute; the first value is held instead of
    // dividing by zero.
    EXPECT_EQ(AnimationCurve::Linear(1, 7, 1, 9).Evaluate(5), 7.0f);
}

TEST(AnimationCurve, ConstantAndEaseInOutFactories) {
    AnimationCurve width = AnimationCurve::Constant(0, 1, 0.25f);
    EXPECT_EQ(width.Evaluate(0.3f), 0.25f);
    EXPECT_EQ(width.Evaluate(1.0f), 0.25f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 5.0f);
    // With flat tangents just the end value counts: at u = 0.25, 0.15625 * 10 = 1.5625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.5625f);
}

TEST(AnimationCurve, AnInfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve curve({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesADuplicateTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    EXPECT_EQ(curve.AddKey(1, 5), 1);
    // A taken time returns -1 instead of an index, and the earlier value 5 stays.
    EXPECT_EQ(curve.AddKey(1, 6), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.Evaluate(1), 5.0f);
}

}  // namespace
