#pragma once
// Scalar helpers with the semantics the game code was written against. Angles are in degrees
// unless a name says otherwise. Everything is float, as in the game, so results match a float
// computation step for step. Rounding to whole numbers is half to even, and Sign(0) is 1.
//
// SmoothDamp is the critically damped spring the game's cameras and counters follow: the exact
// exponential is replaced by its cubic approximation, the change per call is limited by the
// maximum speed, and a step that would pass the target stops on it.
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest float above zero (a denormal).
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

constexpr float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

constexpr int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) {
    if (a != b) {
        return Clamp01((value - a) / (b - a));
    }
    return 0.0f;
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Whether a and b are equal within a relative tolerance of a millionth (or a few denormals).
inline bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(0.000001f * scale, Epsilon * 8.0f);
}

// t wrapped into 0..length, for positive and negative t alike.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// The shortest signed difference from current to target, in -180..180.
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// Lerp that goes the short way round the circle.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

// Hermite ease between from and to with t clamped to 0..1.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Nearest whole value, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline float Round(float f) {
    return std::nearbyint(f);
}

// NOTE: the integer conversions saturate and read NaN as 0, so a wild value can never be
// undefined behaviour.
inline int SaturatingToInt(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (whole < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

inline int RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}
inline int FloorToInt(float f) {
    return SaturatingToInt(std::floor(f));
}
inline int CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}

// Moves current towards target like a critically damped spring reaching it in about
// smoothTime seconds, never faster than maxSpeed; currentVelocity carries between calls.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
// The same with this frame's delta time of the current clock.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed = Infinity);

}  // namespace engine::Mathf
