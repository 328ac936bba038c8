#pragma once
// A 4x4 float matrix for placing things in the world: TRS builds the local-to-parent transform
// of a position, rotation and scale (scale first, then rotation, then translation), products
// chain them from the root down, and inverse() maps world points back into an object.
// Points are columns: M * p. A matrix without an inverse (a scale of zero) inverts to zero,
// so a collapsed object maps every point to its origin instead of to NaN.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Column by column, m[column * 4 + row].
    float m[16] = {};

    static const Matrix4x4 zero, identity;

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int column) const {
        return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
    }

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position) {
        return TRS(position, Quaternion::identity, Vector3::one);
    }
    static Matrix4x4 Rotate(Quaternion rotation) {
        return TRS(Vector3::zero, rotation, Vector3::one);
    }
    static Matrix4x4 Scale(Vector3 scale) {
        return TRS(Vector3::zero, Quaternion::identity, scale);
    }

    Matrix4x4 inverse() const;
    float determinant() const;

    // A point through the full matrix, divided by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // A point through an affine matrix (the bottom row ignored): cheaper, and all TRS needs.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    // A direction: rotated and scaled, not moved.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) +
                             a(row, 2) * b(2, column) + a(row, 3) * b(3, column);
        }
    }
    return r;
}

constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

// Exact, element by element.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
