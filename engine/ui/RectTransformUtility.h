#pragma once
// Mapping between screen pixels and widget rectangles. A point on the screen becomes a ray: for
// an overlay canvas (no camera) straight into the screen, since world units are pixels there;
// for a world-space canvas along the camera's view. The ray meets the widget's plane, so the
// mapping also holds for widgets that are turned in 3D, such as a card halfway through its turn.
// Screen positions are pixels from the bottom left, y upwards.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

struct RectTransformUtility {
    // A world point on the screen; without a camera the world is the screen.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Where the screen point's ray meets the widget's plane; false when it runs along the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the widget's own space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the screen point lies on the widget's rectangle (its minimum edges included, its
    // maximum edges excluded).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    // The smallest screen rectangle holding the widget's four corners.
    static Rect ScreenBounds(const RectTransform& rect, const Camera* camera);
    // The camera the object's canvas is seen through: null for overlay canvases and for objects
    // outside any canvas.
    static Camera* EventCameraFor(const GameObject& object);
};

}  // namespace engine
