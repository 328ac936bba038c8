/*
 * Turns JSON into weather records and prints them as text. Each constructor passes a key table to
 * wire::ReadRecord; the ParseJSON functions parse the text first and then build the same records
 * from the result. Every key is Optional, so a missing one does not stop the others from being
 * read.
 */
#include "weather/WeatherResults.h"

#include "core/json/RecordReader.h"

namespace skyvane::DataObjects::Json {

CurrentWeatherResult::CurrentWeatherResult(const nlohmann::json& json) {
    using R = CurrentWeatherResult;
    // Here "overcast" is read as text, while CurrentWeatherServer reads an integer under the same
    // key.
    static const wire::Field<R> kFields[] = {
        {"overcast", &R::overcast, wire::Optional, wire::Text},
        {"windspd_mph", &R::windspd_mph, wire::Optional, wire::RoundedInt},
        {"windspd_kph", &R::windspd_kph, wire::Optional, wire::RoundedInt},
        {"temp_f", &R::temp_f, wire::Optional, wire::RoundedInt},
        {"temp_c", &R::temp_c, wire::Optional, wire::RoundedInt},
        {"timestamp", &R::timestamp, wire::Optional, wire::Long},
        {"location_code", &R::location_code, wire::Optional, wire::Text},
    };
    wire::ReadRecord(json, *this, kFields);
}

// Only the json part of the parse result is used, so the caller cannot tell unreadable text from
// an object with none of these keys; both give a record of defaults.
CurrentWeatherResult CurrentWeatherResult::ParseJSON(std::string_view text) {
    return CurrentWeatherResult(wire::Parse(text).json);
}

std::string CurrentWeatherResult::ToString() const {
    return "Overcast: " + overcast + ", windspd_kph: " + std::to_string(windspd_kph) +
           ", temp_c: " + std::to_string(temp_c) + ", location code: " + location_code +
           ", timestamp: " + std::to_string(timestamp);
}

HourlyWeatherForecastResult::HourlyWeatherForecastResult(const nlohmann::json& json) {
    using R = HourlyWeatherForecastResult;
    // The date parts are read from keys of their own, not derived from the time stamp as in
    // HourlyWeatherForecast, and nothing here checks that they agree with it.
    static const wire::Field<R> kFields[] = {
        {"hour", &R::hour, wire::Optional, wire::Int},
        {"mday", &R::mday, wire::Optional, wire::Int},
        {"mon", &R::mon, wire::Optional, wire::Int},
        {"year", &R::year, wire::Optional, wire::Int},
        {"temp_c", &R::temp_c, wire::Optional, wire::RoundedInt},
        {"temp_f", &R::temp_f, wire::Optional, wire::RoundedInt},
        {"windspd_kph", &R::windspd_kph, wire::Optional, wire::RoundedInt},
        {"windspd_mph", &R::windspd_mph, wire::Optional, wire::RoundedInt},
        {"timestamp", &R::timestamp, wire::Optional, wire::Long},
        {"overcast", &R::overcast, wire::Optional, wire::Text},
    };
    wire::ReadRecord(json, *this, kFields);
}

std::vector<HourlyWeatherForecastResult> HourlyWeatherForecastResult::ParseJSON(
    std::string_view text) {
    // The array is expected at the top level; one wrapped in an object under "hourlyForecasts" is
    // read by HourlyWeatherResultsArray.
    return wire::Array{wire::Nested<HourlyWeatherForecastResult>}.Read(wire::Parse(text).json);
}

std::string HourlyWeatherForecastResult::ToString() const {
    // The ":00" is fixed text and the numbers are not padded: hour 9 on 3 May 2024 prints "Date:
    // 9:00 3/5/2024". The temp_f and windspd_mph values are left out.
    return "Date: " + std::to_string(hour) + ":00 " + std::to_string(mday) + "/" +
           std::to_string(mon) + "/" + std::to_string(year) + ", overcast: " + overcast +
           ", temp_c: " + std::to_string(temp_c) + ", windspd_kph: " + std::to_string(windspd_kph) +
           ", timestamp: " + std::to_string(timestamp);
}

HourlyWeatherResultsArray::HourlyWeatherResultsArray(const nlohmann::json& json) {
    using R = HourlyWeatherResultsArray;
    // The member is a plain vector, so a missing list and an empty one look the same here, unlike
    // in HourlyWeatherFullForecast.
    static const wire::Field<R> kFields[] = {
        {"hourlyForecasts", &R::hourlyForecasts, wire::Optional,
         wire::Array{wire::Nested<HourlyWeatherForecastResult>}},
    };
    wire::ReadRecord(json, *this, kFields);
}

HourlyWeatherResultsArray HourlyWeatherResultsArray::ParseJSON(std::string_view text) {
    return HourlyWeatherResultsArray(wire::Parse(text).json);
}

std::string HourlyWeatherResultsArray::ToString() const {
    std::string text;
    for (const HourlyWeatherForecastResult& entry : hourlyForecasts) {
        text += entry.ToString();
    }
    return text;
}

}  // namespace skyvane::DataObjects::Json
