#pragma once
// Puts the renderer on its object (a particle effect) into the "Foreground" sorting layer at its
// first frame, so that it is drawn over the screens.
#include "engine/core/Component.h"

namespace skyvane {

class ParticleSortLayerScript : public engine::Component {
public:
    static constexpr const char* kForegroundLayer = "Foreground";

protected:
    void Start() override;
};

}  // namespace skyvane
