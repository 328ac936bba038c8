/*
 * Setup copies the bet's values into fields and UpdateUI redraws the whole panel from them, so
 * each call replaces the earlier bet. The wind wording is a static function of the two bounds
 * alone, and the day and time line is a free function so that BetNotificationActualWeather can
 * share it.
 */
#include "results/ui/BetNotificationElement.h"

#include "core/AuxiliaryMethods.h"
#include "core/settings/SettingsManager.h"
#include "results/ui/Labels.h"
#include "results/ui/OvercastSlot.h"

namespace skyvane {

std::string ResolvedDayAndTime(const engine::DateTime& date) {
    return AuxiliaryMethods::DayOfWeekShortString(date) + " " +
           AuxiliaryMethods::ShortTimeString(date);
}

std::string BetNotificationElement::WindRangeText(int windSpeedMin, int windSpeedMax) {
    // Equal bounds must be tested first: 0 and 0 give "0", not "<0", and 1000 and 1000 give
    // "1000", not ">1000". Of the others, 5 and 10 take two lines and 12 and 1000 give ">12".
    if (windSpeedMax == windSpeedMin) {
        return std::to_string(windSpeedMin);
    }
    if (windSpeedMax <= 0) {
        return "<" + std::to_string(windSpeedMax);
    }
    if (windSpeedMax < 1000) {
        return std::to_string(windSpeedMin) + "\n" + std::to_string(windSpeedMax);
    }
    return ">" + std::to_string(windSpeedMin);
}

void BetNotificationElement::Setup(const engine::DateTime& date, WeatherOvercast overcast,
                                   int temperature, int windSpeedMin, int windSpeedMax,
                                   std::int64_t wager, std::int64_t win) {
    m_date = date;
    m_overcast = overcast;
    m_temperature = temperature;
    m_windSpeedMin = windSpeedMin;
    m_windSpeedMax = windSpeedMax;
    m_wager = wager;
    m_win = win;
    UpdateUI();
}

void BetNotificationElement::UpdateUI() {
    SetTextIfSet(dateText, ResolvedDayAndTime(m_date));
    SetTextIfSet(temperatureText, std::to_string(m_temperature) + "°");
    SetTextIfSet(windspeedText, WindRangeText(m_windSpeedMin, m_windSpeedMax));
    // The unit has its own text, so WindRangeText returns bare numbers.
    SetTextIfSet(windspeedUnits, SettingsManager::GetWindSpeedUnits());
    // Stake and reward are written as plain digits, without CashFormat: 12500 reads "$12500".
    SetTextIfSet(wagerText, "BET\n$" + std::to_string(m_wager));
    SetTextIfSet(winText, "REWARD\n$" + std::to_string(m_win));
    ReplaceOvercastObject(overcastAnimatedObject, AnimatedOvercast(m_overcast));
}

}  // namespace skyvane
