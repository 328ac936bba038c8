#pragma once
// The payload of a screen opened on top of another: the screen to return to and the data to
// hand back to it on the way back.
#include <any>

#include "engine/core/Object.h"

namespace skyvane {

class ScreenController;

class ScreenWithData {
public:
    engine::Ref<ScreenController> screen;
    std::any data;
};

}  // namespace skyvane
