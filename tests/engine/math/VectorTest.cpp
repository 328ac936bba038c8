/*
 * Checks the two-, three- and four-component vectors side by side: comparison, length, products,
 * interpolation, conversion and the damped spring. The == of the vectors has a tolerance of its
 * own, so an EXPECT_EQ on vectors is not an exact check. The spring tests therefore compare single
 * components, and they pass position and velocity from one step to the next.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace {

using namespace engine;

// Tighter than the vectors' own ==, which lets a distance of nearly 1e-5 pass.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 2e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector, EqualityToleratesASquaredDistanceBelowOneTenBillionth) {
    // A gap of 0.000009 squares to 8.1e-11, just under the limit of 1e-10; 0.00002 squares to
    // 4e-10 and is over it.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000009f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.00002f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2.000009f));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2.00002f));
}

TEST(Vector, NormalizingATinyVectorGivesZero) {
    // Its length is only 0.000001, so scaling it to one would blow up rounding noise into a
    // direction.
    EXPECT_EQ(Vector3(0.000001f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
    // Order matters: right cross up is forward, and swapping the two gives back.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 2.0f), Vector2(2, 4));
    EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {2, 4}, 2.0f), Vector2(4, 8));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
}

TEST(Vector, MoveTowardsStepsAtMostTheGivenDistance) {
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4). A step of 6 would pass it and
    // stops on it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1.0f), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 6.0f), Vector3(3, 4, 0));
    // With no distance to cover there is no direction to divide out, and the point has to stay
    // where it is.
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 0.0f), Vector2(1, 1));
}

TEST(Vector, ClampMagnitudeShortensOnlyLongVectors) {
    // Length 10 is halved to 5 with the direction kept; the next vector has length 0.5 and stays
    // unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 5.0f), Vector2(0.3f, 0.4f));
}

TEST(Vector, ScaleMinAndMaxWorkComponentByComponent) {
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), Vector3(1, 3, 3));
    EXPECT_EQ(Vector2::Max({1, 5}, {2, 3}), Vector2(2, 5));
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
}

TEST(Vector, ConversionsBetweenPlaneAndSpaceDropOrZeroZ) {
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
}

TEST(Vector, FourComponentVectorsConvertAndNormalizeLikeTheOthers) {
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector4(0, 0, 3, 4).normalized(), Vector4(0, 0, 0.6f, 0.8f));
    EXPECT_EQ(Vector4(0, 0, 0, 0.000001f).normalized(), Vector4::zero);
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero, {0, 0, 3, 4}, 1), Vector4(0, 0, 0.6f, 0.8f));
}

TEST(Vector, SmoothDampLimitsTheLengthOfTheChange) {
    // (3, 4) is 5 away and the change is limited to 2, so the spring aims at (1.2, 1.6).
    Vector3 current = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    current = Vector3::SmoothDamp(current, {3, 4, 0}, velocity, 1.0f, 2.0f, 0.1f);
    // The limit applies to the length, not to each component, so the step keeps the 3 to 4 ratio.
    // Its length of 0.0345268 equals the first step of the scalar test with the same limit.
    ExpectNear(current, {0.0207161f, 0.0276214f, 0});
    ExpectNear(velocity, {0.3930946f, 0.5241262f, 0});
    current = Vector3::SmoothDamp(current, {3, 4, 0}, velocity, 1.0f, 2.0f, 0.1f);
    ExpectNear(current, {0.0736245f, 0.0981661f, 0});
    ExpectNear(velocity, {0.6506336f, 0.8675115f, 0});
}

TEST(Vector, SmoothDampInThePlaneCarriesTheVelocityBetweenSteps) {
    Vector2 current{1, -2};
    // The starting velocity points away from the target in x, so the first step has to turn it
    // round, from 0.5 to about -0.98, while y starts from rest.
    Vector2 velocity{0.5f, 0};
    current = Vector2::SmoothDamp(current, {-1, 2}, velocity, 0.5f, Mathf::Infinity, 0.05f);
    EXPECT_NEAR(current.x, 0.9859469f, 2e-6f);
    EXPECT_NEAR(current.y, -1.9309464f, 2e-6f);
    EXPECT_NEAR(velocity.x, -0.9827366f, 2e-6f);
    EXPECT_NEAR(velocity.y, 2.6206309f, 2e-6f);
    current = Vector2::SmoothDamp(current, {-1, 2}, velocity, 0.5f, Mathf::Infinity, 0.05f);
    EXPECT_NEAR(current.x, 0.9114222f, 2e-6f);
    EXPECT_NEAR(current.y, -1.7557769f, 2e-6f);
    EXPECT_NEAR(velocity.x, -1.9449559f, 2e-6f);
    EXPECT_NEAR(velocity.y, 4.2923165f, 2e-6f);
}

TEST(Vector, SmoothDampThatWouldOvershootStopsOnTheTargetAtRest) {
    Vector3 velocity{5, 0, 0};
    Vector3 value =
        Vector3::SmoothDamp({9.99f, 0, 0}, {10, 0, 0}, velocity, 0.1f, Mathf::Infinity, 0.1f);
    // The x components are compared on their own, since the tolerant vector == would also accept a
    // value slightly off the target.
    EXPECT_EQ(value.x, 10.0f);
    EXPECT_EQ(velocity.x, 0.0f);
}

}  // namespace
