#include "engine/math/Mathf.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace engine::Mathf {

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that passes the target stops on it, at rest.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // NOTE: the velocity at the target is 0; dividing the zero distance by the delta time
        // would make it NaN for a frame of zero length and poison every later call.
        currentVelocity = 0.0f;
    }
    return output;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                      static_cast<float>(Clock::Current().deltaTime()));
}

}  // namespace engine::Mathf
