#pragma once
// A rectangle transform places a widget inside its parent's rectangle. Two anchors (fractions of
// the parent's rectangle, from its bottom left) mark a reference area; when they coincide the
// widget has a fixed size, when they differ it stretches with the parent. The pivot (a fraction
// of the widget's own rectangle) is the point the widget is placed, turned and scaled about.
//
//   rect size         = parent size * (anchorMax - anchorMin) + sizeDelta
//   anchoredPosition  = the pivot's offset from the point of the anchor area found at the pivot
//   offsetMin / Max   = the offsets of the widget's bottom-left and top-right corners from the
//                       anchor area's corners (left/bottom and right/top edge offsets in the
//                       inspector's sense: left = offsetMin.x, top = -offsetMax.y)
//
// Everything is derived on demand from the stored anchors, pivot, anchoredPosition and
// sizeDelta, so nothing has to be marked dirty: a parent that changes size moves and stretches
// its children at once. A rectangle transform whose parent has none (or that has no parent)
// is placed against an empty parent rectangle at the parent's origin.
//
// It derives from Transform, so rotation, scale, world positions, matrices and reparenting work
// as they do for any object; the local position is computed from the anchors.
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/world/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor) { m_anchorMin = anchor; }
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor) { m_anchorMax = anchor; }
    // Both anchors at once.
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
        m_anchorMin = anchorMin;
        m_anchorMax = anchorMax;
    }
    // Changing the pivot keeps anchoredPosition and sizeDelta, so the rectangle moves around it.
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { m_pivot = pivot; }
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { m_anchoredPosition = position; }
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const { return Vector3(m_anchoredPosition, m_localZ); }
    void SetAnchoredPosition3D(Vector3 position);
    // The size beyond the anchor area (the plain size when both anchors coincide).
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { m_sizeDelta = size; }

    // Corner offsets against the anchor area; setting one keeps the opposite corner in place.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // The four edge offsets as an inspector shows them for stretched anchors: distances inwards
    // from the anchor area's edges.
    float left() const { return offsetMin().x; }
    float bottom() const { return offsetMin().y; }
    float right() const { return -offsetMax().x; }
    float top() const { return -offsetMax().y; }
    void SetLeft(float inset);
    void SetRight(float inset);
    void SetTop(float inset);
    void SetBottom(float inset);

    // The widget's rectangle in its own space: the pivot is at (0, 0).
    Rect rect() const;
    // Sets the size along one axis while keeping the anchors (sizeDelta takes up the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the widget to one edge of its parent, inset from it, with a fixed size along that
    // edge's axis; what layout groups use to place their children.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The local position follows from the anchors and the parent's rectangle.
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // The world placement, as Transform computes it; these versions take a shorter way up
    // through parents that are rectangle transforms too, which is what every widget has.
    Vector3 position() const;
    Quaternion rotation() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    // Corners bottom-left, top-left, top-right, bottom-right, in local and in world space.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle transform, or null.
    RectTransform* parentRect() const;

    // Sibling order of the object: the order children are drawn in and hit in reverse.
    std::size_t GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }
    void SetSiblingIndex(std::size_t index) { gameObject().SetSiblingIndex(index); }
    void SetAsFirstSibling() { gameObject().SetAsFirstSibling(); }
    void SetAsLastSibling() { gameObject().SetAsLastSibling(); }

    // The world matrix and the rect together, from one walk up the parents: what drawing and
    // hit testing need of every widget.
    struct Placement {
        Matrix4x4 toWorld;
        Rect rect;
    };
    Placement worldPlacement() const { return Place(); }

private:
    Placement Place() const;
    Rect RectIn(const Rect& parent) const;
    // The parent's rectangle, or an empty one at the parent's origin.
    Rect ParentRectOrEmpty() const;
    // Where anchoredPosition is measured from, in the parent's space.
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    float m_localZ = 0.0f;
    // The parent's rectangle transform when it sits on the direct parent object; checked
    // against the parent at every use, so a reparent or a destroyed parent never reads stale.
    mutable Ref<RectTransform> m_parentRect;
};

// The object's RectTransform; one is added when the object has no transform at all. An object
// that already carries a plain Transform cannot become a widget, which is a fault of the code
// that built it (std::logic_error).
RectTransform& GetRectTransform(GameObject& object);
// The object's RectTransform, or null.
RectTransform* FindRectTransform(const GameObject& object);

// Builds a child widget: a child object with a RectTransform and a component of type T.
template <typename T, typename... Args>
T& AddWidget(GameObject& parent, std::string name, Args&&... args) {
    GameObject& child = parent.AddChild(std::move(name));
    if constexpr (std::is_same_v<T, RectTransform>) {
        return GetRectTransform(child);
    } else {
        GetRectTransform(child);
        return child.AddComponent<T>(std::forward<Args>(args)...);
    }
}

}  // namespace engine
