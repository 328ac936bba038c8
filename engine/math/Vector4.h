/*
 * Gives four floats the arithmetic of a vector, with w weighing as much as x, y and z in lengths,
 * dot products, distances and comparisons. Normalize writes back into the vector; the other
 * operations return new values, and those without a square root are constexpr. normalized and
 * MoveTowards guard their divisions by a length, while operator/ divides by whatever it is given.
 */
#pragma once
// Four floats, with the same approximate equality and safe normalizing as the other vectors.
// Vector4(v3) puts a space vector at w = 0; Vector3(v4) and Vector2(v4) drop the rest.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    // The length below which a vector counts as zero.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
        : x(x_), y(y_), z(z_), w(w_) {}
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 zero, one;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float mag = magnitude();
        if (mag > kEpsilon) {
            return {x / mag, y / mag, z / mag, w / mag};
        }
        // The member defaults make this the zero vector, so callers must expect it for inputs no
        // longer than kEpsilon.
        return {};
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // t isn't limited here, so values outside 0 to 1 extrapolate: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A step of at most maxDistanceDelta from current towards target, landing on it when near.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 to{target.x - current.x, target.y - current.y, target.z - current.z,
                   target.w - current.w};
        float sqrDistance = to.sqrMagnitude();
        // Comparing squares loses the sign of the step, hence the separate test: a negative step
        // goes on to the division and moves away from the target. Equal points return here, before
        // a division by zero.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float distance = std::sqrt(sqrDistance);
        return {current.x + to.x / distance * maxDistanceDelta,
                current.y + to.y / distance * maxDistanceDelta,
                current.z + to.z / distance * maxDistanceDelta,
                current.w + to.w / distance * maxDistanceDelta};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Compares component by component, so the result can differ from both arguments: (1, 5, 0, 0)
    // and (2, 3, 0, 0) give (1, 3, 0, 0).
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z,
                a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z,
                a.w > b.w ? a.w : b.w};
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, Vector4 a) {
    return a * d;
}
constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}

// Tolerant, and therefore not transitive: with x values 0, 0.000006 and 0.000012, neighbours are
// equal but the outer two aren't. It can't serve as the equality of a hash key.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}

}  // namespace engine
