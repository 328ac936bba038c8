/*
 * Answers ray and point queries by testing the candidate colliders one after another and keeping
 * the best hit. Candidates filters by active state and layer, Intersect clips the ray against a
 * collider's four corners, and Better settles which hit wins. Raycast hands a ray without
 * direction to OverlapPoint, which applies the same rule of smallest z, then first found.
 */
#include "engine/world/Physics2D.h"

#include <array>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/world/BoxCollider2D.h"

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The colliders the queries may hit, in load and hierarchy order.
std::vector<BoxCollider2D*> Candidates(int layerMask) {
    std::vector<BoxCollider2D*> found;
    for (BoxCollider2D* collider : FindObjectsOfType<BoxCollider2D>()) {
        if (collider->isActiveAndEnabled() &&
            LayerMask::Contains(layerMask, collider->gameObject().layer)) {
            found.push_back(collider);
        }
    }
    return found;
}

struct Crossing {
    float distance;
    Vector2 normal;
};

// Where a ray of unit direction first meets the convex quad, clipping it edge by edge.
std::optional<Crossing> Intersect(const std::array<Vector2, 4>& corners, Vector2 origin,
                                  Vector2 direction) {
    // Two edges from the same corner with a zero cross product mean a quad without area, which has
    // no inside to clip against.
    if (Cross(corners[1] - corners[0], corners[3] - corners[0]) == 0.0f) {
        return std::nullopt;
    }
    float enter = 0.0f;
    float leave = Mathf::Infinity;
    Vector2 enterNormal = -direction;  // kept when the ray starts inside
    for (int i = 0; i < 4; ++i) {
        Vector2 a = corners[i];
        Vector2 edge = corners[(i + 1) % 4] - a;
        // The edge turned a quarter clockwise, which points out of the quad when its corners run
        // counterclockwise: edge (1, 0) gives (0, -1).
        Vector2 outward = Vector2(edge.y, -edge.x).normalized();
        // Positive inside: how far the origin is on the inner side of this edge.
        float inside = Vector2::Dot(a - origin, outward);
        float approach = Vector2::Dot(direction, outward);
        if (approach == 0.0f) {
            if (inside < 0.0f) {
                return std::nullopt;  // parallel and outside this edge
            }
            continue;
        }
        // Distance along the ray to this edge's line. For a unit square at the origin's upper
        // right and a ray from (-1, 0.5) along +x, the left edge gives -1 / -1 = 1 (entering) and
        // the right edge 2 / 1 = 2 (leaving).
        float t = inside / approach;
        if (approach < 0.0f) {
            if (t > enter) {
                enter = t;
                enterNormal = outward;
            }
        } else if (t < leave) {
            leave = t;
        }
        // The stretch inside all edges so far is empty. This also rejects a quad behind the ray,
        // as leave is then negative while enter starts at 0.
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return Crossing{enter, enterNormal};
}

// Of two hits, whether the candidate goes before the best so far.
bool Better(float distance, float z, const RaycastHit2D& best, float bestZ) {
    if (!best) {
        return true;
    }
    if (distance != best.distance) {
        return distance < best.distance;
    }
    // The strict comparison keeps the earlier candidate when z is equal too.
    return z < bestZ;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    if (direction.sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon) {
        if (BoxCollider2D* under = OverlapPoint(origin, layerMask)) {
            best.collider = under;
            best.point = origin;
        }
        return best;
    }
    // Intersect measures in lengths of the direction, so it must be a unit vector for the results
    // to compare with distance in world units.
    Vector2 unit = direction.normalized();
    float bestZ = 0.0f;
    for (BoxCollider2D* collider : Candidates(layerMask)) {
        std::optional<Crossing> crossing = Intersect(collider->WorldCorners(), origin, unit);
        if (!crossing || crossing->distance > distance) {
            continue;
        }
        float z = collider->worldZ();
        if (Better(crossing->distance, z, best, bestZ)) {
            best.collider = collider;
            best.distance = crossing->distance;
            best.point = origin + unit * crossing->distance;
            best.normal = crossing->normal;
            bestZ = z;
        }
    }
    return best;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    BoxCollider2D* best = nullptr;
    float bestZ = 0.0f;
    for (BoxCollider2D* collider : Candidates(layerMask)) {
        if (!collider->OverlapPoint(point)) {
            continue;
        }
        float z = collider->worldZ();
        // The null test lets the first match in whatever its z, so the starting bestZ does not
        // matter.
        if (best == nullptr || z < bestZ) {
            best = collider;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace engine
