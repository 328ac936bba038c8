#pragma once
// Queries against the 2D colliders of active objects, filtered by the objects' layers.
//
// A ray hits the collider whose edge it meets first along its way; one that starts inside a
// collider hits that collider at its origin, at distance 0. A ray with no direction (zero) hits
// what lies under its origin, which is how taps on world objects are found. Of several hits at
// the same distance the nearest to the camera (the smallest world z) wins, then the first in
// load and hierarchy order.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/world/LayerMask.h"

namespace engine {

class BoxCollider2D;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vector2 point;
    // Out of the surface that was hit; against the ray for a ray that starts inside, zero for a
    // ray without direction.
    Vector2 normal;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = AllLayers;

    // The first collider along the ray within distance world units, on a layer of the mask.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    // A collider under the point on a layer of the mask, the nearest to the camera first.
    static BoxCollider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
