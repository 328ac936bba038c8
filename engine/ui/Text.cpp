/*
 * Gives the size a label is drawn at, falling back to the authored size.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

float Text::fontSizeUsed() const {
    if (!m_autoSizing) {
        return m_fontSize;
    }
    float chosen = m_fontSizeUsed > 0.0f ? m_fontSizeUsed : m_fontSize;
    // The inner min keeps the lower bound from passing the upper, which std::clamp requires:
    // limits 80 and 72 give 72.
    return std::clamp(chosen, std::min(m_fontSizeMin, m_fontSizeMax), m_fontSizeMax);
}

}  // namespace engine
