/*
 * Maps between screen points and widget rectangles by casting a ray from the screen point and
 * meeting the widget's z = 0 plane in its local space. The three point queries share ScreenRay()
 * and MeetLocalPlane() and differ in what they do with the local hit: return it, carry it back to
 * the world, or test it against the rectangle. ScreenBounds() goes the other way, projecting world
 * corners onto the screen. A null camera throughout means that world and screen coordinates
 * coincide.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera != nullptr ? Vector2(camera->WorldToScreenPoint(worldPoint))
                             : Vector2(worldPoint);
}

namespace {

// The screen point's ray in the world: straight into the screen without a camera, along the
// camera's view with one.
void ScreenRay(Vector2 screenPoint, const Camera* camera, Vector3& origin, Vector3& direction) {
    origin = Vector3(screenPoint, 0.0f);
    direction = Vector3::forward;
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint(origin);
        // Only the origin depends on the pixel; the direction comes from the camera's rotation
        // alone, so rays for different pixels run parallel.
        direction = camera->rotation() * Vector3::forward;
    }
}

// Where the ray meets the plane z = 0 of the space the inverse matrix maps into.
bool MeetLocalPlane(const Matrix4x4& toLocal, Vector3 origin, Vector3 direction, Vector3& local) {
    Vector3 from = toLocal.MultiplyPoint3x4(origin);
    // A direction must not pick up the matrix's translation, so it goes through MultiplyVector
    // while the origin is mapped as a point.
    Vector3 along = toLocal.MultiplyVector(direction);
    // A ray along the plane (a card seen edge on) or a collapsed widget meets nothing.
    if (std::fabs(along.z) < 1e-6f) {
        return false;
    }
    // Solves from.z + t * along.z = 0: with from.z 10 and along.z -2, t is 5 and z becomes 0. A
    // negative t is accepted too, so a plane behind the ray's origin still counts as met.
    local = from + along * (-from.z / along.z);
    return true;
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
    Vector3 origin;
    Vector3 direction;
    ScreenRay(screenPoint, camera, origin, direction);
    Matrix4x4 toWorld = rect.localToWorldMatrix();
    Vector3 local;
    // On failure worldPoint is left unwritten, so callers must look at the result first.
    if (!MeetLocalPlane(toWorld.inverse(), origin, direction, local)) {
        return false;
    }
    worldPoint = toWorld.MultiplyPoint3x4(local);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 origin;
    Vector3 direction;
    ScreenRay(screenPoint, camera, origin, direction);
    Vector3 local;
    if (!MeetLocalPlane(rect.worldToLocalMatrix(), origin, direction, local)) {
        return false;
    }
    localPoint = Vector2(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector3 origin;
    Vector3 direction;
    ScreenRay(screenPoint, camera, origin, direction);
    // Matrix and rectangle come from one climb up the parents instead of one each.
    RectTransform::Placement placed = rect.worldPlacement();
    Vector3 local;
    // The order matters: local holds a hit only once MeetLocalPlane() has returned true.
    return MeetLocalPlane(placed.toWorld.inverse(), origin, direction, local) &&
           placed.rect.Contains(Vector2(local));
}

Rect RectTransformUtility::ScreenBounds(const RectTransform& rect, const Camera* camera) {
    std::array<Vector3, 4> corners = rect.GetWorldCorners();
    // Starting from a real corner keeps the screen origin out of the bounds, which starting from
    // zero would pull in.
    Vector2 low = WorldToScreenPoint(camera, corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        Vector2 point = WorldToScreenPoint(camera, corner);
        low = Vector2::Min(low, point);
        high = Vector2::Max(high, point);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Camera* RectTransformUtility::EventCameraFor(const GameObject& object) {
    Canvas* canvas = Canvas::FindCanvas(object);
    // The null given for an object outside a canvas makes the functions above treat it like an
    // overlay widget.
    return canvas != nullptr ? canvas->eventCamera() : nullptr;
}

}  // namespace engine
