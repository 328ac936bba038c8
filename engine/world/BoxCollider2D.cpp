/*
 * Places the collider's rectangle in the world and tests points against it. OverlapPoint works on
 * the corners from WorldCorners and depends on their counter-clockwise order.
 */
#include "engine/world/BoxCollider2D.h"

#include "engine/world/Transform.h"

namespace engine {

namespace {

// Positive when b points to the left of a, negative when to the right, zero when they are parallel
// or one has no length.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
    Matrix4x4 world = LocalToWorldOf(gameObject());
    Vector2 half{size.x * 0.5f, size.y * 0.5f};
    std::array<Vector2, 4> corners;
    const Vector2 local[4] = {{offset.x - half.x, offset.y - half.y},
                              {offset.x + half.x, offset.y - half.y},
                              {offset.x + half.x, offset.y + half.y},
                              {offset.x - half.x, offset.y + half.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = Vector2(world.MultiplyPoint3x4(Vector3(local[i])));
    }
    // A mirroring scale turns the winding round; the queries rely on counter-clockwise corners.
    if (Cross(corners[1] - corners[0], corners[2] - corners[1]) < 0.0f) {
        // Swapping these two reverses the order round the rectangle while corner 0 stays first.
        std::swap(corners[1], corners[3]);
    }
    return corners;
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    std::array<Vector2, 4> corners = WorldCorners();
    // Without this check a box shrunk to a point would contain every point, as all the products
    // below would be zero.
    if (Cross(corners[1] - corners[0], corners[3] - corners[0]) == 0.0f) {
        return false;  // collapsed to a line or a point: nothing to be inside of
    }
    for (int i = 0; i < 4; ++i) {
        Vector2 edge = corners[(i + 1) % 4] - corners[i];
        // Inside means not to the right of any edge; zero passes, so the border counts as inside.
        if (Cross(edge, point - corners[i]) < 0.0f) {
            return false;
        }
    }
    return true;
}

float BoxCollider2D::worldZ() const {
    return LocalToWorldOf(gameObject()).MultiplyPoint3x4(Vector3(offset)).z;
}

}  // namespace engine
