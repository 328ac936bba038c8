/*
 * Fills a picker list, coasts it after a flick and turns the place where it stops into the active
 * element. Both Setup methods empty the list, add a spacer, the elements and another spacer, and
 * end in FinishSetup, which starts on the forecast. The end of a drag only leaves a velocity
 * behind; FixedUpdate spends it step by step and snaps once it reaches zero. Elements are
 * addressed by their index in m_elements, which stands for an offset of index * elementHeight, so
 * the vector must keep the order of the objects under contents.
 */
#include "bets/ui/WeatherParameterScrollView.h"

#include <string>
#include <utility>

#include "bets/ui/OvercastParameterScrollElement.h"
#include "core/AuxiliaryMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"

namespace skyvane {

namespace {

std::string VectorText(engine::Vector2 vector) {
    return "(" + ::AuxiliaryMethods::FloatToString(vector.x) + ", " +
           ::AuxiliaryMethods::FloatToString(vector.y) + ")";
}

}  // namespace

void WeatherParameterScrollView::Awake() {
    m_scroll = GetComponent<engine::ScrollRect>();
}

WeatherParameterScrollElement* WeatherParameterScrollView::ActiveParameterElement() const {
    engine::RectTransform* active = ActiveElement();
    return active != nullptr ? active->gameObject().GetComponent<WeatherParameterScrollElement>()
                             : nullptr;
}

// Gives null without contents; the Setup loops then skip the value instead of storing an empty
// entry.
engine::GameObject* WeatherParameterScrollView::AddFromTemplate(const engine::Template& from) {
    if (!contents) {
        return nullptr;
    }
    return engine::Instantiate(from, &contents->gameObject(), engine::WorldPosition::Reset);
}

// A spacer goes under contents but not into m_elements, so index 0 is the first real element and
// the spacers count neither in TotalElements nor in the offset worked out from an index.
void WeatherParameterScrollView::AddPadding() {
    if (paddingElement) {
        AddFromTemplate(paddingElement);
    }
}

void WeatherParameterScrollView::Setup(const std::vector<int>& valuesToInitiateWith,
                                       int predictedValue, const engine::DateTime& timeOfDay,
                                       bool isInitialValueSetup) {
    Reset();
    // Kept for UpdateCursorElement, which draws the sky condition again later and is given no time
    // of day of its own.
    m_betDateTime = timeOfDay;
    AddPadding();
    std::vector<engine::Ref<WeatherParameterScrollElement>> elements;
    for (int value : valuesToInitiateWith) {
        engine::GameObject* object = AddFromTemplate(elementTemplate);
        auto* element =
            object != nullptr ? object->GetComponent<WeatherParameterScrollElement>() : nullptr;
        if (element == nullptr) {
            continue;
        }
        const bool isPredicted = value == predictedValue;
        // A sky condition needs the time of day, which the base element's Setup does not take, so
        // the derived type is tried first.
        if (auto* overcast = dynamic_cast<OvercastParameterScrollElement*>(element)) {
            overcast->Setup(value, timeOfDay, ParameterType::Overcast, isPredicted, false);
        } else {
            element->Setup(value, type, isPredicted, false);
        }
        elements.emplace_back(element);
    }
    AddPadding();
    FinishSetup(std::move(elements), predictedValue, isInitialValueSetup);
}

// Each row must have its lower end first, as the test for the forecast relies on it. Both ends
// belong to the range: with rows {10, 15} and {15, 20} and a forecast of 15, both elements are
// marked as predicted, and the list starts on the first of them.
void WeatherParameterScrollView::Setup(const std::vector<Row>& valuesToIntiateWith,
                                       int predictedValue, bool isInitialValueSetup) {
    Reset();
    AddPadding();
    std::vector<engine::Ref<WeatherParameterScrollElement>> elements;
    for (const Row& row : valuesToIntiateWith) {
        engine::GameObject* object = AddFromTemplate(elementTemplate);
        auto* element =
            object != nullptr ? object->GetComponent<WeatherParameterScrollElement>() : nullptr;
        if (element == nullptr) {
            continue;
        }
        element->Setup(row[0], row[1], type, row[0] <= predictedValue && predictedValue <= row[1],
                       false);
        elements.emplace_back(element);
    }
    AddPadding();
    FinishSetup(std::move(elements), predictedValue, isInitialValueSetup);
}

void WeatherParameterScrollView::FinishSetup(
    std::vector<engine::Ref<WeatherParameterScrollElement>> elements, int predictedValue,
    bool isInitialValueSetup) {
    m_elements = std::move(elements);
    // The layout is rebuilt before the list is moved, so that contents already has the height and
    // child positions of the new elements.
    if (contents) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*contents);
    }
    // Set before the list moves, because a move can lead to UpdateCursorElement, which compares
    // against this value.
    m_predictedValue = predictedValue;
    SetElementWithValueInTheMiddle(predictedValue, isInitialValueSetup);
    if (cursorPredictedArea) {
        cursorPredictedArea->FadeOut();
    }
}

