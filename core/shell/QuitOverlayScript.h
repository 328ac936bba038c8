#pragma once
// The quit overlay's button: quits the game through the scene chain's loader.
#include "engine/core/Component.h"

namespace skyvane {

class QuitOverlayScript : public engine::Component {
public:
    void Btn_Quit_OnClick();
};

}  // namespace skyvane
