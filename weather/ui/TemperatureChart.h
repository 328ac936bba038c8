#pragma once
// The hourly list's temperature line: the values drawn as a line across a box, the warmest at
// 0.4 of the box's height and the coldest at 0.2 (a flat line at 0.4 when all are equal). The
// first and last heights are repeated one step outside the hours so the line runs off the ends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class LineRenderer;
}  // namespace engine

namespace skyvane {

class TemperatureChart : public engine::Component {
public:
    // Set in the scene.
    engine::LineRenderer* line = nullptr;
    engine::Image* img = nullptr;
    float lineWidth = 0.5f;
    float gapBetweenElements = 200.0f;

    void Setup(const std::vector<float>& values, float width, float height);

private:
    void Draw(const std::vector<float>& heights);

    engine::Vector2 m_positionHeightBounds;
    engine::Vector2 m_positionWidthBounds;
};

}  // namespace skyvane
