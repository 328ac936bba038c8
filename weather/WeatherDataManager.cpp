/*
 * Keeps the latest weather of the current station and passes it on to subscribers. Awake starts
 * SetUp, which waits for a first station, fetches for it and then subscribes to station changes.
 * Each fetch runs as a routine whose callback stores the answer and raises the matching event. The
 * two public Get methods use the same service but leave the held records and events alone.
 */
#include "weather/WeatherDataManager.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "location/LocationManager.h"

namespace skyvane {

engine::Ref<WeatherDataManager> WeatherDataManager::m_instance;

std::string WeatherDataManager::WeatherDataConn() {
    return engine::AppConfig::Current().backendUrl + "/skyvane/weather-data";
}

WeatherDataManager* WeatherDataManager::Instance() {
    // The search runs only while the cached reference is empty, so a call that finds nothing
    // leaves the next call to search again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<WeatherDataManager>();
    }
    return m_instance.Get();
}

void WeatherDataManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    StartRoutine(SetUp());
}

engine::Routine WeatherDataManager::SetUp() {
    // Either the location manager or its station can still be missing here. The null test comes
    // first because the second test dereferences the pointer.
    engine::WaitUntil station{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->WeatherStationLocation().has_value();
    }};
    co_await std::move(station);
    LocationManager* location = LocationManager::Instance();
    // The first station is fetched directly, because the handler below is not yet subscribed when
    // that station appears.
    FetchWeather(location->WeatherStationLocation());
    // The subscription lives as long as this manager; the location manager persists as well.
    m_stationChange = location->OnWeatherStationChange.Subscribe(
        [this](const WeatherStationData& changed) { FetchWeather(changed); });
}

// The two requests run as separate routines, so either answer can arrive first and one record can
// be newer than the other.
void WeatherDataManager::FetchWeather(const std::optional<WeatherStationData>& station) {
    FetchCurrentWeather(station);
    FetchForecast(station);
}

void WeatherDataManager::FetchCurrentWeather(const std::optional<WeatherStationData>& station) {
    if (!station) {
        return;
    }
    StartRoutine(WeatherDataService::RequestGetCurrentWeatherForLocation(
        std::to_string(station->id), WeatherDataConn(),
        [this](std::optional<CurrentWeatherServer> weather) {
            m_currentWeather = std::move(weather);
            // Handlers receive a reference to this copy, so replacing m_currentWeather during the
            // raise does not change the value they are reading.
            std::optional<CurrentWeatherServer> raised = m_currentWeather;
            OnCurrentWeatherChange.Raise(raised);
        }));
}

void WeatherDataManager::FetchForecast(const std::optional<WeatherStationData>& station) {
    if (!station) {
        return;
    }
    StartRoutine(WeatherDataService::RequestGetFullForecastForLocation(
        station->id, WeatherDataConn(), [this](std::optional<HourlyWeatherFullForecast> forecast) {
            m_forecastWeather = std::move(forecast);
            std::optional<HourlyWeatherFullForecast> raised = m_forecastWeather;
            OnForecastWeatherChange.Raise(raised);
        }));
}

void WeatherDataManager::GetCurrentWeather(const std::string& weatherStationID,
                                           WeatherDataService::CurrentWeatherCallback callback) {
    StartRoutine(WeatherDataService::RequestGetCurrentWeatherForLocation(
        weatherStationID, WeatherDataConn(), std::move(callback)));
}

void WeatherDataManager::GetHourlyForecast(const std::string& weatherStationID,
                                           double forecastTimestamp,
                                           WeatherDataService::HourlyForecastCallback callback) {
    // For 1715353200 this gives 10 May 2024, 15:00 UTC, so the request asks for day 10, month 5,
    // year 2024, hour 15; minutes and seconds are not sent.
    engine::DateTime utc = AuxiliaryMethods::UnixTimeStampToUTCDateTime(forecastTimestamp);
    StartRoutine(WeatherDataService::RequestGetHourlyForecastForLocation(
        weatherStationID, utc.Day(), utc.Month(), utc.Year(), utc.Hour(), WeatherDataConn(),
        std::move(callback)));
}

}  // namespace skyvane
