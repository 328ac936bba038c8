#pragma once
// Holds the current weather and the hourly forecast of the player's station. It waits for the
// first station, fetches both, and fetches both again on every station raise of the location
// manager, which comes about once a minute and on every focus change; it has no timer of its
// own. Answers replace the held records whole, in the order they arrive, and are raised to
// the screens; an unreadable answer is held and raised as none. A network failure changes
// nothing.
//
// The object persists across scenes loaded alone and bears the name "WeatherDataManager",
// because the restart destroys it by name.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "location/WeatherStationData.h"
#include "weather/CurrentWeatherServer.h"
#include "weather/HourlyWeatherFullForecast.h"
#include "weather/WeatherDataService.h"

namespace skyvane {

class WeatherDataManager : public engine::Component {
public:
    using CurrentWeatherChange = engine::Event<const std::optional<CurrentWeatherServer>&>;
    using ForecastWeatherChange = engine::Event<const std::optional<HourlyWeatherFullForecast>&>;

    // The backend's base address followed by "/skyvane/weather-data".
    static std::string WeatherDataConn();

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static WeatherDataManager* Instance();

    // None before the first answer and after an unreadable one.
    const std::optional<CurrentWeatherServer>& CurrentWeather() const { return m_currentWeather; }
    const std::optional<HourlyWeatherFullForecast>& ForecastWeather() const {
        return m_forecastWeather;
    }

    // Raised after every answer, with what is now held.
    CurrentWeatherChange OnCurrentWeatherChange;
    ForecastWeatherChange OnForecastWeatherChange;

    // The current weather of any station, handed to the callback only.
    void GetCurrentWeather(const std::string& weatherStationID,
                           WeatherDataService::CurrentWeatherCallback callback);
    // The forecast hour of a Unix time, asked for by its UTC date and hour, handed to the
    // callback only.
    void GetHourlyForecast(const std::string& weatherStationID, double forecastTimestamp,
                           WeatherDataService::HourlyForecastCallback callback);

protected:
    void Awake() override;

private:
    engine::Routine SetUp();
    void FetchWeather(const std::optional<WeatherStationData>& station);
    void FetchCurrentWeather(const std::optional<WeatherStationData>& station);
    void FetchForecast(const std::optional<WeatherStationData>& station);

    static engine::Ref<WeatherDataManager> m_instance;
    std::optional<CurrentWeatherServer> m_currentWeather;
    std::optional<HourlyWeatherFullForecast> m_forecastWeather;
    engine::Subscription m_stationChange;
};

}  // namespace skyvane
