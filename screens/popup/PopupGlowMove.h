#pragma once
// Drifts a glow decoration of the popup around an ellipse about where it started, one fixed step
// a frame (a turn every 417 frames), so the glow breathes at the same pace on every device.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace skyvane {

class PopupGlowMove : public engine::Component {
public:
    // The ellipse's semi-axes and its centre's offset from the start, in the parent's units; set
    // in the template.
    int a = 0;
    int b = 0;
    int x = 0;
    int y = 0;
    // The step counter and the current offsets.
    int alpha = 0;
    int X = 0;
    int Y = 0;
    engine::Vector3 startPosition;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace skyvane
