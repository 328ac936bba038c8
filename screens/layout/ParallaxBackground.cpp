/*
 * Awake stores where each layer rests, and Update places it relative to that point, so the lean
 * does not build up over frames.
 */
#include "screens/layout/ParallaxBackground.h"

#include <algorithm>

#include "engine/device/Sensors.h"
#include "engine/math/Mathf.h"

namespace skyvane {

void ParallaxBackground::Awake() {
    m_slope = engine::Vector2::zero;
    for (TransformDistance& layer : images) {
        if (layer.transform) {
            layer.m_initialPosition = layer.transform->localPosition();
        }
    }
}

void ParallaxBackground::Update() {
    engine::SensorVector acceleration = engine::Sensors::Current().acceleration();
    // SmoothDamp keeps its speed in slopeDampVelocity between frames, so nothing else should reset
    // it.
    m_slope =
        engine::Vector2::SmoothDamp(m_slope, {acceleration.x, acceleration.y}, slopeDampVelocity,
                                    kSlopeSmoothTime, engine::Mathf::Infinity);
    for (const TransformDistance& layer : images) {
        // A distance of 0 would divide by zero, so such a layer stays where it is.
        if (!layer.transform || layer.distance == 0) {
            continue;
        }
        engine::Vector3 position = layer.transform->localPosition();
        // A smoothed tilt of 0.2 at distance 2 gives 0.2 / 2 * 250 = 25 units from rest, plus the
        // offset.
        position.x = m_slope.x / layer.distance * slopeModifier.x + initialOffset.x +
                     layer.m_initialPosition.x;
        position.y = std::min(m_slope.y / layer.distance * slopeModifier.y + initialOffset.y +
                                  layer.m_initialPosition.y,
                              0.0f);
        layer.transform->SetLocalPosition(position);
    }
}

}  // namespace skyvane
