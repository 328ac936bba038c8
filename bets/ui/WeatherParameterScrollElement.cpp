/*
 * Shows one entry of a weather picker, either a single value or a range. Setup stores one form and
 * clears the other, tints the background and rewrites the texts; WeatherParameterValueText picks
 * the wording from the stored values alone. Enlarging is separate and only sets a number on the
 * animator.
 */
#include "bets/ui/WeatherParameterScrollElement.h"

#include <algorithm>
#include <string>

#include "core/settings/SettingsManager.h"
#include "engine/core/GameObject.h"

namespace skyvane {

namespace {

constexpr const char* kMakeMeBigger = "makeMeBigger";

std::string Number(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace

// The strings repeat the enumerators' spelling; a value outside the enum gives an empty string.
const char* WeatherParameterScrollElement::TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Overcast:
            return "Overcast";
        case ParameterType::Temeprature:
            return "Temeprature";
        case ParameterType::WindSpeed:
            return "WindSpeed";
    }
    return "";
}

// Both ends are cleared because a range left from an earlier Setup would take precedence over the
// value in the text. The type is stored before the texts are built from it.
void WeatherParameterScrollElement::Setup(std::int32_t value, ParameterType type, bool isPredicted,
                                          bool isHit) {
    m_value = value;
    m_valueMin.reset();
    m_valueMax.reset();
    m_type = type;
    Tint(isPredicted, isHit);
    UpdateTextFields();
}

// The ends may come in either order: 20 and 10 are stored as 10 to 20. The single value is
// cleared, since together with two different ends it would give "N/A".
void WeatherParameterScrollElement::Setup(std::int32_t valueMin, std::int32_t valueMax,
                                          ParameterType type, bool isPredicted, bool isHit) {
    m_valueMax = std::max(valueMin, valueMax);
    m_valueMin = std::min(valueMin, valueMax);
    m_value.reset();
    m_type = type;
    Tint(isPredicted, isHit);
    UpdateTextFields();
}

// A hit outranks a prediction, so an entry that is both gets the hit color.
void WeatherParameterScrollElement::Tint(bool isPredicted, bool isHit) {
    if (!backgroundHighlightImage) {
        return;
    }
    backgroundHighlightImage->SetColor(isHit         ? hitHighlightColor
                                       : isPredicted ? predictedHighlightColor
                                                     : defaultHighlightColor);
}

// The cases are tried in order: equal ends, a lone value, a true range, then "N/A". An empty
// result means that the type has no text, as for Overcast.
std::optional<std::string> WeatherParameterValueText(
    WeatherParameterScrollElement::ParameterType type, std::optional<std::int32_t> value,
    std::optional<std::int32_t> valueMin, std::optional<std::int32_t> valueMax,
    const std::string& windUnitTag, bool beaufort) {
    using Type = WeatherParameterScrollElement::ParameterType;
    const bool bothEnds = valueMin.has_value() && valueMax.has_value();
    const auto single = [&](std::int32_t number) -> std::optional<std::string> {
        switch (type) {
            case Type::WindSpeed:
                return Number(number) + " " + windUnitTag;
            case Type::Temeprature:
                return Number(number) + "°";
            case Type::Overcast:
                break;
        }
        return std::nullopt;
    };
    // Equal ends read as one number: wind 12 to 12 gives "12" and the unit on one line, also in
    // Beaufort, as this comes before the range rules.
    if (bothEnds && *valueMin == *valueMax) {
        return single(*valueMin);
    }
    if (value.has_value() && !bothEnds) {
        return single(*value);
    }
    if (bothEnds && !value.has_value()) {
        switch (type) {
            case Type::WindSpeed:
                // Beaufort shows just the lower end, and is tested first so that the limits below
                // do not apply to it.
                if (beaufort) {
                    return Number(*valueMin) + "\n" + windUnitTag;
                }
                if (*valueMax <= 0) {
                    return std::string("0");
                }
                // An upper end of 1000 or more counts as open: 30 to 1000 gives ">30", without a
                // unit.
                if (*valueMax >= 1000) {
                    return ">" + Number(*valueMin);
                }
                return Number(*valueMax) + " " + windUnitTag + "\n" + Number(*valueMin) + " " +
                       windUnitTag;
            case Type::Temeprature:
                return Number(*valueMax) + "°\n" + Number(*valueMin) + "°";
            case Type::Overcast:
                return std::nullopt;
        }
    }
    // Reached with no value and at most one end, or with a value beside two different ends.
    return std::string("N/A");
}

void WeatherParameterScrollElement::UpdateTextFields() {
    if (!m_textFieldValue) {
        return;
    }
    // Without a settings manager the texts fall back to km/h and a plain degree sign.
    const bool hasSettings = SettingsManager::Instance() != nullptr;
    const std::string unitTag =
        "<size=10>" + (hasSettings ? SettingsManager::GetWindSpeedUnits() : std::string("km/h")) +
        "</size>";
    const bool beaufort = hasSettings && SettingsManager::PreferenceWindSpeedUnits() ==
                                             SettingsManager::WindSpeedUnits::Bft;
    // With no text for the type, the field keeps what it showed before.
    if (std::optional<std::string> text =
            WeatherParameterValueText(m_type, m_value, m_valueMin, m_valueMax, unitTag, beaufort)) {
        m_textFieldValue->SetText(*text);
    }
    if (!m_textFieldUnits) {
        return;
    }
    switch (m_type) {
        case ParameterType::WindSpeed:
            m_textFieldUnits->SetText(unitTag);
            break;
        case ParameterType::Temeprature:
            m_textFieldUnits->SetText(hasSettings ? SettingsManager::GetTemperatureUnits()
                                                  : std::string("°"));
            break;
        case ParameterType::Overcast:
            break;
    }
}

// Looked up on first use and kept; while none is found, each call searches again.
engine::Animator* WeatherParameterScrollElement::ElementAnimator() {
    if (!m_animator) {
        m_animator = GetComponent<engine::Animator>();
    }
    return m_animator.Get();
}

void WeatherParameterScrollElement::SetEnlarged(int makeMeBigger) {
    if (engine::Animator* animator = ElementAnimator()) {
        animator->SetInteger(kMakeMeBigger, makeMeBigger);
    }
}

void WeatherParameterScrollElement::MagnifyContents() {
    SetEnlarged(1);
}

void WeatherParameterScrollElement::DemagnifyContents() {
    SetEnlarged(0);
}

}  // namespace skyvane
