#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = Mathf::Clamp01(match);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (m_mode == ScaleMode::ConstantPixelSize) {
        return m_scaleFactor;
    }
    if (m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f ||
        screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return 1.0f;
    }
    // Blending the logarithms keeps the blend symmetric: halfway between a factor of 2 and one
    // of 0.5 is 1, not 1.25.
    float logWidth = std::log2(screenSize.x / m_referenceResolution.x);
    float logHeight = std::log2(screenSize.y / m_referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * m_match);
}

}  // namespace engine
