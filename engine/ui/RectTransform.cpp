#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace engine {

namespace {

float& Along(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    m_anchoredPosition = Vector2(position);
    m_localZ = position.z;
}

Vector2 RectTransform::offsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += Vector2::Scale(change, Vector2::one - m_pivot);
}

Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::one - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += Vector2::Scale(change, m_pivot);
}

void RectTransform::SetLeft(float inset) {
    SetOffsetMin({inset, offsetMin().y});
}

void RectTransform::SetRight(float inset) {
    SetOffsetMax({-inset, offsetMax().y});
}

void RectTransform::SetTop(float inset) {
    SetOffsetMax({offsetMax().x, -inset});
}

void RectTransform::SetBottom(float inset) {
    SetOffsetMin({offsetMin().x, inset});
}

Rect RectTransform::rect() const {
    Vector2 size =
        Vector2::Scale(ParentRectOrEmpty().size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-Vector2::Scale(m_pivot, size), size};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRectOrEmpty().size();
    Vector2 spread = m_anchorMax - m_anchorMin;
    Along(m_sizeDelta, axis) = size - Along(parentSize, axis) * Along(spread, axis);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Axis axis = edge == Edge::Top || edge == Edge::Bottom ? Axis::Vertical : Axis::Horizontal;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Along(m_anchorMin, axis) = anchor;
    Along(m_anchorMax, axis) = anchor;
    Along(m_sizeDelta, axis) = size;
    float pivot = Along(m_pivot, axis);
    Along(m_anchoredPosition, axis) =
        fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

Vector3 RectTransform::localPosition() const {
    return Vector3(AnchorReference(ParentRectOrEmpty()) + m_anchoredPosition, m_localZ);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    m_anchoredPosition = Vector2(position) - AnchorReference(ParentRectOrEmpty());
    m_localZ = position.z;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::ParentRectOrEmpty() const {
    RectTransform* up = parentRect();
    return up != nullptr ? up->rect() : Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parent.min() + Vector2::Scale(parent.size(), anchor);
}

RectTransform& GetRectTransform(GameObject& object) {
    if (Transform* found = FindTransform(object)) {
        if (auto* rect = dynamic_cast<RectTransform*>(found)) {
            return *rect;
        }
        throw std::logic_error("object '" + object.name +
                               "' has a Transform and cannot take a RectTransform");
    }
    return object.AddComponent<RectTransform>();
}

RectTransform* FindRectTransform(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

}  // namespace engine
