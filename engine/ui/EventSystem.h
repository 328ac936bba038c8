#pragma once
// The event system turns the pointer into events for widgets. Once per frame, in the engine's
// input phase right after the pointer is latched, it finds the topmost widget under the pointer
// that catches it and runs the gesture:
//
//   press     enter (each object of the widget's chain), initialize-potential-drag (to the
//             nearest drag handler), down (to the nearest down handler; when there is none, the
//             nearest click handler takes the press without an event)
//   hold      enter and exit as the pointer moves over other widgets; begin drag once the pointer
//             is dragThreshold pixels from its press (at once without the threshold), then drag
//             at every move; a drag taken by another object than the pressed one ends the press
//             with an up and no click
//   release   up (to the pressed object), click (when the release is over the pressed object),
//             end drag, exit (every entered object)
//   wheel     scroll (to the nearest scroll handler under the pointer)
//
// The pointer is a finger: it is over widgets only while it is down, so nothing is hovered
// between touches and an idle frame costs nothing.
//
// The widget hit is found canvas by canvas from the top: overlay canvases over world-space ones,
// higher sortingOrder first, passing over canvases whose GraphicRaycasters are all switched off;
// then the graphics of each canvas from the last drawn (a later sibling lies over an earlier
// one). A graphic catches the pointer when Graphic::Raycast would say so (raycastTarget, its
// rectangle, the masks and canvas groups above it), answered for a whole canvas in one walk;
// world-space canvases are hit through their event camera. An object without a graphic is never
// hit itself, but events bubble up to it from the graphics below it.
//
// The event system attaches itself to the running engine when the first handler is made or the
// first query runs; a new engine (a new test) starts it afresh.
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
public:
    // Pixels the pointer has to move from its press before a drag begins.
    static int pixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // The topmost widget under a screen point, as the pointer would hit it.
    static RaycastResult Raycast(Vector2 screenPoint);
    // Whether the pointer is down over a widget that catches it.
    static bool IsPointerOverGameObject();

    // Hooks the event system into the running engine's input phase, after the pointer's latch.
    static void Attach();
    // Runs the frame's pointer events; the input phase calls it.
    static void ProcessFrame();
};

}  // namespace engine
