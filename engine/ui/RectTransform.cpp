/*
 * Turns stored anchors, pivot, anchored position and size delta into rectangles, local positions
 * and world matrices, and turns requested edges, sizes and positions back into those fields.
 * Results are worked out at each call from the parent's rectangle, found through parentRect(), so
 * a setter that involves the parent holds for the parent's size at that moment. rect() and
 * localPosition() climb the parents for rectangles alone, while Place() brings the matrix and the
 * rectangle down together for the world-space methods. The one thing remembered between calls is
 * the link to the parent's transform.
 */
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace engine {

namespace {

// Returns a reference into v, so the same call reads a component or assigns to it, and v must be a
// variable that outlives the use.
float& Along(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    m_anchoredPosition = Vector2(position);
    m_localZ = position.z;
}

// With anchored position 10, size delta 100 and pivot 0.5 on one axis, this gives 10 - 50 = -40,
// and offsetMax() gives 60.
Vector2 RectTransform::offsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

// Moving the low corner by change shrinks the size by as much, and the pivot follows by its
// distance share from the high corner. From position 10, size 100, pivot 0.5, an offset of -20
// means change 20, size 80, position 20, and offsetMax() stays 60.
void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += Vector2::Scale(change, Vector2::one - m_pivot);
}

Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::one - m_pivot);
}

// The mirror case: the size grows by change and the pivot moves by its share from the low corner,
// which leaves offsetMin() where it was.
void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += Vector2::Scale(change, m_pivot);
}

void RectTransform::SetLeft(float inset) {
    // Passing the current y back makes the change on that axis zero, so the vertical layout is
    // untouched.
    SetOffsetMin({inset, offsetMin().y});
}

void RectTransform::SetRight(float inset) {
    // Insets count inwards but offsetMax counts rightwards and upwards, hence the minus sign here
    // and in SetTop.
    SetOffsetMax({-inset, offsetMax().y});
}

void RectTransform::SetTop(float inset) {
    SetOffsetMax({offsetMax().x, -inset});
}

void RectTransform::SetBottom(float inset) {
    SetOffsetMin({offsetMin().x, inset});
}

Rect RectTransform::rect() const {
    return RectIn(ParentRectOrEmpty());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // A parent 800 wide with anchors 0.25 and 0.75 and a size delta of 100 gives 800 * 0.5 + 100 =
    // 500. Nothing clamps this, so a sufficiently negative size delta yields a negative size.
    Vector2 size = Vector2::Scale(parent.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-Vector2::Scale(m_pivot, size), size};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRectOrEmpty().size();
    Vector2 spread = m_anchorMax - m_anchorMin;
    // RectIn() solved for the size delta: 500 wanted in an 800 wide parent with a spread of 0.5
    // stores 100. With a nonzero spread the size changes again when the parent's does.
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
    // The pivot sits inside the edge by the inset plus its own share of the size. For the right
    // edge, inset 10, size 100 and pivot 0.5 give -60, which puts the widget's right side at -10.
    Along(m_anchoredPosition, axis) =
        fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

Vector3 RectTransform::localPosition() const {
    return Vector3(AnchorReference(ParentRectOrEmpty()) + m_anchoredPosition, m_localZ);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Inverse of localPosition(): the anchors and size stay, and only the offset from the
    // reference point absorbs the move.
    m_anchoredPosition = Vector2(position) - AnchorReference(ParentRectOrEmpty());
    m_localZ = position.z;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Placement placed = Place();
    const Rect& r = placed.rect;
    std::array<Vector3, 4> corners{Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()),
                                   Vector3(r.xMax(), r.yMax()), Vector3(r.xMax(), r.yMin())};
    for (Vector3& corner : corners) {
        corner = placed.toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

Vector3 RectTransform::position() const {
    // The pivot is the origin of local space, so its world position is where zero lands.
    return TransformPoint(Vector3::zero);
}

Quaternion RectTransform::rotation() const {
    RectTransform* up = parentRect();
    if (up != nullptr) {
        return up->rotation() * localRotation();
    }
    return Transform::rotation();
}

Matrix4x4 RectTransform::localToWorldMatrix() const {
    return Place().toWorld;
}

RectTransform::Placement RectTransform::Place() const {
    RectTransform* up = parentRect();
    if (up == nullptr) {
        // The climb ends here, and with an empty parent rectangle the size is the size delta
        // alone.
        return {Transform::localToWorldMatrix(), RectIn(Rect())};
    }
    // Each level's rect and position follow from its parent's rect, so one walk up gives all of
    // them; asking every level for its own would walk the chain again at each step.
    Placement above = up->Place();
    // Same sum as localPosition(), but with the parent rectangle already at hand.
    Vector3 local(AnchorReference(above.rect) + m_anchoredPosition, m_localZ);
    return {above.toWorld * Matrix4x4::TRS(local, localRotation(), localScale()),
            RectIn(above.rect)};
}

Vector3 RectTransform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 RectTransform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

RectTransform* RectTransform::parentRect() const {
    // Looking components up by type is what costs here; the direct parent, the usual case, is
    // remembered and checked by address.
    GameObject* direct = gameObject().parent();
    if (direct == nullptr) {
        return nullptr;
    }
    // Comparing the owner's address with the current parent exposes a link left over from before a
    // reparent.
    if (RectTransform* known = m_parentRect.Get();
        known != nullptr && &known->gameObject() == direct) {
        return known;
    }
    auto* found = dynamic_cast<RectTransform*>(parent());
    // A transform that does not sit on the direct parent is returned but not remembered, as the
    // check above would reject it next time.
    if (found != nullptr && &found->gameObject() == direct) {
        m_parentRect = found;
    }
    return found;
}

Rect RectTransform::ParentRectOrEmpty() const {
    RectTransform* up = parentRect();
    return up != nullptr ? up->rect() : Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    // The reference point lies between the anchors at the pivot's fraction: anchors 0.25 and 0.75
    // with pivot 0.5 give 0.5, the middle of the parent.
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
