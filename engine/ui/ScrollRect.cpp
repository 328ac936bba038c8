/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel and leftover velocity.
 * The pointer handlers place the content at once; LateUpdate then springs it back, lets it coast,
 * measures the drag's speed and raises onValueChanged. Both ask CalculateOffset how far the
 * content lies outside the view, and write through SetContentAnchoredPosition, which holds locked
 * axes still. The offsets and the normalized position rest on the same two boxes, ViewBounds and
 * ContentBounds, both in the viewport's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float& At(Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

float At(const Vector2& vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

// The resistance of an elastic view dragged past its edge: the content follows less and less
// the further it is pulled, and never more than the viewport's size.
float RubberDelta(float overStretching, float viewSize) {
    // In a 100 unit view, a pull of 100 past the edge yields (1 - 1 / 1.55) * 100, about 35, and
    // one of 300 about 62.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* view = m_viewport.Get()) {
        return *view;
    }
    return GetRectTransform(gameObject());
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_content) {
        return;
    }
    Vector2 moved = eventData.position - eventData.pressPosition;
    bool across = (!horizontal && std::fabs(moved.x) > std::fabs(moved.y)) ||
                  (!vertical && std::fabs(moved.y) > std::fabs(moved.x));
    // With no parent to take it, the drag stays here and the locked axis simply doesn't move. A
    // drag passed on leaves before m_dragging is set, so OnDrag ignores what still arrives.
    if (across && ExecuteEvents::GetEventHandler<IDragHandler>(gameObject().parent()) != nullptr) {
        eventData.PassDragToParent();
        return;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position, eventData.pressEventCamera(), cursor)) {
        return;
    }
    // Taken at the current pointer position, not the press position, so the content doesn't jump
    // by the distance covered before the drag began.
    m_pointerStartLocalCursor = cursor;
    m_contentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || !isActiveAndEnabled() || !m_content) {
        return;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position, eventData.pressEventCamera(), cursor)) {
        return;
    }
    // Worked out from the drag's start rather than the last event, so a pointer that returns to
    // its start brings the content back with it.
    Vector2 position = m_contentStartPosition + (cursor - m_pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0.0f) {
                // The offset has just put the content on the edge; this lets it out again by the
                // damped amount. Pulled 100 too far right in a 100 unit view, the offset is -100,
                // and subtracting about -35 leaves the content 35 past the edge.
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_content) {
        return;
    }
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away from the player moves a list up, to see what lies above.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    m_scrolling = true;
    Vector2 position = m_content->anchoredPosition() + delta * scrollSensitivity;
    // Clamped content is stopped here; elastic content may overshoot, and LateUpdate springs it
    // back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - m_content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    // The next LateUpdate then records the state without raising onValueChanged, and no drag
    // velocity is measured against a position from before the view was disabled.
    m_hasPrevData = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_scrolling = false;
    m_velocity = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    if (content == nullptr) {
        return;
    }
    // The frame's layout pass comes after the late updates: a list filled this frame is laid out
    // now, so the bounds below are its new ones.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    float deltaTime = static_cast<float>(Time::unscaledDeltaTime());
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (deltaTime > 0.0f) {
        // Springing and coasting wait while a drag is on, as they would pull against the finger.
        if (!m_dragging && (offset.sqrMagnitude() != 0.0f || m_velocity.sqrMagnitude() != 0.0f)) {
            Vector2 start = content->anchoredPosition();
            Vector2 position = start;
            for (int axis = 0; axis < 2; ++axis) {
                // The axes are independent: one may spring back while the other coasts. The spring
                // aims at the edge and starts from the current velocity, so a fling runs into it
                // smoothly.
                if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                    float speed = At(m_velocity, axis);
                    float smoothTime = m_scrolling ? elasticity * 3.0f : elasticity;
                    At(position, axis) =
                        Mathf::SmoothDamp(At(start, axis), At(start, axis) + At(offset, axis),
                                          speed, smoothTime, Mathf::Infinity, deltaTime);
                    if (std::fabs(speed) < 1.0f) {
                        speed = 0.0f;
                    }
                    At(m_velocity, axis) = speed;
                } else if (inertia) {
                    // The frame's length as exponent makes the slowing independent of the frame
                    // rate: at 0.135, a velocity of 1000 is 135 after one second, in however many
                    // frames.
                    At(m_velocity, axis) *= std::pow(decelerationRate, deltaTime);
                    if (std::fabs(At(m_velocity, axis)) < 1.0f) {
                        At(m_velocity, axis) = 0.0f;
                    }
                    At(position, axis) += At(m_velocity, axis) * deltaTime;
                } else {
                    At(m_velocity, axis) = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                position += CalculateOffset(position - start);
            }
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && inertia && m_hasPrevData) {
            // m_prevPosition is the position at the last LateUpdate, so this is the speed over one
            // frame. Blending it in by deltaTime * 10, a sixth at 60 frames per second, evens out
            // jerky input before the release.
            Vector2 dragVelocity = (content->anchoredPosition() - m_prevPosition) / deltaTime;
            m_velocity = Vector2::Lerp(m_velocity, dragVelocity, deltaTime * 10.0f);
        }
    }
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds(view);
    if (!m_hasPrevData || !(view == m_prevViewBounds) || !(bounds == m_prevContentBounds) ||
        !(content->anchoredPosition() == m_prevPosition)) {
        bool first = !m_hasPrevData;
        // Recorded before the event is raised: if a listener moves the content, the next
        // LateUpdate still sees the difference. Recording afterwards would swallow that move.
        UpdatePrevData();
        if (!first) {
            onValueChanged.Invoke(normalizedPosition());
        }
    }
    m_scrolling = false;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect view = viewRect().rect();
    return {view.min(), view.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds(const Bounds& view) const {
    RectTransform* content = m_content.Get();
    if (content == nullptr) {
        return {};
    }
    const RectTransform& viewTransform = viewRect();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector3 local = viewTransform.InverseTransformPoint(corner);
        min = Vector2::Min(min, Vector2(local.x, local.y));
        max = Vector2::Max(max, Vector2(local.x, local.y));
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    Vector2 excess = view.size() - size;
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) > 0.0f) {
            // Shifts the centre so that the widened box covers the view when the content sits
            // where its pivot puts it. View -50 to 50, content 10 to 50, pivot 1: the excess is
            // 60, the centre goes from 30 to 30 - 60 * 0.5 = 0, and no offset results.
            At(center, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(view.size(), axis);
        }
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !m_content) {
        return offset;
    }
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds(view);
    Vector2 min = bounds.min + delta;
    Vector2 max = bounds.max + delta;
    if (horizontal) {
        float minOffset = view.min.x - min.x;
        float maxOffset = view.max.x - max.x;
        // Content from 20 to 320 in a view from 0 to 100 has an offset of -20. The tolerance keeps
        // rounding errors from starting a spring.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        // A list hangs from its top: a gap at the top is closed before one at the bottom.
        float minOffset = view.min.y - min.y;
        float maxOffset = view.max.y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// The content must be set: the callers test it, and it is dereferenced here without a test.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    Vector2 current = content->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position.x != current.x || position.y != current.y) {
        content->SetAnchoredPosition(position);
    }
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!m_content) {
        return 0.0f;
    }
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds(view);
    float contentSize = At(bounds.size(), axis);
    float viewSize = At(view.size(), axis);
    // Nothing is hidden on this axis, so there is no range to divide by. Content smaller than the
    // view ends here too, since ContentBounds has widened it.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return At(view.min, axis) > At(bounds.min, axis) ? 1.0f : 0.0f;
    }
    return (At(view.min, axis) - At(bounds.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = m_content.Get();
    if (content == nullptr) {
        return;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds(view);
    float hidden = At(bounds.size(), axis) - At(view.size(), axis);
    // The inverse of NormalizedPosition. With 200 units hidden and the view starting at -50, a
    // value of 1 wants the content to start at -250; if it starts at -150 now, it moves by -100.
    // The value isn't clamped, and a locked axis moves too.
    float wantedMin = At(view.min, axis) - value * hidden;
    // Moved in the viewport's space, which is the content's parent's in a standard scroll view.
    Vector2 position = content->anchoredPosition();
    float moved = wantedMin - At(bounds.min, axis);
    if (std::fabs(moved) > 0.01f) {
        At(position, axis) += moved;
        content->SetAnchoredPosition(position);
        // Old momentum would carry the content away from the position just set.
        At(m_velocity, axis) = 0.0f;
    }
}

void ScrollRect::UpdatePrevData() {
    m_prevPosition = m_content ? m_content->anchoredPosition() : Vector2::zero;
    m_prevViewBounds = ViewBounds();
    m_prevContentBounds = ContentBounds(m_prevViewBounds);
    m_hasPrevData = true;
}

}  // namespace engine
