/*
 * Builds the hourly and daily forecast lists, and a temperature chart for the hourly one, from the
 * same full forecast. Each Setup filters the entries, destroys the old rows, makes new ones and
 * fills them through UpdateUI. Rows and data are matched by index, so filtering has to come before
 * the rows are made. The chart follows in a routine, because it needs the size of an area that may
 * not be laid out yet.
 */
#include "weather/ui/ForecastLists.h"

#include <algorithm>

#include "core/AuxiliaryMethods.h"
#include "core/settings/SettingsManager.h"
#include "core/sky/WeatherOvercastObject.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "weather/ui/ForecastElements.h"
#include "weather/ui/TemperatureChart.h"

namespace skyvane {

namespace {

using engine::DateTime;

constexpr int kFahrenheit = 2;

// Read from storage on each call, so UpdateUI picks up a changed unit. Any stored value other than
// 2 counts as Celsius.
bool FahrenheitStored() {
    return engine::PlayerPrefs::GetInt(SettingsManager::temperaturePrefsName) == kFahrenheit;
}

// An entry that lacked its keys keeps zeros for its date: it names no hour and is left out of
// both lists, where building a date from it would fail.
bool HasLocalHour(const HourlyWeatherForecast& entry) {
    // The order matters: year and month are checked before DaysInMonth is asked about them. 29
    // February 2023 fails, as that month has 28 days.
    return entry.year >= 1 && entry.year <= 9999 && entry.mon >= 1 && entry.mon <= 12 &&
           entry.mday >= 1 && entry.mday <= DateTime::DaysInMonth(entry.year, entry.mon) &&
           entry.hour >= 0 && entry.hour <= 23;
}

// Call it only for an entry that passed HasLocalHour.
DateTime LocalHourOf(const HourlyWeatherForecast& entry) {
    return DateTime(entry.year, entry.mon, entry.mday, entry.hour, 0, 0,
                    engine::DateTimeKind::Local);
}

template <typename Row>
void DestroyRows(std::vector<engine::Ref<Row>>& rows) {
    for (const auto& row : rows) {
        if (row) {
            // Removes the row's whole game object, not just its component.
            engine::Destroy(row->gameObject());
        }
    }
    rows.clear();
}

template <typename Row>
Row* MakeRow(const engine::Template& rowTemplate, engine::RectTransform* area) {
    // Without an area the row is made with no parent.
    engine::GameObject* parent = area != nullptr ? &area->gameObject() : nullptr;
    return engine::Instantiate<Row>(rowTemplate, parent, engine::WorldPosition::Reset);
}

}  // namespace

// --- Hourly list -------------------------------------------------------------------------------

std::vector<HourlyWeatherForecast> HourlyForecast::FilterForecasts(
    const std::vector<HourlyWeatherForecast>& forecastData) {
    const DateTime now = DateTime::Now();
    const DateTime last = now.AddHours(24);
    std::vector<HourlyWeatherForecast> passing;
    for (const HourlyWeatherForecast& entry : forecastData) {
        if (!HasLocalHour(entry)) {
            continue;
        }
        DateTime time = LocalHourOf(entry);
        // Both ends are included. At 14:20 the 14:00 entry is already out, 15:00 comes first and
        // 14:00 tomorrow is the last, 24 entries in all when none is missing.
        if (!(time < now) && !(time > last)) {
            passing.push_back(entry);
        }
    }
    return passing;
}

void HourlyForecast::Setup(const HourlyWeatherFullForecast& forecastData) {
    // A forecast without a list counts as an empty one, which leaves no rows.
    m_forecastData =
        FilterForecasts(forecastData.forecasts.value_or(std::vector<HourlyWeatherForecast>{}));
    DestroyRows(m_forecastElements);
    for (std::size_t i = 0; i < m_forecastData.size(); ++i) {
        // A row that could not be made is stored as an empty reference. The indices therefore
        // still match the data, and UpdateUI skips it.
        m_forecastElements.emplace_back(
            MakeRow<HourlyForecastElement>(forecastElementTemplate, contentsArea));
    }
    UpdateUI();
    if (temperatureChartTemplate) {
        StartRoutine(DrawChart());
    }
}

void HourlyForecast::UpdateUI() {
    const bool fahrenheit = FahrenheitStored();
    // Reset empties the rows but not the data, so the loop is held to both sizes.
    for (std::size_t i = 0; i < m_forecastElements.size() && i < m_forecastData.size(); ++i) {
        if (!m_forecastElements[i]) {
            continue;
        }
        const HourlyWeatherForecast& entry = m_forecastData[i];
        m_forecastElements[i]->Setup(
            AuxiliaryMethods::UnixTimeStampToLocalDateTime(entry.timestamp),
            static_cast<float>(fahrenheit ? entry.temp_f : entry.temp_c),
            WeatherOvercastObject::GetOvercastFromString(entry.overcast_name), true, false);
    }
}

engine::Routine HourlyForecast::DrawChart() {
    engine::RectTransform* area = contentsArea;
    if (area == nullptr) {
        co_return;
    }
    // The width and height handed to the chart at the end come from this area, so the routine
    // waits until layout has given it a real size.
    co_await engine::WaitUntil{
        [area] { return area->rect().width > 0.0f && area->rect().height > 0.0f; }};
    // Two quick calls of Setup can leave two routines waiting. The second one to get here removes
    // the first one's chart, so a single chart remains.
    if (m_temperatureChart) {
        engine::Destroy(m_temperatureChart->gameObject());
    }
    m_temperatureChart = engine::Instantiate<TemperatureChart>(
        temperatureChartTemplate, &area->gameObject(), engine::WorldPosition::Reset);
    if (!m_temperatureChart) {
        co_return;
    }
    std::vector<float> values;
    for (const HourlyWeatherForecast& entry : m_forecastData) {
        values.push_back(static_cast<float>(entry.temp_c));
    }
    // The chart draws its points 1.5 / (n + 4) of its own width apart: that width puts them one
    // column (the chart's gap) apart, each over its hour's row, scrolling with the rows.
    engine::RectTransform& chartRect = engine::GetRectTransform(m_temperatureChart->gameObject());
    // With a gap of 100 and 24 values the width is 100 * 28 / 1.5, about 1867. The chart's own
    // step of 1.5 / 28 of that width comes back to 100.
    const float width =
        m_temperatureChart->gapBetweenElements * static_cast<float>(values.size() + 4) / 1.5f;
    chartRect.SetSizeDelta(engine::Vector2(width, chartRect.sizeDelta().y));
    m_temperatureChart->Setup(values, area->rect().width, area->rect().height);
}

// Ends a DrawChart that is still waiting for its area; the next Setup starts a new one.
void HourlyForecast::OnDisable() {
    StopAllRoutines();
}

void HourlyForecast::Reset() {
    for (const auto& row : m_forecastElements) {
        if (row) {
            row->Reset();
        }
    }
    m_forecastElements.clear();
}

// --- Daily list --------------------------------------------------------------------------------

std::vector<HourlyWeatherForecast> DailyForecast::FilterForecasts(
    const std::vector<HourlyWeatherForecast>& forecastData, int hourOfDayToAllow) {
    // Tomorrow by the device's date, read as a UTC time; the second keeps out the midnight that
    // starts it, so each night entry is the one after its day.
    const DateTime today = DateTime::Now().Date();
    // If today is 10 March, the bound is one second past midnight on 11 March. Midnight of the
    // 11th is left out, noon of the 11th becomes the first day entry and midnight of the 12th the
    // first night entry.
    const DateTime tomorrow =
        DateTime(today.Year(), today.Month(), today.Day(), engine::DateTimeKind::Utc)
            .AddDays(1)
            .AddSeconds(1);
    std::vector<HourlyWeatherForecast> passing;
    for (const HourlyWeatherForecast& entry : forecastData) {
        // The test is by UTC timestamp, but UpdateUI later builds a date from the entry's own
        // fields, so these must be valid too.
        if (!HasLocalHour(entry)) {
            continue;
        }
        DateTime time = AuxiliaryMethods::UnixTimeStampToUTCDateTime(entry.timestamp);
        if (!(time < tomorrow) && time.Hour() == hourOfDayToAllow) {
            passing.push_back(entry);
        }
    }
    return passing;
}

void DailyForecast::Setup(const HourlyWeatherFullForecast& forecastData) {
    // value_or returns a new vector, and binding it to a const reference keeps it alive until the
    // method ends.
    const auto& entries = forecastData.forecasts.value_or(std::vector<HourlyWeatherForecast>{});
    // Noon and midnight are UTC hours. Entry i of one list is shown with entry i of the other,
    // which relies on the forecast being in time order without gaps, as nothing is sorted here.
    m_forecastDataDaytime = FilterForecasts(entries, 12);
    m_forecastDataNighttime = FilterForecasts(entries, 0);
    DestroyRows(m_forecastElements);
    // A day without its night gets no row: five noons and four midnights make four rows.
    const std::size_t count =
        std::min(m_forecastDataDaytime.size(), m_forecastDataNighttime.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_forecastElements.emplace_back(
            MakeRow<DailyForecastElement>(forecastElementTemplate, contentsArea));
    }
    UpdateUI();
}

void DailyForecast::UpdateUI() {
    const bool fahrenheit = FahrenheitStored();
    // The row count came from the shorter list, so i is valid in both.
    for (std::size_t i = 0; i < m_forecastElements.size(); ++i) {
        if (!m_forecastElements[i]) {
            continue;
        }
        const HourlyWeatherForecast& day = m_forecastDataDaytime[i];
        const HourlyWeatherForecast& night = m_forecastDataNighttime[i];
        // The noon entry supplies the date and the icon; the midnight entry adds only its
        // temperature. The last two arguments ask for the primitive images and for day icons only.
        m_forecastElements[i]->Setup(
            LocalHourOf(day), static_cast<float>(fahrenheit ? day.temp_f : day.temp_c),
            static_cast<float>(fahrenheit ? night.temp_f : night.temp_c),
            WeatherOvercastObject::GetOvercastFromString(day.overcast_name), true, true);
    }
}

void DailyForecast::Reset() {
    for (const auto& row : m_forecastElements) {
        if (row) {
            row->Reset();
        }
    }
    m_forecastElements.clear();
}

}  // namespace skyvane
