#pragma once
// The stand-in's weather: a model that gives every station a weather for every moment, the
// same on every request of a run (it depends only on the seed, the station and the time), so
// that the forecast, the current weather and any resolution of a bet agree. Temperatures
// follow the time of day and the season; the sun rises and sets by the station's latitude and
// the day of the year; the sky changes every three hours and differs between stations.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "standin/StandinCore.h"
#include "standin/Stations.h"

namespace standin {

struct WeatherSample {
    double timestamp;
    double tempC;
    double windKph;
    // The game's sky-condition value: 0 clear, 1 few clouds, 2 clouds, 3 rain, 4 snow,
    // 5 thunderstorm, 6 fog.
    int overcast;
    // The provider's code, name and description of the condition.
    int overcastId;
    std::string overcastName;
    std::string overcastDesc;
    // Unix seconds of the sunrise and sunset of the station's local date.
    std::int64_t sunrise;
    std::int64_t sunset;
};

WeatherSample WeatherAt(std::uint64_t seed, const Station& station, double unixSeconds);

// The current-weather answer's object and one forecast entry, as the weather service writes
// them (whole numbers in both units).
nlohmann::json CurrentWeatherJson(const WeatherSample& sample);
nlohmann::json ForecastEntryJson(const WeatherSample& sample);

}  // namespace standin
