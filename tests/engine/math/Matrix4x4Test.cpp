/*
 * Checks that a matrix built by TRS scales, rotates and moves in that order, that products apply
 * the right-hand matrix first, and that the inverse undoes the whole. Results are compared by
 * component within a tolerance, since the rotations go through floating-point trigonometry.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 0, 90), {2, 3, 1});
    // (1, 0) scales to (2, 0), turns to (0, 2), moves to (10, 2).
    ExpectNear(m.MultiplyPoint3x4({1, 0, 0}), {10, 2, 0});
    // (0, 1) scales to (0, 3), turns to (-3, 0) and moves to (7, 0). The vector on the next line
    // is not moved, only scaled and turned.
    ExpectNear(m.MultiplyPoint({0, 1, 0}), {7, 0, 0});
    ExpectNear(m.MultiplyVector({1, 0, 0}), {0, 2, 0});
}

TEST(Matrix4x4, ProductsChainParentAndChild) {
    Matrix4x4 parent = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 90, 0), Vector3::one * 2);
    Matrix4x4 child = Matrix4x4::TRS({1, 0, 0}, Quaternion::identity, Vector3::one);
    Vector3 p{0, 0, 1};
    ExpectNear((parent * child).MultiplyPoint3x4(p),
               parent.MultiplyPoint3x4(child.MultiplyPoint3x4(p)));
    // The child's origin (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and rises by 5.
    ExpectNear((parent * child).MultiplyPoint3x4(Vector3::zero), {0, 5, -2});
}

TEST(Matrix4x4, InverseMapsWorldPointsBackIntoTheObject) {
    Matrix4x4 m = Matrix4x4::TRS({3, -4, 5}, Quaternion::Euler(20, 40, 60), {2, 0.5f, 4});
    Matrix4x4 product = m * m.inverse();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
        }
    }
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({1, 2, 3})), {1, 2, 3});
    // Rotation and translation leave the determinant alone, so it is the product of the scales: 2
    // * 0.5 * 4 = 4.
    EXPECT_NEAR(m.determinant(), 4.0f, 1e-4f);
}

TEST(Matrix4x4, AMatrixWithAZeroScaleInvertsToZero) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity, {0, 1, 1});
    // A flattened axis cannot be undone; the result is the zero matrix, not infinities.
    EXPECT_EQ(m.inverse(), Matrix4x4::zero);
}

}  // namespace
