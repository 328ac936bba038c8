#pragma once
// Weather records filled field by field from JSON by key name, for the second current-weather
// widget (ForecastCurrentWeather). A key that is missing, or holds a value of another kind,
// leaves its field's default; a text that is no JSON gives the defaults as well. Temperatures and
// wind speeds written with a fraction read rounded, halves away from zero.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane::DataObjects::Json {

struct CurrentWeatherResult {
    // A condition name, as WeatherOvercastObject reads it.
    std::string overcast;
    std::int32_t windspd_mph = 0;
    std::int32_t windspd_kph = 0;
    std::int32_t temp_f = 0;
    std::int32_t temp_c = 0;
    // Unix seconds.
    std::int64_t timestamp = 0;
    std::string location_code;

    CurrentWeatherResult() = default;
    explicit CurrentWeatherResult(const nlohmann::json& json);
    static CurrentWeatherResult ParseJSON(std::string_view json);

    // "Overcast: clear, windspd_kph: 12, temp_c: 20, location code: 3, timestamp: 1715353200"
    std::string ToString() const;
};

struct HourlyWeatherForecastResult {
    std::int32_t hour = 0;
    std::int32_t mday = 0;
    std::int32_t mon = 0;
    std::int32_t year = 0;
    std::int32_t temp_c = 0;
    std::int32_t temp_f = 0;
    std::int32_t windspd_kph = 0;
    std::int32_t windspd_mph = 0;
    std::int64_t timestamp = 0;
    std::string overcast;

    HourlyWeatherForecastResult() = default;
    explicit HourlyWeatherForecastResult(const nlohmann::json& json);
    // The records of a JSON array, one per element; empty for any other text.
    static std::vector<HourlyWeatherForecastResult> ParseJSON(std::string_view json);

    // "Date: 15:00 10/5/2024, overcast: rain, temp_c: 12, windspd_kph: 20, timestamp: ..."
    std::string ToString() const;
};

struct HourlyWeatherResultsArray {
    std::vector<HourlyWeatherForecastResult> hourlyForecasts;

    HourlyWeatherResultsArray() = default;
    explicit HourlyWeatherResultsArray(const nlohmann::json& json);
    static HourlyWeatherResultsArray ParseJSON(std::string_view json);

    // The texts of the entries with nothing between them.
    std::string ToString() const;
};

}  // namespace skyvane::DataObjects::Json
