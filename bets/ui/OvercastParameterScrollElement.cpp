/*
 * Shows a sky condition as a picture chosen by the value and the time of day. The single-value
 * Setup stores the value, tints the element and calls UpdatePicture, which replaces either a still
 * sprite or an animated object. The overload with a time sets timeOfDay and then takes the same
 * path.
 */
#include "bets/ui/OvercastParameterScrollElement.h"

#include "core/assets/AssetManager.h"
#include "core/sky/WeatherOvercast.h"
#include "engine/core/Template.h"

namespace skyvane {

void OvercastParameterScrollElement::Setup(std::int32_t value, const engine::DateTime& time,
                                           ParameterType /*type*/, bool isPredicted, bool isHit) {
    // Must be set before the call below, because UpdatePicture reads it.
    timeOfDay = time;
    Setup(value, ParameterType::Overcast, isPredicted, isHit);
}

void OvercastParameterScrollElement::Setup(std::int32_t value, ParameterType type, bool isPredicted,
                                           bool isHit) {
    SetValue(value);
    SetValueMin(std::nullopt);
    SetValueMax(std::nullopt);
    SetType(type);
    Tint(isPredicted, isHit);
    UpdatePicture();
}

void OvercastParameterScrollElement::Setup(std::int32_t valueMin, std::int32_t /*valueMax*/,
                                           ParameterType /*type*/, bool isPredicted,
                                           bool /*isHit*/) {
    // The qualified name picks the base class's Setup, not the one above; the lower bound serves
    // as the value and the hit mark is dropped.
    WeatherParameterScrollElement::Setup(valueMin, ParameterType::Overcast, isPredicted, false);
}

void OvercastParameterScrollElement::UpdatePicture() {
    AssetManager* assets = AssetManager::Instance();
    const auto overcast = static_cast<WeatherOvercast>(Value().value_or(-1));
    if (!overcastAnimatedObject) {
        if (imageOvercast) {
            imageOvercast->SetSprite(
                assets != nullptr ? assets->GetSpriteStatic(overcast, timeOfDay, false, false)
                                  : nullptr);
            imageOvercast->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
        return;
    }
    if (assets == nullptr) {
        return;
    }
    // The parent is read and the copy made before the old object is destroyed, so a failed copy
    // leaves the old picture in place.
    engine::GameObject* parent = overcastAnimatedObject->parent();
    engine::GameObject* copy =
        engine::Instantiate(assets->GetAnimatedOvercastTemplate(overcast, timeOfDay), parent,
                            engine::WorldPosition::Reset);
    if (copy == nullptr) {
        return;
    }
    engine::Destroy(overcastAnimatedObject.Get());
    overcastAnimatedObject = copy;
}

}  // namespace skyvane
