#pragma once
// A spinning picture for loading pages. The turn is a fixed step per frame, so the spin's speed
// follows the frame rate the settings fix.
#include "engine/core/Component.h"

namespace skyvane {

class LoadinImageRotator : public engine::Component {
public:
    // Degrees per frame, clockwise as seen from the camera.
    float rotationSpeed = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine Spin();
};

}  // namespace skyvane
