/*
 * Setup stores its five values and UpdateUI then writes the whole panel from those fields, so a
 * second Setup replaces everything shown. The date line comes from ResolvedDayAndTime, which the
 * panel of the placed bet uses too.
 */
#include "results/ui/BetNotificationActualWeather.h"

#include "core/settings/SettingsManager.h"
#include "results/ui/BetNotificationElement.h"
#include "results/ui/Labels.h"
#include "results/ui/OvercastSlot.h"

namespace skyvane {

void BetNotificationActualWeather::Setup(std::string location, const engine::DateTime& date,
                                         WeatherOvercast overcast, int temperature, int windSpeed) {
    m_location = std::move(location);
    m_date = date;
    m_overcast = overcast;
    m_temperature = temperature;
    m_windSpeed = windSpeed;
    UpdateUI();
}

void BetNotificationActualWeather::UpdateUI() {
    SetTextIfSet(locationDateText, m_location + "\n" + ResolvedDayAndTime(m_date));
    SetTextIfSet(temperatureText, std::to_string(m_temperature) + "°");
    // The observed wind is a single number, so it needs none of the range wording of
    // WindRangeText.
    SetTextIfSet(windspdText, std::to_string(m_windSpeed));
    SetTextIfSet(windLabelText, "wind" + SettingsManager::GetWindSpeedUnits());
    if (overcastImage) {
        overcastImage->SetColor(engine::Color(1, 1, 1, 1));
    }
    // No time is passed for the sky here, whereas BetDetailsElement also gives the bet's end.
    ReplaceOvercastObject(overcastAnimatedObject, AnimatedOvercast(m_overcast));
}

}  // namespace skyvane
