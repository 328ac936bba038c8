/*
 * Builds placement matrices from position, rotation and scale, and reverses them by cofactor
 * inversion. The determinant and the inverse both start from one set of 2x2 minors, so products
 * shared between cofactors are worked out once per call. Points take the full 4x4 product and are
 * then divided by w.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The columns are the rotated axes, each stretched by its scale.
    Vector3 xAxis = rotation * Vector3::right * scale.x;
    Vector3 yAxis = rotation * Vector3::up * scale.y;
    Vector3 zAxis = rotation * Vector3::forward * scale.z;
    // The literal runs column by column, so every fourth number lands in the bottom row: 0 under
    // the axes, 1 under the position.
    return {{xAxis.x, xAxis.y, xAxis.z, 0, yAxis.x, yAxis.y, yAxis.z, 0, zAxis.x, zAxis.y, zAxis.z,
             0, position.x, position.y, position.z, 1}};
}

namespace {

// The 2x2 minors of the top two and bottom two rows, from which the determinant and every
// cofactor follow (Laplace expansion along those row pairs).
struct Minors {
    // Rows 0 and 1 over the column pairs 01, 02, 03, 12, 13, 23. c holds rows 2 and 3 in the same
    // order, so s[i] and c[5 - i] together cover all four columns.
    float s[6];
    float c[6];
};

Minors MinorsOf(const Matrix4x4& a) {
    return {{a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
             a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
             a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)},
            {a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1), a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2),
             a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3), a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2),
             a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3), a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)}};
}

float Determinant(const Minors& n) {
    const float* s = n.s;
    const float* c = n.c;
    // For a pure scale of (2, 3, 4), s[0] = 6 and c[5] = 4 are the only pair that counts, giving
    // 24.
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
}

}  // namespace

float Matrix4x4::determinant() const {
    return Determinant(MinorsOf(*this));
}

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    Minors n = MinorsOf(a);
    float det = Determinant(n);
    if (det == 0.0f) {
        return zero;
    }
    const float* s = n.s;
    const float* c = n.c;
    float k = 1.0f / det;
    Matrix4x4 b;
    // Row r of b leaves out column r of a; columns 0 and 1 of b draw on c, columns 2 and 3 on s.
    // With the scale (2, 3, 4) this entry is 3 * 4 / 24 = 0.5.
    b(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
    b(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
    b(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
    b(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;
    b(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
    b(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
    b(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
    b(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;
    b(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
    b(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
    b(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
    b(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;
    b(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
    b(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
    b(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
    b(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
    return b;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    Vector4 r = *this * Vector4(point, 1.0f);
    // A TRS matrix gives w = 1, so the division changes nothing there.
    float inverseW = 1.0f / r.w;
    return {r.x * inverseW, r.y * inverseW, r.z * inverseW};
}

}  // namespace engine
