/*
 * Keeps a number within a range and lets the player set it by pressing or dragging along a track.
 * Pointer input runs through UpdateDrag, which turns a screen position into a fraction of the
 * track and then into a value. Set clamps the value, stores it, updates the visuals and then
 * notifies. UpdateVisuals goes the other way, from the value to the anchors of the fill and
 * handle.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float AxisOf(Vector2 vector, int axis) {
    return axis == 0 ? vector.x : vector.y;
}

void SetComponent(Vector2& vector, int axis, float value) {
    (axis == 0 ? vector.x : vector.y) = value;
}

}  // namespace

void Slider::SetMinValue(float value) {
    if (m_minValue == value) {
        return;
    }
    m_minValue = value;
    // The new limit must be stored first, as Set clamps against it. UpdateVisuals follows in any
    // case, because the fraction can change while the value doesn't: 5 is halfway from 0 to 10 but
    // a quarter of the way from 0 to 20.
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (m_maxValue == value) {
        return;
    }
    m_maxValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (m_wholeNumbers == value) {
        return;
    }
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::value() const {
    return m_value;
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it reads as 0.
    if (Mathf::Approximately(m_minValue, m_maxValue)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(m_minValue, m_maxValue, value));
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag()) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    m_grip = Vector2::zero;
    RectTransform* handle = m_handleRect.Get();
    Vector2 local;
    if (handle != nullptr && handle->gameObject().activeInHierarchy() &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position,
                                                           eventData.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *handle, eventData.position, eventData.pressEventCamera(), local)) {
        // Remembers where on the handle it was taken, so that it doesn't jump to centre itself
        // under the finger. A press elsewhere moves the value there at once.
        m_grip = local;
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag()) {
        return;
    }
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The handle follows from the first movement, with no distance to cover before the drag
    // starts.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without telling the listeners. Set returns early when
    // nothing changes, so the visuals are refreshed separately.
    Set(m_value, false);
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    float clamped = ClampValue(value);
    if (m_value == clamped) {
        return;
    }
    // Stored before the listeners run, so they read the new value, and one that sets the same
    // value again ends at the test above.
    m_value = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(m_value);
    }
}

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, m_minValue, m_maxValue);
    return m_wholeNumbers ? Mathf::Round(clamped) : clamped;
}

bool Slider::MayDrag() const {
    return isActiveAndEnabled() && IsInteractable();
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    // The handle decides the track when there is one, otherwise the fill does; the track is the
    // parent of whichever is used.
    RectTransform* moving = m_handleRect ? m_handleRect.Get() : m_fillRect.Get();
    RectTransform* track = moving != nullptr ? moving->parentRect() : nullptr;
    if (track == nullptr) {
        return;
    }
    Rect area = track->rect();
    float length = AxisOf(area.size(), axis());
    if (length <= 0.0f) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                  camera, local)) {
        return;
    }
    local -= area.position();
    // On a track 200 long, a pointer 62 from the start with a grip of 12 gives (62 - 12) / 200 =
    // 0.25, or 0.75 when reversed. Pointers beyond the ends are held to 0 or 1.
    float fraction = Mathf::Clamp01((AxisOf(local, axis()) - AxisOf(m_grip, axis())) / length);
    SetNormalizedValue(reverseValue() ? 1.0f - fraction : fraction);
}

void Slider::UpdateVisuals() {
    float fraction = normalizedValue();
    if (RectTransform* fill = m_fillRect.Get()) {
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image != nullptr && image->type() == Image::Type::Filled) {
            image->SetFillAmount(fraction);
        } else {
            Vector2 anchorMin = Vector2::zero;
            Vector2 anchorMax = Vector2::one;
            if (reverseValue()) {
                // At a fraction of 0.25 the fill spans 0.75 to 1 when reversed, and 0 to 0.25
                // otherwise.
                SetComponent(anchorMin, axis(), 1.0f - fraction);
            } else {
                SetComponent(anchorMax, axis(), fraction);
            }
            fill->SetAnchors(anchorMin, anchorMax);
        }
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        Vector2 anchorMin = Vector2::zero;
        Vector2 anchorMax = Vector2::one;
        float at = reverseValue() ? 1.0f - fraction : fraction;
        // Equal anchors along the axis pin the handle to one point of the track, while across it
        // the anchors span the full width.
        SetComponent(anchorMin, axis(), at);
        SetComponent(anchorMax, axis(), at);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

int Slider::axis() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
    // Fractions are measured from the left or the bottom, so the directions that start at the
    // other end are flipped.
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

}  // namespace engine
