#pragma once
// One value of a weather-parameter picker: a single value (a sky condition, or a temperature or
// wind speed the backend gave alone) or a range of two ends, with a highlight behind it in one of
// three colours (the forecast, the observed weather, any other value) and its text. The claim and
// bet-details screens use the same element to show a bet's parameters.
//
// The active element of a picker is enlarged by its animation, through the integer
// "makeMeBigger" (1 enlarged, 0 normal).
#include <cstdint>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class WeatherParameterScrollElement : public engine::Component {
public:
    // Spelled so.
    enum class ParameterType { Overcast = 0, Temeprature = 1, WindSpeed = 2 };

    // Set in the scene; each may be unset.
    engine::Ref<engine::Text> m_textFieldValue;
    engine::Ref<engine::Text> m_textFieldUnits;
    engine::Ref<engine::Image> backgroundHighlightImage;
    engine::Color predictedHighlightColor = engine::Color::white;
    engine::Color defaultHighlightColor = engine::Color::white;
    engine::Color hitHighlightColor = engine::Color::white;

    // A single value.
    virtual void Setup(std::int32_t value, ParameterType type, bool isPredicted, bool isHit);
    // A range; the ends may come in either order.
    virtual void Setup(std::int32_t valueMin, std::int32_t valueMax, ParameterType type,
                       bool isPredicted, bool isHit);
    virtual void MagnifyContents();
    void DemagnifyContents();

    std::optional<std::int32_t> Value() const { return m_value; }
    void SetValue(std::optional<std::int32_t> value) { m_value = value; }
    std::optional<std::int32_t> ValueMin() const { return m_valueMin; }
    void SetValueMin(std::optional<std::int32_t> value) { m_valueMin = value; }
    std::optional<std::int32_t> ValueMax() const { return m_valueMax; }
    void SetValueMax(std::optional<std::int32_t> value) { m_valueMax = value; }
    ParameterType Type() const { return m_type; }
    void SetType(ParameterType type) { m_type = type; }

    // "Overcast", "Temeprature" or "WindSpeed".
    static const char* TypeName(ParameterType type);

protected:
    // The highlight's colour for the element's state.
    void Tint(bool isPredicted, bool isHit);
    void UpdateTextFields();
    // The element's animation, looked up on first use; null without one.
    engine::Animator* ElementAnimator();

private:
    void SetEnlarged(int makeMeBigger);

    std::optional<std::int32_t> m_value;
    std::optional<std::int32_t> m_valueMin;
    std::optional<std::int32_t> m_valueMax;
    ParameterType m_type = ParameterType::Overcast;
    engine::Ref<engine::Animator> m_animator;
};

// The texts of an element without the settings manager's words: the value text of a wind or
// temperature element (none for a sky condition), given the wind unit tag and whether the wind
// unit is Beaufort.
std::optional<std::string> WeatherParameterValueText(
    WeatherParameterScrollElement::ParameterType type, std::optional<std::int32_t> value,
    std::optional<std::int32_t> valueMin, std::optional<std::int32_t> valueMax,
    const std::string& windUnitTag, bool beaufort);

}  // namespace skyvane
