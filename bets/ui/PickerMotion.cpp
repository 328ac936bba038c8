#include "bets/ui/PickerMotion.h"

#include <cmath>

namespace skyvane {

int PickerMotion::IndexAt(float y) const {
    if (y < 0.0f || elementHeight <= 0.0f) {
        return 0;
    }
    if (y > contentHeight - elementHeight) {
        return totalElements - 1;
    }
    return static_cast<int>(std::floor((y + elementHeight / 2.0f) / elementHeight));
}

int PickerMotion::SettleIndex(float y) const {
    const float quarter = elementHeight / 4.0f;
    const int here = IndexAt(y);
    return here == IndexAt(y - quarter) ? IndexAt(y + quarter) : here;
}

float PickerMotion::Step(float y, float& velocity, float dt) const {
    y += velocity * dt;
    if (y <= 0.0f) {
        y = 0.0f;
        velocity = 0.0f;
    } else if (y >= contentHeight - elementHeight) {
        y = contentHeight - elementHeight;
        velocity = 0.0f;
    }
    if (velocity != 0.0f) {
        const float slowing = velocity > 0.0f ? -deceleration * dt : deceleration * dt;
        velocity = std::fabs(slowing) < std::fabs(velocity) ? velocity + slowing : 0.0f;
    }
    return y;
}

float ReleaseVelocity(float deltaY, std::int64_t ticks, float dragSpeed) {
    // A release in the same tick as the press has no speed to measure; dividing by its zero
    // duration would fling the list to an end.
    if (ticks == 0) {
        return 0.0f;
    }
    const float seconds = static_cast<float>(ticks) / 10'000'000.0f;
    return dragSpeed * deltaY / seconds;
}

}  // namespace skyvane
