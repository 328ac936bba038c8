/*
 * Stores the points of a line, guards access to them by index, and rebuilds the width curve when
 * one end's width is set. WorldPositions hands back a copy in world space for either kind of
 * point.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    m_positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3::zero;
    }
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) {
        m_positions[static_cast<std::size_t>(index)] = position;
    }
}

void LineRenderer::SetStartWidth(float width) {
    // The end width is read from the old curve before the assignment replaces it, so it survives;
    // any shape between the ends is lost.
    widthCurve = AnimationCurve::Linear(0.0f, width, 1.0f, endWidth());
}

void LineRenderer::SetEndWidth(float width) {
    widthCurve = AnimationCurve::Linear(0.0f, startWidth(), 1.0f, width);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) {
        return m_positions;
    }
    Matrix4x4 world = localToWorldMatrix();
    std::vector<Vector3> points;
    points.reserve(m_positions.size());
    for (Vector3 point : m_positions) {
        points.push_back(world.MultiplyPoint3x4(point));
    }
    return points;
}

}  // namespace engine
