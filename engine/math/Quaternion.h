#pragma once
// A rotation as a unit quaternion (x, y, z, w). A default quaternion is the identity. Euler
// angles are in degrees and are applied in the order game engines use: first z about the z axis,
// then x about the x axis, then y about the y axis, so Euler(x, y, z) = Y * X * Z. Axes are
// left-handed (x right, y up, z forward), and a positive angle about x tips forward downwards.
//
// Two quaternions are equal when their dot product is above 1 - 1e-6, so q and -q, which are the
// same rotation, compare unequal, as in game engines. Lerp and Slerp take the short way round.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    // Angles that Euler turns back into this rotation, each in 0..360 (a hair below zero stays
    // below zero rather than reading as 359.99...). At x = ±90, z is 0 and y takes the rest.
    Vector3 eulerAngles() const;
    // A rotation of angle degrees about the axis; the identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The opposite rotation (the conjugate, as rotations are unit quaternions).
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // The angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);

    // Normalized linear interpolation, t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Spherical interpolation at constant angular speed, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // A turn of at most maxDegreesDelta from `from` towards `to`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // The quaternion scaled to unit length; the identity for one too short to scale.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// a * b rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The point rotated by the rotation.
constexpr Vector3 operator*(Quaternion q, Vector3 p) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
}

constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}

}  // namespace engine
