#pragma once
// Where one slider screen lies, measured once when the navigator starts.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace skyvane {

class ScreenController;
class VerticalSliderScreenController;

struct SliderScreenBounds {
    engine::Ref<ScreenController> screen;
    // The world position of the screen's canvas rectangle.
    engine::Vector3 screenCenter;
    // Left and right x: the centre x minus and plus half the rectangle's width.
    engine::Vector2 horizontalBounds;
};

// One floor: its slider screens side by side, the position in the list being the index.
class ListsOfScreens {
public:
    std::vector<engine::Ref<VerticalSliderScreenController>> screenList;
};

}  // namespace skyvane
