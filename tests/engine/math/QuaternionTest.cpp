/*
 * Checks rotations: building them from Euler angles or an axis, reading the angles back, and
 * moving between two rotations. Many checks turn a known axis and look where it lands, which fixes
 * both the direction and the order of the turns. A rotation has two quaternions, q and -q, which
 * == tells apart and Angle does not, so checks that may meet either sign measure the angle
 * instead.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Quaternion, EulerTurnsAboutEachAxisTheEngineWay) {
    // This fixes the sign of each axis: a positive x turn tips forward down, not up.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // X before Y: forward tips down, and turning about y leaves down as it is.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down);
    // Z before X: right turns up, then tips forward.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward);
    // The rightmost factor acts first, so the product reads y * x * z for a turn about z, then x,
    // then y.
    EXPECT_EQ(
        Quaternion::Euler(10, 20, 30),
        Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles come back within 0 to 360, so -30 becomes 330 and 370 becomes 10. An x past 90 has an
    // equal form with a smaller x: 120 comes back as 60 with y and z both turned by 180.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},  {{-30, 200, 370}, {330, 200, 10}},
        {{0, -90, 0}, {0, 270, 0}},    {{89, 10, 20}, {89, 10, 20}},
        {{0, 0, 0}, {0, 0, 0}},        {{0, 0, 180}, {0, 0, 180}},
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& c : cases) {
        Vector3 angles = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(angles, c.out, 2e-3f);
        // The same rotation, though possibly as the negated quaternion.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), Quaternion::Euler(c.in)), 0.01f);
    }
}

TEST(Quaternion, EulerAnglesStraightUpOrDownPutTheWholeTurnInY) {
    // With x at 90 or -90, y and z turn about the same line and cannot be told apart, so z comes
    // back as 0. Looking down the two subtract, 10 - 20 = -10 or 350; looking up they add, 0 + 13
    // = 13.
    ExpectNear(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}, 0.05f);
    // Looking straight up, turning y by 10 and z by 20 is a turn of -10 about y.
    ExpectNear(Quaternion::Euler(90, 10, 20).eulerAngles(), {90, 350, 0}, 0.05f);
    ExpectNear(Quaternion::Euler(-90, 0, 13).eulerAngles(), {270, 13, 0}, 0.05f);
    // These lie on the pole or just past it, where several angle triples describe one rotation.
    // Only the rotations are compared, not the angles.
    for (Vector3 in : {Vector3(-90, 45, 100), Vector3(90.01f, 10, 20), Vector3(270, 33, -70)}) {
        Quaternion q = Quaternion::Euler(in);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q), 0.05f);
    }
}

TEST(Quaternion, AngleAxisNormalizesTheAxisAndIgnoresAZeroOne) {
    ExpectNear(Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::forward, Vector3::right);
    // A zero axis has no direction to normalize, so the result is no rotation instead of NaN.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity);
    EXPECT_EQ(Quaternion::AngleAxis(37, Vector3::right), Quaternion::Euler(37, 0, 0));
}

TEST(Quaternion, InverseUndoesTheRotationAndAngleMeasuresIt) {
    Quaternion q = Quaternion::Euler(10, 70, -40);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0, 50)), 50, 1e-3);
    // q and -q are the same rotation: no angle between them, yet not equal.
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_NE(q, negated);
}

TEST(Quaternion, SlerpMovesAtConstantAngularSpeedTheShortWay) {
    Quaternion from = Quaternion::identity;
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    EXPECT_EQ(Quaternion::Slerp(from, to, 2.0f), to);
    // Unclamped, a fraction of 2 carries the 90 degree turn on to 180.
    EXPECT_EQ(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0));
    // 350 degrees is reached by turning 10 degrees backwards.
    Quaternion half = Quaternion::Slerp(from, Quaternion::Euler(0, 350, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, -5, 0)), 0.0f, 0.05f);
}

TEST(Quaternion, LerpIsNormalizedAndGoesTheShortWay) {
    Quaternion q = Quaternion::Lerp(Quaternion::identity, Quaternion::Euler(0, 0, 90), 0.5f);
    // Blending the components alone would shorten the quaternion: halfway through a 90 degree turn
    // its length is about 0.92, so it has to be normalized again.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    EXPECT_EQ(q, Quaternion::Euler(0, 0, 45));
    Quaternion flipped = Quaternion::Euler(0, 0, 90);
    // The negated quaternion is the same turn on the far side. Blending towards it unchanged would
    // go the long way, so its sign has to be turned first.
    flipped = {-flipped.x, -flipped.y, -flipped.z, -flipped.w};
    EXPECT_EQ(Quaternion::Lerp(Quaternion::identity, flipped, 0.5f), Quaternion::Euler(0, 0, 45));
}

TEST(Quaternion, RotateTowardsTurnsAtMostTheGivenDegrees) {
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, to, 30), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, to, 120), to);
}

TEST(Quaternion, NormalizeScalesToUnitLength) {
    Quaternion q = Quaternion::Normalize({0, 0, 3, 4});
    EXPECT_FLOAT_EQ(q.z, 0.6f);
    EXPECT_FLOAT_EQ(q.w, 0.8f);
    // Zero length cannot be scaled to one and gives the identity.
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
}

}  // namespace
