#pragma once
// The base of every screen's own logic, placed beside the screen's ScreenController. The
// navigator tells it when the screen becomes the active one (OnEnter) and when it is left
// (OnExit), and hands it the extra data of a move right after OnEnter. Each screen keeps what it
// wants of that data: nothing clears it when the screen is left.
#include <any>
#include <string>

#include "engine/core/Component.h"

namespace skyvane {

class ScreenScriptBase : public engine::Component {
public:
    virtual void PassAdditionalData(std::any data) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    // A vertical scroll view of the screen, by its object's name, is dragged or begins a drag.
    virtual void OnDragVerticallView(std::string parameter) { (void)parameter; }
    virtual void OnBeginDragVerticallView(std::string parameter) { (void)parameter; }
};

}  // namespace skyvane
