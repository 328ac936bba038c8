#pragma once
// How a weather-parameter picker's list moves once the finger lets go, as plain arithmetic on its
// offset y (content units; element i rests on the middle line at y = i * h), so that the picker
// and its tests share one model.
//
// A release gives the average speed of the whole drag times the drag factor. The list then
// coasts in fixed steps, slowing by a constant deceleration, and stops at either end (0 and
// H - h) or when it has slowed to nothing; it then settles on element
// clamp(floor(y / h + 3 / 4), 0, count - 1): a quarter of an element past one is enough to move
// on to the next, and it takes three quarters to fall back.
#include <cstdint>

namespace skyvane {

struct PickerMotion {
    // h, H and the number of elements.
    float elementHeight = 0.0f;
    float contentHeight = 0.0f;
    int totalElements = 0;
    // Content units per second squared.
    float deceleration = 7000.0f;

    // The element at an offset: 0 before the start, the last past H - h, else the element whose
    // half-height band holds y (a tie goes to the later one).
    int IndexAt(float y) const;
    // The element the list settles on when it stops at y.
    int SettleIndex(float y) const;
    // One fixed step of length dt: moves y by the velocity, stops it at the ends, then slows the
    // velocity by deceleration * dt (to 0 once that is as large as the velocity).
    float Step(float y, float& velocity, float dt) const;
};

// The release velocity of a drag that moved the list by deltaY over the ticks (100 ns): the
// average speed times dragSpeed, or 0 for a drag of no measured duration.
float ReleaseVelocity(float deltaY, std::int64_t ticks, float dragSpeed);

}  // namespace skyvane
