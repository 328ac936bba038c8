#pragma once
// The player's input as game code reads it: one pointer and the back key.
//
// The pointer is the mouse on the desktop and the first finger on a phone; both read the same
// (button 0, touch 0). Positions are screen pixels with the origin at the bottom left, y up.
// Input arrives between frames, from the window's events or from scripted input (tests and the
// program's --script runner), and is queued. At the start of each frame (the engine's input
// phase) the queue is latched into the frame's state, which stays the same for the whole frame:
// GetMouseButtonDown is true in exactly one frame per press, GetMouseButtonUp in exactly one
// frame per release.
//
// NOTE: a frame takes at most one change of the button (and one back-key press). A press and a
// release that arrive within one frame are seen in two frames, so code that reacts to "pressed
// this frame" and "released this frame" in turn never misses the release of a quick tap.
//
// Input attaches itself to the running engine on first use; a new engine (a new test) starts
// from a clear state.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

union SDL_Event;

namespace engine {

enum class KeyCode { Escape };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// How window coordinates (pixels from the top left) map to screen pixels.
struct WindowToScreen {
    float scale = 1.0f;
    Vector2 offset;  // screen position of the window's top left corner, after scaling
    float screenHeight = 0.0f;
};

class Input {
public:
    // Button 0 is the pointer; other buttons never read as pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // The pointer's movement since the previous frame.
    static Vector2 pointerDelta();
    // The wheel's movement this frame (y up is away from the player); zero on phones.
    static Vector2 mouseScrollDelta();

    // 1 from the frame of a press to the frame of its release, both included; else 0.
    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);

    // Queued input, seen from the next frame on.
    static void SimulatePointerDown(Vector2 position);
    static void SimulatePointerMove(Vector2 position);
    static void SimulatePointerUp(Vector2 position);
    static void SimulatePointerUp();
    static void SimulateBackKey();
    static void SimulateScroll(Vector2 delta);
    // The window's mouse, finger and key events (Escape and the Android back key).
    static void HandleSdlEvent(const SDL_Event& event, const WindowToScreen& mapping);

    // Latches the queue into this frame's state; the engine's input phase calls it.
    static void BeginFrame();
    // Hooks BeginFrame into the running engine's input phase (done on first use). A module that
    // reads the latched state in the same phase calls it before adding its own hook, so that its
    // hook runs after the latch.
    static void Attach();
};

}  // namespace engine
