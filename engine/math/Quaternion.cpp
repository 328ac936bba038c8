#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Quaternion AboutAxis(float radians, float ax, float ay, float az) {
    float s = std::sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}

// An angle in degrees from atan2 (-180..180) moved into 0..360. A value a hair below zero is
// rounding noise around zero and stays there rather than becoming 360 - noise.
float Positive(float degrees) {
    constexpr float kNoise = 0.0001f * Mathf::Rad2Deg;
    if (degrees < -kNoise) {
        degrees += 360.0f;
    }
    return degrees + 0.0f;  // -0 reads as 0
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    Quaternion qx = AboutAxis(x * Mathf::Deg2Rad, 1, 0, 0);
    Quaternion qy = AboutAxis(y * Mathf::Deg2Rad, 0, 1, 0);
    Quaternion qz = AboutAxis(z * Mathf::Deg2Rad, 0, 0, 1);
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // The rotation matrix entries that the Y * X * Z order leaves readable:
    // m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z (all scaled by cos x).
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = std::atan2(-m12, cosX);
    float ey;
    float ez;
    if (cosX > 1e-6f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so y takes it all.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {Positive(ex * Mathf::Rad2Deg), Positive(ey * Mathf::Rad2Deg),
            Positive(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    float mag = axis.magnitude();
    if (mag < Vector3::kEpsilon) {
        return identity;
    }
    return AboutAxis(angle * Mathf::Deg2Rad, axis.x / mag, axis.y / mag, axis.z / mag);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) {
        return 0.0f;
    }
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        dot = -dot;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // Nearly the same rotation: sin(angle) is too small to divide by, and a straight line is
    // as good as the arc.
    if (dot > 0.9995f) {
        return LerpUnclamped(a, b, t);
    }
    float angle = std::acos(dot);
    float inverseSin = 1.0f / std::sin(angle);
    float wa = std::sin((1.0f - t) * angle) * inverseSin;
    float wb = std::sin(t * angle) * inverseSin;
    return Normalize(
        {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) {
        return identity;
    }
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace engine
