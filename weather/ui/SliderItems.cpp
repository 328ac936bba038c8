/*
 * Drives the text, colour and icon of the picker items. A temperature or wind item works out its
 * range and first text from Value as it starts up, and SetElementActive later rewrites the text
 * from those stored numbers. Labels take their colour through SetElementActive or HighlightActive,
 * the icon through HighlightActive. The getters behind both look for the child on demand, and a
 * missing label or image just leaves that step undone.
 */
#include "weather/ui/SliderItems.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

namespace {

engine::Text* ChildLabel(const engine::GameObject& object, std::string_view name) {
    engine::GameObject* child = object.FindChild(name);
    return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

void Colour(engine::Text* label, engine::Color color) {
    if (label != nullptr) {
        label->SetColor(color);
    }
}

const char* Activity(bool isActive) {
    return isActive ? "active" : "inactive";
}

}  // namespace

// --- Text items --------------------------------------------------------------------------------

engine::Text* TextSliderItem::ValueField() {
    // A field that is already set is kept without a search. A failed search leaves it null, so the
    // next call searches again.
    if (valueField == nullptr) {
        valueField = ChildLabel(gameObject(), "TextValue");
    }
    return valueField;
}

engine::Text* TextSliderItem::UnitsField() {
    if (unitsField == nullptr) {
        unitsField = ChildLabel(gameObject(), "TextUnits");
    }
    return unitsField;
}

void TextSliderItem::HighlightActive(engine::Color highlightColor) {
    Colour(ValueField(), highlightColor);
    Colour(UnitsField(), highlightColor);
}

// --- Temperature -------------------------------------------------------------------------------

void TemperatureSliderItem::Start() {
    // Value has to be set before this runs: the range and the first label are taken from it here,
    // and Setup alone redraws nothing.
    ValueRangeMin = ValueRangeMax = Value;
    if (engine::Text* label = ValueField()) {
        label->SetText(ValueRangeMin == ValueRangeMax ? std::to_string(ValueRangeMax) + "°"
                                                      : std::to_string(ValueRangeMin) + "° - " +
                                                            std::to_string(ValueRangeMax) + "°");
    }
}

void TemperatureSliderItem::SetElementActive(bool isActive) {
    engine::Log::Info("Setting " + gameObject().name + " temperature element " +
                      Activity(isActive));
    if (engine::Text* label = ValueField()) {
        label->SetText(std::to_string(ValueRangeMax));
        label->SetColor(isActive ? kActiveSliderItemColor : engine::Color::black);
    }
}

// --- Wind --------------------------------------------------------------------------------------

void WindSliderItem::Awake() {
    // The range is one either side of the value, so 5 gives 4 to 6. It is fixed here; a later
    // change to Value does not move it.
    ValueRangeMin = Value - 1;
    ValueRangeMax = Value + 1;
    if (engine::Text* label = ValueField()) {
        label->SetText(std::to_string(Value));
    }
}

void WindSliderItem::SetElementActive(bool isActive) {
    engine::Log::Info("Setting " + gameObject().name + " wind element " + Activity(isActive));
    engine::Text* label = ValueField();
    if (label == nullptr) {
        return;
    }
    if (isActive) {
        // The neighbours are written 10 smaller than the label's own font: at size 40, a value of
        // 5 shows as a 4 at size 30, a full-size 5 and a 6 at size 30. Rounding to an int keeps
        // out the decimals that to_string would write for a float.
        const std::string size =
            std::to_string(static_cast<int>(std::lround(label->fontSize() - 10.0f)));
        label->SetText("<size=" + size + ">" + std::to_string(ValueRangeMin) + "</size> " +
                       std::to_string(Value) + " <size=" + size + ">" +
                       std::to_string(ValueRangeMax) + "</size>");
        label->SetColor(kActiveSliderItemColor);
        engine::Log::Info("Value field text now says: " + label->text());
    } else {
        label->SetText(std::to_string(Value));
        label->SetColor(engine::Color::black);
    }
}

// --- Sky ---------------------------------------------------------------------------------------

engine::Image* WeatherSliderItem::Image() {
    if (image == nullptr) {
        // The children are tried in order and the first image found wins, so the icon must come
        // before any other image under this object.
        for (const auto& child : gameObject().children()) {
            if (auto* found = child->GetComponentInChildren<engine::Image>(true)) {
                image = found;
                break;
            }
        }
    }
    return image;
}

void WeatherSliderItem::Awake() {
    Image();
}

void WeatherSliderItem::SetElementActive(bool isActive) {
    engine::Log::Info("Setting " + gameObject().name + " overcast element " + Activity(isActive));
}

void WeatherSliderItem::HighlightActive(engine::Color highlightColor) {
    if (engine::Image* found = Image()) {
        found->SetColor(highlightColor);
    }
}

}  // namespace skyvane
