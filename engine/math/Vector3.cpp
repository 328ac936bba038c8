/*
 * Computes the Vector3 operations that need a square root or the frame clock. MoveTowards,
 * ClampMagnitude and SmoothDamp compare squared lengths first and take the root only when they
 * must divide by the length. The shorter SmoothDamp passes on to the longer one, which updates the
 * velocity by reference, so the caller must hand in the same variable on the next step.
 */
#include "engine/math/Vector3.h"

#include "engine/time/Clock.h"

namespace engine {

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) {
        return *this / mag;
    }
    return zero;
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.sqrMagnitude();
    // The zero test keeps 0 / 0 out of the division below. The sign test is needed because
    // squaring hides a minus: a negative step moves away from the target. From (0, 0, 0) to (3, 4,
    // 0) with a step of 2, 25 > 4, so the result is (1.2, 1.6, 0).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float distance = std::sqrt(sqrDistance);
    return {current.x + toTarget.x / distance * maxDistanceDelta,
            current.y + toTarget.y / distance * maxDistanceDelta,
            current.z + toTarget.z / distance * maxDistanceDelta};
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        float mag = std::sqrt(sqrMag);
        return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
    }
    return vector;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling std::exp; a delta time of 0 gives 1, which leaves the
    // velocity as it was.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        float mag = std::sqrt(sqrMag);
        change = {change.x / mag * maxChange, change.y / mag * maxChange,
                  change.z / mag * maxChange};
    }
    // The spring aims at a point at most maxChange away, which limits the pull of a distant
    // target; originalTo keeps the real one for the overshoot test.
    target = current - change;

    Vector3 temp = {(currentVelocity.x + omega * change.x) * deltaTime,
                    (currentVelocity.y + omega * change.y) * deltaTime,
                    (currentVelocity.z + omega * change.z) * deltaTime};
    currentVelocity = {(currentVelocity.x - omega * temp.x) * exp,
                       (currentVelocity.y - omega * temp.y) * exp,
                       (currentVelocity.z - omega * temp.z) * exp};
    Vector3 output = {target.x + (change.x + temp.x) * exp, target.y + (change.y + temp.y) * exp,
                      target.z + (change.z + temp.z) * exp};

    // A step that passes the target stops on it, at rest.
    Vector3 wanted = originalTo - current;
    Vector3 beyond = output - originalTo;
    if (wanted.x * beyond.x + wanted.y * beyond.y + wanted.z * beyond.z > 0.0f) {
        output = originalTo;
        currentVelocity = zero;
    }
    return output;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                      static_cast<float>(Clock::Current().deltaTime()));
}

}  // namespace engine
