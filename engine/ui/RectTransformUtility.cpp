#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera != nullptr ? Vector2(camera->WorldToScreenPoint(worldPoint))
                             : Vector2(worldPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
    Vector3 origin = Vector3(screenPoint, 0.0f);
    Vector3 direction = Vector3::forward;
    if (camera != nullptr) {
        origin = camera->ScreenToWorldPoint(origin);
        direction = camera->rotation() * Vector3::forward;
    }
    Vector3 normal = rect.rotation() * Vector3::forward;
    float along = Vector3::Dot(direction, normal);
    if (std::fabs(along) < 1e-6f) {
        return false;
    }
    float distance = Vector3::Dot(rect.position() - origin, normal) / along;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

Rect RectTransformUtility::ScreenBounds(const RectTransform& rect, const Camera* camera) {
    auto corners = rect.GetWorldCorners();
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
    return canvas != nullptr ? canvas->eventCamera() : nullptr;
}

}  // namespace engine
