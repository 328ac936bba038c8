/*
 * Fills one compact bet card and keeps its countdown running. Setup() copies the bet into members,
 * UpdateUI() draws the fixed parts from them, and a task repeated each second rewrites only the
 * time left until the end is reached.
 */
#include "results/ui/BetCheckPlacedBetElement.h"

#include <cstdio>

#include "core/AuxiliaryMethods.h"
#include "core/settings/SettingsManager.h"
#include "results/ui/BetNotificationElement.h"
#include "results/ui/EverySecond.h"
#include "results/ui/Labels.h"
#include "results/ui/OvercastSlot.h"

namespace skyvane {

// Days are split off in front, so 26 hours give "1d 02:00:00" and 2 hours give "02:00:00".
std::string BetCheckPlacedBetElement::TimeLeftText(engine::TimeSpan span) {
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", span.Hours(), span.Minutes(),
                  span.Seconds());
    return (span.Days() > 0 ? std::to_string(span.Days()) + "d " : std::string()) + clock;
}

void BetCheckPlacedBetElement::Setup(const BetServerElement& betData) {
    m_date = AuxiliaryMethods::UnixTimeStampToLocalDateTime(betData.timeends);
    m_temperature = betData.tempmax;
    m_windSpeedMin = betData.windspdmin;
    m_windSpeedMax = betData.windspdmax;
    m_overcast = static_cast<WeatherOvercast>(betData.overcast);
    m_wager = betData.cashonbet;
    // Draws from the members, so it has to follow the assignments above.
    UpdateUI();
    RunEverySecond(*this, "Countdown", [this] {
        // Measured anew from the clock on each run instead of counting down a number, so late or
        // skipped runs add no error.
        engine::TimeSpan span = m_date - engine::DateTime::Now();
        // A span of exactly zero already counts as over.
        if (span.Ticks() > 0) {
            SetTextIfSet(timeLeftText, TimeLeftText(span));
            return Tick::Again;
        }
        SetTextIfSet(timeLeftText, "RESOLVED");
        CancelInvoke();
        return Tick::Done;
    });
}

void BetCheckPlacedBetElement::UpdateUI() {
    SetTextIfSet(temperatureText, std::to_string(m_temperature));
    SetTextIfSet(windspeedText,
                 std::to_string(m_windSpeedMin) + "\n" + std::to_string(m_windSpeedMax));
    SetTextIfSet(windspeedUnits, SettingsManager::GetWindSpeedUnits());
    SetTextIfSet(wagerText, "<size=8>BET</size>\n$" + std::to_string(m_wager));
    ReplaceOvercastObject(overcastAnimatedObject, AnimatedOvercast(m_overcast));
}

}  // namespace skyvane
