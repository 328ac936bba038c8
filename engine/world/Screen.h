#pragma once
// The screen the game is shown on: its size in pixels, the safe area (the part not covered by
// notches and rounded corners) and its density. The program sets it from its window, the
// renderer when the window changes, and tests set the device they pretend to be. Pixels count
// from the bottom left, y upwards, as cameras and pointer positions do.
#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // In pixels; the whole screen unless a safe area was set after the size.
    static Rect safeArea();
    // Dots per inch; 0 when the device does not tell.
    static float dpi();

    // A new size makes the safe area the whole screen. Sizes below one pixel count as one, so
    // that nothing divides by a zero height.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi);
    // Back to the portrait 1080 x 1920 screen the game is laid out for, without dpi.
    static void Reset();
};

}  // namespace engine
