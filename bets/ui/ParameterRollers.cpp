/*
 * Copies the centred picker element into the cursor for the three kinds of roller, and measures
 * how the temperature list lies relative to its neighbouring elements. The base roller finds the
 * centre and calls MirrorInCursor when the index changes, so these overrides only choose the
 * value, its fallback and its type.
 */
#include "bets/ui/ParameterRollers.h"

namespace skyvane {

using ParameterType = WeatherParameterScrollElement::ParameterType;

void RollerOvercast::MirrorInCursor(OvercastParameterScrollElement& cursor,
                                    const OvercastParameterScrollElement& centre) {
    // An element without a value passes -1 here, while the other two rollers fall back to 0.
    cursor.Setup(centre.Value().value_or(-1), ParameterType::Overcast, false, false);
}

void RollerTemperature::MirrorInCursor(WeatherParameterScrollElement& cursor,
                                       const WeatherParameterScrollElement& centre) {
    cursor.Setup(centre.Value().value_or(0), ParameterType::Temeprature, false, false);
}

void RollerWindspeed::MirrorInCursor(WeatherParameterScrollElement& cursor,
                                     const WeatherParameterScrollElement& centre) {
    cursor.Setup(centre.ValueMin().value_or(0), centre.ValueMax().value_or(0),
                 ParameterType::WindSpeed, false, false);
}

float RollerTemperature::ElementY(int index) const {
    // An index outside the list, or an element that no longer exists, counts as position 0.
    if (index < 0 || index >= static_cast<int>(m_elements.size()) || !m_elements[index]) {
        return 0.0f;
    }
    return engine::GetRectTransform(m_elements[index]->gameObject()).localPosition().y;
}

float RollerTemperature::GetDistanceToLowerElement() const {
    const float y = contentTransform ? contentTransform->anchoredPosition().y : 0.0f;
    // Rounding up picks the later neighbour: with a height of 100 and an offset of 130, ceil(1.3)
    // gives element 2, where GetDistanceToHigherElement rounds down to element 1.
    const int i = static_cast<int>(std::ceil(std::fabs(y) / elementHeight));
    return std::fabs(ElementY(i)) - y - elementHeight;
}

float RollerTemperature::GetDistanceToHigherElement() const {
    const float y = contentTransform ? contentTransform->anchoredPosition().y : 0.0f;
    const int i = static_cast<int>(std::floor(std::fabs(y) / elementHeight));
    return std::fabs(ElementY(i) - y - elementHeight);
}

}  // namespace skyvane
