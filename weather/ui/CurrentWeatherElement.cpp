/*
 * Draws a station and its weather into whichever labels and images the scene has set. Awake blanks
 * the widget and shows the busy indicator; Setup stores its input and runs UpdateUI, which blanks
 * everything again before drawing. That way no text from an earlier call survives when one of the
 * two inputs is missing.
 */
#include "weather/ui/CurrentWeatherElement.h"

#include <algorithm>
#include <string>

#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

void CurrentWeatherElement::Awake() {
    ResetUI();
}

void CurrentWeatherElement::Setup(const WeatherStationData* locationData,
                                  const CurrentWeatherServer* currentWeather) {
    if (locationData == nullptr && currentWeather == nullptr) {
        return;
    }
    // Copies are held, so the caller's objects need not outlive the call. Without a station the
    // place label stays at the dots set by ResetUI.
    m_locationData = locationData != nullptr ? std::optional(*locationData) : std::nullopt;
    m_currentWeather = currentWeather != nullptr ? std::optional(*currentWeather) : std::nullopt;
    UpdateUI();
}

void CurrentWeatherElement::ResetUI() {
    if (locationText != nullptr) {
        locationText->SetText("...");
    }
    if (temperatureText != nullptr) {
        temperatureText->SetText("");
    }
    if (windText != nullptr) {
        windText->SetText("");
    }
    if (overcastImg != nullptr) {
        overcastImg->SetSprite(nullptr);
        // Zero alpha hides the image while it has no sprite; UpdateUI turns it white again once it
        // has an icon.
        overcastImg->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    if (loadingIndicatorGO) {
        loadingIndicatorGO->SetActive(true);
    }
}

void CurrentWeatherElement::UpdateUI() {
    // No path returns between here and the end, so the flag is always lowered again. An early
    // return added below would leave IsUpdating stuck at true.
    m_isUpdating = true;
    ResetUI();
    // Has to follow ResetUI, which switches the indicator on.
    if (loadingIndicatorGO) {
        loadingIndicatorGO->SetActive(false);
    }
    if (m_locationData && locationText != nullptr) {
        std::string place;
        if (!m_locationData->country.empty()) {
            place = m_locationData->country;
        }
        if (!m_locationData->name.empty()) {
            // The comma appears only between two filled parts: "Norway" and "Oslo" give "Norway,
            // Oslo", and either alone stands by itself.
            place += (place.empty() ? "" : ", ") + m_locationData->name;
        }
        locationText->SetText(place);
    }
    if (m_currentWeather) {
        const CurrentWeatherServer& weather = *m_currentWeather;
        if (temperatureText != nullptr) {
            temperatureText->SetText(
                AuxiliaryMethods::FloatToString(AuxiliaryMethods::GetSetUnitsTemperature(weather)) +
                "°");
        }
        if (windText != nullptr && SettingsManager::Instance() != nullptr) {
            windText->SetText(
                AuxiliaryMethods::FloatToString(AuxiliaryMethods::ConvertKPHToSetUnits(
                    static_cast<float>(weather.windspd_kph))) +
                "\n<size=5>" + SettingsManager::GetWindSpeedUnits() + "</size>");
        }
        AssetManager* assets = AssetManager::Instance();
        const engine::DateTime now = engine::DateTime::Now();
        if (animateOvercast) {
            // The present object is needed even though it will be replaced, because it supplies
            // the parent for the new one.
            if (animatedOvercast && assets != nullptr) {
                engine::Template animation =
                    assets->GetAnimatedOvercastTemplate(weather.overcastType(), now);
                engine::GameObject* parent = animatedOvercast->parent();
                if (animation) {
                    if (engine::GameObject* made =
                            engine::Instantiate(animation, parent, engine::WorldPosition::Reset)) {
                        // The old object goes only after its replacement exists, so a failed
                        // creation keeps the former picture. The index is held at 0 or above
                        // because a negative one would turn into a huge unsigned number.
                        made->SetSiblingIndex(static_cast<std::size_t>(std::max(siblingsIndex, 0)));
                        engine::Destroy(*animatedOvercast);
                        animatedOvercast = made;
                    }
                }
            }
        } else if (overcastImg != nullptr && assets != nullptr) {
            if (engine::SpritePtr icon =
                    assets->GetSpriteStatic(weather.overcastType(), now, false, false)) {
                overcastImg->SetSprite(icon);
                overcastImg->SetColor(engine::Color::white);
            }
        }
    }
    m_isUpdating = false;
}

}  // namespace skyvane
