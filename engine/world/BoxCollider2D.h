#pragma once
// A rectangle that ray casts and point tests can hit. It lies in its object's x-y plane, centred
// on offset, size wide and high, and follows the object's placement; the physics queries see it
// from the front, as a flat shape on the world's x-y plane. A disabled collider, or one on an
// inactive object, is not there for the queries.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    Vector2 size{1.0f, 1.0f};
    Vector2 offset;

    // The corners on the world's x-y plane, counter-clockwise.
    std::array<Vector2, 4> WorldCorners() const;
    // Whether the point lies inside or on the edge of the rectangle as the world sees it.
    bool OverlapPoint(Vector2 point) const;
    // The world z of the collider's centre; of two colliders at the same place, the one with the
    // smaller z is nearer the camera and is hit first.
    float worldZ() const;
};

}  // namespace engine
