#pragma once
// A weather-parameter picker of the place-bet screen: a vertical list of value elements in a
// scroll view, whose element on the middle line is the player's choice. The list's offset y is
// its content's anchored position: element i rests on the middle line at y = i * h (the scene
// lays the content out so). A flick coasts the list in the fixed steps (PickerMotion); when it
// stops, the list snaps to one element, makes it the active element (enlarged) and raises
// OnTriggerOddsUpdate. Filling the picker starts it on the element that holds the forecast,
// highlighted as predicted, without raising the event.
//
// The scroll view on the same object takes the same drag events and moves the content while the
// finger is down; it has neither inertia nor bounds of its own, since the coast and its stops are
// the picker's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bets/ui/PickerMotion.h"
#include "bets/ui/RollerPredictedAreaScript.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/time/DateTime.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace skyvane {

class WeatherParameterScrollView : public engine::Component,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    using ParameterType = WeatherParameterScrollElement::ParameterType;
    using TriggerOddsUpdate = engine::Event<>;
    using Row = std::array<int, 2>;

    // Set in the scene.
    engine::Ref<engine::RectTransform> contents;
    engine::Template elementTemplate;
    // h: the height of the element template.
    float elementHeight = 0.0f;
    ParameterType type = ParameterType::Overcast;
    float dragSpeed = 0.8f;
    float dragDeceleration = 7000.0f;
    // Each may be unset.
    engine::Ref<WeatherParameterScrollElement> cursorElement;
    engine::Ref<RollerPredictedAreaScript> cursorPredictedArea;
    engine::Template paddingElement;

    // Raised when an element becomes active by the player's move.
    TriggerOddsUpdate OnTriggerOddsUpdate;

    // Fills the picker with single values (the sky conditions, pictured for the time of day).
    void Setup(const std::vector<int>& valuesToInitiateWith, int predictedValue,
               const engine::DateTime& timeOfDay, bool isInitialValueSetup);
    // Fills it with ranges (min, max).
    void Setup(const std::vector<Row>& valuesToIntiateWith, int predictedValue,
               bool isInitialValueSetup);
    // Destroys every element and spacer; afterwards no element is active.
    void Reset();

    // The rectangle of the element on the middle line; null while none is active.
    engine::RectTransform* ActiveElement() const { return m_activeElement.Get(); }
    // The active element's values; null while none is active.
    WeatherParameterScrollElement* ActiveParameterElement() const;
    int PredictedValue() const { return m_predictedValue; }
    int TotalElements() const { return static_cast<int>(m_elements.size()); }
    bool IsSliding() const { return m_velocity != 0.0f; }
    float Velocity() const { return m_velocity; }
    int ActiveElementIndex() const { return activeElementIndex; }
    const std::vector<engine::Ref<WeatherParameterScrollElement>>& Elements() const {
        return m_elements;
    }

    void SetElementWithValueInTheMiddle(int value, bool isInitialValueSetup);
    // Mirrors the element under the middle line in the cursor element; for the scene to bind to
    // the list's position changes.
    void UpdateCursorElement();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // Makes an element from the template under the content, keeping its local placement.
    engine::GameObject* AddFromTemplate(const engine::Template& from);
    void AddPadding();
    // Lays the content out, takes the new elements and starts on the predicted value.
    void FinishSetup(std::vector<engine::Ref<WeatherParameterScrollElement>> elements,
                     int predictedValue, bool isInitialValueSetup);
    PickerMotion Motion() const;
    float Offset() const;
    void SetOffset(float y);
    void SnapToElement(int index, bool isInitialValueSetup);
    void SetElementActive(int index, bool isInitialValueSetup);

    engine::Ref<engine::ScrollRect> m_scroll;
    float m_velocity = 0.0f;
    int m_predictedValue = 0;
    engine::Ref<engine::RectTransform> m_activeElement;
    std::vector<engine::Ref<WeatherParameterScrollElement>> m_elements;
    int activeElementIndex = 0;
    engine::Vector2 userDragInputDelta;
    engine::Vector2 userDragInputStart;
    engine::Vector2 userDragInputEnd;
    std::int64_t dragStartTime = 0;
    std::int64_t dragEndTime = 0;
    engine::Vector2 userDragVelocity;
    engine::DateTime m_betDateTime;
};

}  // namespace skyvane
