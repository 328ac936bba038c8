#pragma once
// A scroll view moves its content inside its viewport (the view's own rectangle when none is
// set) as the finger drags it, horizontally, vertically or both.
//
// Bounds: the content's rectangle seen from the viewport. Content smaller than the viewport
// counts as filling it, placed by its pivot, so a short list stays where its pivot puts it.
// How far the content may leave the viewport is the movement type:
//   Unrestricted  anywhere
//   Elastic       past the edges while dragged, with a growing resistance, and springs back
//                 (a smooth damp of elasticity seconds) once let go
//   Clamped       never past the edges
// With inertia the content keeps moving after the release at the drag's velocity, which
// shrinks to decelerationRate of itself every second and stops below one unit per second.
// Movement runs in LateUpdate on unscaled time; onValueChanged raises normalizedPosition in
// each frame in which the content or the bounds moved.
//
// normalizedPosition is (0, 0) with the content's bottom left at the viewport's bottom left and
// (1, 1) with its top right at the viewport's top right; a vertical list scrolled to the top
// reads 1.
//
// A drag mostly across the directions the view scrolls (sideways on a vertical list) is handed
// on to the nearest parent that takes drags, such as a horizontal pager around the list; the
// view then stays where it is until the next drag.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ControlEvent<Vector2> onValueChanged;

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The view's own rectangle when none is set.
    RectTransform* viewport() const { return m_viewport.Get(); }
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    RectTransform& viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back inside the viewport.
    float elasticity = 0.1f;
    bool inertia = true;
    // The part of its velocity the content keeps after one second of coasting.
    float decelerationRate = 0.135f;
    // Content units per unit of wheel movement.
    float scrollSensitivity = 1.0f;

    // Content units per second.
    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    // Stops the coasting at once.
    void StopMovement() { m_velocity = Vector2::zero; }
    bool isDragging() const { return m_dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds& other) const { return min == other.min && max == other.max; }
    };

    Bounds ViewBounds() const;
    Bounds ContentBounds(const Bounds& view) const;
    // How far the content, moved by delta, must move back to stay inside the viewport.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_pointerStartLocalCursor;
    Vector2 m_contentStartPosition;

    bool m_hasPrevData = false;
    Vector2 m_prevPosition;
    Bounds m_prevViewBounds;
    Bounds m_prevContentBounds;
};

}  // namespace engine
