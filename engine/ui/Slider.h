#pragma once
// A slider picks a number between minValue and maxValue by dragging its handle along its track.
//
// The value is clamped the way game engines clamp: first raised to minValue, then lowered to
// maxValue, so with the minimum above the maximum the maximum wins (a value of 10 with the
// minimum 10 and then the maximum set to 0 ends at 0; setting the maximum 0 first and then the
// minimum 10 ends at 10). With wholeNumbers the clamped value is rounded, halves to even. Every
// change of the value, the limits or wholeNumbers clamps the value again; onValueChanged is
// raised only when the value really changes, and SetValueWithoutNotify changes it silently.
//
// The handle sits in its parent's rectangle at the fraction normalizedValue along the direction
// (its anchors are moved); the fill stretches from the start of its parent's rectangle to that
// fraction, or shows that fraction as a filled image. A press on the track jumps the value to
// the pointer; a press on the handle keeps the grip so the handle does not jump; dragging
// follows the pointer from the first pixel.
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Camera;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    ControlEvent<float> onValueChanged;

    float minValue() const { return m_minValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Where the value lies between the limits, 0..1 (0 when the limits are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction);
    RectTransform* fillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    bool MayDrag() const;
    // Moves the value to the pointer, less the grip on the handle.
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    void UpdateVisuals();
    int axis() const;
    bool reverseValue() const;

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    Vector2 m_grip;
};

}  // namespace engine
