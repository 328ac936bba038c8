#pragma once
// A button that quits the game through the scene chain's loader.
#include "engine/core/Component.h"

namespace skyvane {

class QuitAppButton : public engine::Component {
public:
    void QuitApp();
};

}  // namespace skyvane
