/*
 * Length-dependent operations on plane vectors: normalizing, stepping, clamping and spring
 * smoothing. Comparisons use squared lengths where they can, so the root is taken only when a
 * vector must be rescaled. Smoothing keeps its state in the caller's velocity, which has to be
 * passed back on the next call.
 */
#include "engine/math/Vector2.h"

#include "engine/time/Clock.h"

namespace engine {

Vector2 Vector2::normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) {
        return *this / mag;
    }
    return zero;
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // Squaring loses the sign, so a negative delta is kept out: it moves away from the target
    // instead of landing on it. From (0, 0) to (3, 4) with delta 2, the step ends at (1.2, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float distance = std::sqrt(sqrDistance);
    return {current.x + toTarget.x / distance * maxDistanceDelta,
            current.y + toTarget.y / distance * maxDistanceDelta};
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        float mag = std::sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength};
    }
    return vector;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector2 change = current - target;
    Vector2 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.sqrMagnitude();
    // The cap shortens the whole vector and so keeps its direction: speed 10 and time 0.5 allow 5,
    // turning (6, 8) into (3, 4).
    if (sqrMag > maxChange * maxChange) {
        float mag = std::sqrt(sqrMag);
        change = {change.x / mag * maxChange, change.y / mag * maxChange};
    }
    target = current - change;

    // Needs the old velocity, so it comes before the update below.
    Vector2 temp = {(currentVelocity.x + omega * change.x) * deltaTime,
                    (currentVelocity.y + omega * change.y) * deltaTime};
    currentVelocity = {(currentVelocity.x - omega * temp.x) * exp,
                       (currentVelocity.y - omega * temp.y) * exp};
    Vector2 output = {target.x + (change.x + temp.x) * exp, target.y + (change.y + temp.y) * exp};

    // A step that passes the target stops on it, at rest.
    Vector2 wanted = originalTo - current;
    Vector2 beyond = output - originalTo;
    // A positive dot product means the output lies beyond the target as seen from current: wanted
    // (10, 0) and beyond (0.5, 0) give 5.
    if (wanted.x * beyond.x + wanted.y * beyond.y > 0.0f) {
        output = originalTo;
        currentVelocity = zero;
    }
    return output;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                      static_cast<float>(Clock::Current().deltaTime()));
}

}  // namespace engine