void WeatherParameterScrollView::Reset() {
    if (contents) {
        for (const auto& child : contents->gameObject().children()) {
            // Hidden at once, so that the layout of a refill in this frame leaves it out; it is
            // gone at the end of the frame.
            child->SetActive(false);
            engine::Destroy(child.get());
        }
    }
    // The destroyed objects last until the end of the frame, so the references are dropped here;
    // otherwise SetElementActive would still find an element of the old fill to shrink.
    m_elements.clear();
    m_activeElement = nullptr;
}

// Snaps to the first element that holds the value: a range by its two inclusive ends, a sky
// condition by equality. If none does, the offset and the active element stay as they were, so
// after a refill no element is active.
void WeatherParameterScrollView::SetElementWithValueInTheMiddle(int value,
                                                                bool isInitialValueSetup) {
    const bool ranges = type == ParameterType::Temeprature || type == ParameterType::WindSpeed;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const WeatherParameterScrollElement* element = m_elements[i].Get();
        if (element == nullptr) {
            continue;
        }
        const bool holds = ranges
                               ? element->ValueMin() && element->ValueMax() &&
                                     *element->ValueMin() <= value && value <= *element->ValueMax()
                               : element->Value() && *element->Value() == value;
        if (holds) {
            SnapToElement(static_cast<int>(i), isInitialValueSetup);
            return;
        }
    }
    engine::Log::Error("Could not set element with value " + std::to_string(value) +
                       " to middle! Did not find the element in " + gameObject().name);
}

// Built afresh for each use, so a changed element count, content height or scene setting counts
// from the next step on.
PickerMotion WeatherParameterScrollView::Motion() const {
    PickerMotion motion;
    motion.elementHeight = elementHeight;
    motion.contentHeight = contents ? contents->rect().height : 0.0f;
    motion.totalElements = TotalElements();
    motion.deceleration = dragDeceleration;
    return motion;
}

float WeatherParameterScrollView::Offset() const {
    return contents ? contents->anchoredPosition().y : 0.0f;
}

void WeatherParameterScrollView::SetOffset(float y) {
    if (contents) {
        contents->SetAnchoredPosition(engine::Vector2(contents->anchoredPosition().x, y));
    }
}

void WeatherParameterScrollView::SnapToElement(int index, bool isInitialValueSetup) {
    if (m_velocity > 0.0f) {
        return;
    }
    // The index is held to the list: with 5 elements, -2 becomes 0 and 7 becomes 4.
    if (index < 0) {
        index = 0;
    }
    if (index > TotalElements() - 1) {
        index = TotalElements() - 1;
    }
    // With elements 100 high, element 3 comes to rest at y = 300.
    SetOffset(elementHeight * static_cast<float>(index));
    activeElementIndex = index;
    SetElementActive(index, isInitialValueSetup);
}

