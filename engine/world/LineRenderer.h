#pragma once
// Draws a line through a list of points. The points are world positions, or, without
// useWorldSpace, positions in the object's space that move with it. The width along the line
// is widthCurve at the fraction of the way (0 at the first point, 1 at the last) times
// widthMultiplier; the colour runs from startColor to endColor in the same way.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    AnimationCurve widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Grows with points at the origin or drops the last points.
    void SetPositionCount(int count);
    // An index outside the line reads as the origin and is not written.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return m_positions; }

    // The curve's width at the ends, without the multiplier. Setting one makes the curve a
    // straight run from the start width to the end width.
    float startWidth() const { return widthCurve.Evaluate(0.0f); }
    float endWidth() const { return widthCurve.Evaluate(1.0f); }
    void SetStartWidth(float width);
    void SetEndWidth(float width);

    // The drawn width and colour at a fraction of the way along the line.
    float WidthAt(float fraction) const { return widthCurve.Evaluate(fraction) * widthMultiplier; }
    Color ColorAt(float fraction) const { return Color::Lerp(startColor, endColor, fraction); }
    // The points in the world, whichever space they are given in.
    std::vector<Vector3> WorldPositions() const;

private:
    std::vector<Vector3> m_positions;
};

}  // namespace engine
