#include "screens/popup/PopupGlowMove.h"

#include <cmath>

#include "engine/world/Transform.h"

namespace skyvane {

namespace {
// The counter wraps past this, a little before a full turn of 0.005 radians a step.
constexpr int kWrapAbove = 1250;
constexpr int kStep = 3;
constexpr float kRadiansPerStep = 0.005f;
}  // namespace

void PopupGlowMove::Start() {
    startPosition = engine::GetTransform(gameObject()).localPosition();
}

void PopupGlowMove::Update() {
    if (alpha > kWrapAbove) {
        alpha = 0;
    }
    alpha += kStep;
    X = x + static_cast<int>(static_cast<float>(a) *
                             std::cos(static_cast<float>(alpha) * kRadiansPerStep));
    Y = y + static_cast<int>(static_cast<float>(b) *
                             std::sin(static_cast<float>(alpha) * kRadiansPerStep));
    engine::GetTransform(gameObject())
        .SetLocalPosition(startPosition +
                          engine::Vector3(static_cast<float>(X), static_cast<float>(Y), 0.0f));
}

}  // namespace skyvane
