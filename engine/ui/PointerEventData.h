#pragma once
// What the event system tells a handler about the pointer. One record lives for each pointer
// from its press to its release; handlers get it by reference and may read everything, and may
// change the few settings that steer the rest of the gesture (useDragThreshold while the drag is
// being set up, PassDragToParent while it begins).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class GameObject;

// The topmost widget under the pointer.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    // The camera its canvas is seen through; null for overlay canvases.
    Camera* eventCamera = nullptr;
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
public:
    // The primary pointer (the mouse, or the first finger) is 0.
    int pointerId = 0;
    // Screen pixels from the bottom left.
    Vector2 position;
    // The movement since the previous frame.
    Vector2 delta;
    // Where the pointer went down.
    Vector2 pressPosition;
    // The wheel's movement this frame.
    Vector2 scrollDelta;

    // The widget under the pointer now, and the one it was on when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The objects taking part in the gesture; valid during the call that hands them over.
    GameObject* pointerEnter = nullptr;
    // The object that took the press (the nearest one handling pointer-down or click).
    GameObject* pointerPress = nullptr;
    // The widget that was hit by the press, handler or not.
    GameObject* rawPointerPress = nullptr;
    // The object that takes the drag.
    GameObject* pointerDrag = nullptr;

    // Whether a release on the pressed object still counts as a click; a drag that another
    // object takes over cancels it.
    bool eligibleForClick = false;
    bool dragging = false;
    // Off: the drag begins at the first movement instead of after the threshold. Set while the
    // drag is set up (OnInitializePotentialDrag).
    bool useDragThreshold = true;

    // The camera the pressed widget's canvas is seen through (null: overlay).
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
    // The camera the widget under the pointer is seen through (null: overlay).
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }

    // Called during OnBeginDrag: this object does not want the drag, and the nearest ancestor
    // that handles drags gets it instead, from its begin on. The event system clears it.
    void PassDragToParent() { passDragToParent = true; }
    bool passDragToParent = false;
};

}  // namespace engine
