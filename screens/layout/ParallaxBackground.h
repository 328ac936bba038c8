#pragma once
// Background layers that lean with the device: the tilt (the accelerometer's x and y, smoothed
// over a quarter of a second) moves each layer from its rest position, the less the larger its
// distance. A layer never rises above y 0.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace skyvane {

struct TransformDistance {
    engine::Ref<engine::RectTransform> transform;
    // A divisor: larger is calmer.
    float distance = 1.0f;
    // The local position when the component woke.
    engine::Vector3 m_initialPosition;
};

class ParallaxBackground : public engine::Component {
public:
    static constexpr float kSlopeSmoothTime = 0.25f;

    // Set in the scene.
    std::vector<TransformDistance> images;
    engine::Vector2 slopeModifier{250.0f, 150.0f};
    engine::Vector2 initialOffset{0.0f, 0.0f};
    engine::Vector2 slopeDampVelocity;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector2 m_slope;
};

}  // namespace skyvane