void WeatherParameterScrollView::SetElementActive(int index, bool isInitialValueSetup) {
    if (index < 0 || index >= TotalElements() || !m_elements[index]) {
        return;
    }
    // The previous element has to shrink before m_activeElement is replaced, since it is found
    // through that reference. Choosing the same element again shrinks and enlarges it once more,
    // and still raises the event.
    if (WeatherParameterScrollElement* previous = ActiveParameterElement()) {
        previous->DemagnifyContents();
    }
    WeatherParameterScrollElement& element = *m_elements[index];
    m_activeElement = engine::GetRectTransform(element.gameObject());
    element.MagnifyContents();
    engine::Log::Info(std::string("Type is: ") + WeatherParameterScrollElement::TypeName(type));
    engine::Log::Info("Active element is: " + element.gameObject().name);
    if (!isInitialValueSetup) {
        // Raised last, so that a handler asking for the active element or its index gets the new
        // one.
        OnTriggerOddsUpdate.Raise();
    }
}

void WeatherParameterScrollView::FixedUpdate() {
    if (m_velocity == 0.0f) {
        return;
    }
    const PickerMotion motion = Motion();
    // Step changes m_velocity as well as returning the new offset. The test below therefore
    // catches the very step in which the coast ends, and later steps return at the top, so one
    // coast snaps once.
    const float y =
        motion.Step(Offset(), m_velocity, static_cast<float>(engine::Time::fixedDeltaTime()));
    SetOffset(y);
    if (m_velocity == 0.0f) {
        SnapToElement(motion.SettleIndex(y), false);
    }
}

void WeatherParameterScrollView::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    userDragInputStart = contents ? contents->anchoredPosition() : engine::Vector2(0.0f, 0.0f);
    dragStartTime = engine::DateTime::Now().Ticks();
}

void WeatherParameterScrollView::OnDrag(engine::PointerEventData& /*eventData*/) {}

void WeatherParameterScrollView::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    userDragInputEnd = contents ? contents->anchoredPosition() : engine::Vector2(0.0f, 0.0f);
    userDragInputDelta = userDragInputEnd - userDragInputStart;
    dragEndTime = engine::DateTime::Now().Ticks();
    const std::int64_t ticks = dragEndTime - dragStartTime;
    // A tick is 100 nanoseconds, so 2,500,000 ticks are 0.25 seconds. The seconds serve the log
    // only; the velocity is worked out from the ticks.
    const float seconds = static_cast<float>(ticks) / 10'000'000.0f;
    userDragVelocity = engine::Vector2(ReleaseVelocity(userDragInputDelta.x, ticks, dragSpeed),
                                       ReleaseVelocity(userDragInputDelta.y, ticks, dragSpeed));
    // Only the vertical part moves the list. A value other than zero starts the coast at the next
    // FixedUpdate.
    m_velocity = userDragVelocity.y;
    engine::Log::Info("dragged distnace: " + VectorText(userDragInputDelta));
    engine::Log::Info("drag time " + ::AuxiliaryMethods::FloatToString(seconds) + "(s)");
    engine::Log::Info("drag velocity: " + VectorText(userDragVelocity) +
                      " time of drag: " + std::to_string(ticks));
}

void WeatherParameterScrollView::UpdateCursorElement() {
    if (m_velocity > 0.0f) {
        return;
    }
    const int k = Motion().IndexAt(Offset());
    // Beyond either end of the list, the cursor element keeps what it last showed.
    if (k < 0 || k > TotalElements() - 1 || !cursorElement || !m_elements[k]) {
        return;
    }
    const WeatherParameterScrollElement& element = *m_elements[k];
    if (element.Type() == ParameterType::WindSpeed ||
        element.Type() == ParameterType::Temeprature) {
        const int low = element.ValueMin().value_or(0);
        const int high = element.ValueMax().value_or(0);
        cursorElement->Setup(low, high, element.Type(),
                             low <= m_predictedValue && m_predictedValue <= high, false);
    } else if (auto* overcast =
                   dynamic_cast<OvercastParameterScrollElement*>(cursorElement.Get())) {
        const int value = element.Value().value_or(-1);
        overcast->Setup(value, m_betDateTime, ParameterType::Overcast, value == m_predictedValue,
                        false);
    }
}

}  // namespace skyvane
