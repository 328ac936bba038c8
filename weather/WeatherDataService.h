#pragma once
// The backend's weather-data service: the current weather of a station, its cached hourly
// forecast and one forecast hour. Stateless; its routines run on the manager that starts them.
// Each calls back at most once: with the record (defaults where keys are missing), with none
// when the body is no JSON, and not at all after a network failure, so the caller keeps what
// it had.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "weather/CurrentWeatherServer.h"
#include "weather/HourlyWeatherForecast.h"
#include "weather/HourlyWeatherFullForecast.h"

namespace skyvane {

class WeatherDataService {
public:
    WeatherDataService() = delete;

    using CurrentWeatherCallback = std::function<void(std::optional<CurrentWeatherServer>)>;
    using FullForecastCallback = std::function<void(std::optional<HourlyWeatherFullForecast>)>;
    using HourlyForecastCallback = std::function<void(std::optional<HourlyWeatherForecast>)>;

    // GET servicePath + "/current/" + the station id.
    static engine::Routine RequestGetCurrentWeatherForLocation(std::string locationID,
                                                               std::string servicePath,
                                                               CurrentWeatherCallback callback);
    // GET servicePath + "/cached/forecast/" + the station id.
    static engine::Routine RequestGetFullForecastForLocation(int locationID,
                                                             std::string servicePath,
                                                             FullForecastCallback callback);
    // GET servicePath + "/forecast/" + id/day/month/year/hour, the date parts of the wanted
    // hour in UTC.
    static engine::Routine RequestGetHourlyForecastForLocation(std::string locationID, int day,
                                                               int month, int year, int hour,
                                                               std::string servicePath,
                                                               HourlyForecastCallback callback);
};

}  // namespace skyvane
