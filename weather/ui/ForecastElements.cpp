/*
 * Writes one forecast entry into a list row, hourly or daily. Each Setup formats its texts first
 * and then asks AssetManager for the icon, while Reset blanks the same parts. The helpers skip
 * null pointers, so a row may lack any label or image. Rows do not keep the temperatures they are
 * given, so a change of unit shows only after another Setup.
 */
#include "weather/ui/ForecastElements.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

namespace {

void ClearIcon(engine::Image* image) {
    if (image != nullptr) {
        image->SetSprite(nullptr);
        // Zero alpha hides the image while it has no sprite.
        image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
}

// The icon's colour is the row's own (set in the scene, the plain icons are one colour).
void ShowIcon(engine::Image* image, engine::SpritePtr sprite) {
    if (image != nullptr) {
        image->SetSprite(std::move(sprite));
    }
}

void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void HourlyForecastElement::Setup(const engine::DateTime& forecastDate, float temp,
                                  WeatherOvercast overcast, bool usePrimitiveOveracstImages,
                                  bool useOnlyDay) {
    m_usePrimitiveOvercastImages = usePrimitiveOveracstImages;
    // The hour has no leading zero and the minutes are fixed: both 7:00 and 7:45 read "7:00".
    SetLabel(dateText, std::to_string(forecastDate.Hour()) + ":00");
    // Only the unit's text is added here. The caller has to pass a temperature already in the
    // stored unit.
    SetLabel(temperatureText,
             AuxiliaryMethods::FloatToString(temp) + SettingsManager::GetTemperatureUnits());
    // Without an asset manager the texts are still written and the icon stays as it was.
    if (AssetManager* assets = AssetManager::Instance()) {
        ShowIcon(overcastImage, assets->GetSpriteStatic(overcast, forecastDate,
                                                        usePrimitiveOveracstImages, useOnlyDay));
    }
}

void HourlyForecastElement::Reset() {
    ClearIcon(overcastImage);
    SetLabel(dateText, "");
    SetLabel(temperatureText, "");
}

void DailyForecastElement::Setup(const engine::DateTime& forecastDaytime, float tempDaytime,
                                 float tempNighttime, WeatherOvercast overcast,
                                 bool usePrimitiveOveracstImages, bool useOnlyDay) {
    m_usePrimitiveOvercastImages = usePrimitiveOveracstImages;
    const bool today = forecastDaytime.Day() == engine::DateTime::Now().Day();
    // On the 14th, a row dated the 14th reads the localized word for today and one dated the 15th
    // reads its weekday.
    SetLabel(dateText, today ? LocalizationManager::GetLocalizedValue("day.today")
                             : AuxiliaryMethods::DayOfWeekLongString(forecastDaytime));
    const std::string unit = SettingsManager::GetTemperatureUnits();
    // The day value comes first, then the night value, both with the unit read once above.
    SetLabel(temperatureText, AuxiliaryMethods::FloatToString(tempDaytime) + unit + " / " +
                                  AuxiliaryMethods::FloatToString(tempNighttime) + unit);
    if (AssetManager* assets = AssetManager::Instance()) {
        // This overload takes no time, as the row stands for a whole day and not for one hour.
        ShowIcon(overcastImage,
                 assets->GetSpriteStatic(overcast, usePrimitiveOveracstImages, useOnlyDay));
    }
}

void DailyForecastElement::Reset() {
    ClearIcon(overcastImage);
    SetLabel(dateText, "");
    SetLabel(temperatureText, "");
}

}  // namespace skyvane
