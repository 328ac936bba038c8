/*
 * Scales a run of temperatures to heights in a box and hands the line renderer its points. Setup
 * scales and pads the values and stores the box bounds, which Draw reads, so they must be set
 * before it is called. With no values or no line, the earlier drawing stays as it was.
 */
#include "weather/ui/TemperatureChart.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/LineRenderer.h"

namespace skyvane {

void TemperatureChart::Setup(const std::vector<float>& values, float width, float height) {
    if (values.empty()) {
        return;
    }
    auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
    const float min = *minIt;
    const float max = *maxIt;
    std::vector<float> heights;
    heights.reserve(values.size() + 2);
    for (float value : values) {
        // Values of 10, 15 and 20 give 0.2, 0.3 and 0.4. Equal values are caught first because
        // they would divide by zero.
        heights.push_back(min == max ? 0.4f : 0.4f - 0.2f * (max - value) / (max - min));
    }
    heights.insert(heights.begin(), heights.front());
    heights.push_back(heights.back());
    m_positionHeightBounds = engine::Vector2(-height / 2.0f, height / 2.0f);
    m_positionWidthBounds = engine::Vector2(-width / 2.0f, width / 2.0f);
    Draw(heights);
}

void TemperatureChart::Draw(const std::vector<float>& heights) {
    if (line == nullptr) {
        return;
    }
    const int m = static_cast<int>(heights.size());
    const float w = engine::GetRectTransform(gameObject()).rect().width;
    std::vector<engine::Vector3> positions;
    positions.reserve(heights.size());
    for (int k = 0; k < m; ++k) {
        // Index 0 is the repeated point, hence k - 1. With w and the set-up width both 1000, three
        // values and a gap of 200, the step is about 214: the first hour sits at -400 and the
        // repeated point at about -614.
        float x = w / static_cast<float>(m + 2) * static_cast<float>(k - 1) * 1.5f +
                  m_positionWidthBounds.x + gapBetweenElements * 0.5f;
        // In a box 200 high, 0.4 lands at -20 and 0.2 at -60.
        float y = (m_positionHeightBounds.y - m_positionHeightBounds.x) * heights[k] +
                  m_positionHeightBounds.x;
        positions.emplace_back(x, y, 0.0f);
    }
    line->SetPositions(std::move(positions));
    line->widthCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, lineWidth);
    line->widthMultiplier = 1.0f;
}

}  // namespace skyvane
