#pragma once
// Fits the picture on its object to cover the camera view at its first frame.
#include "engine/core/Component.h"

namespace skyvane {

class MatchImageWithScreen : public engine::Component {
protected:
    void Start() override;
};

}  // namespace skyvane
