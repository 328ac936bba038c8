#include "weather/WeatherResults.h"

#include <optional>
#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane::DataObjects::Json {
namespace {

using nlohmann::json;

json Parse(std::string_view text) {
    json parsed = json::parse(text, nullptr, false);
    return parsed.is_discarded() ? json() : parsed;
}

void ReadText(const json& object, const char* key, std::string& field) {
    if (std::optional<std::string> text = TextOf(object, key)) {
        field = std::move(*text);
    }
}

}  // namespace

CurrentWeatherResult::CurrentWeatherResult(const json& json) {
    ReadText(json, "overcast", overcast);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_mph", windspd_mph);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_kph", windspd_kph);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_f", temp_f);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_c", temp_c);
    AuxiliaryMethods::JSONObjectGetField(json, "timestamp", timestamp);
    ReadText(json, "location_code", location_code);
}

CurrentWeatherResult CurrentWeatherResult::ParseJSON(std::string_view text) {
    return CurrentWeatherResult(Parse(text));
}

std::string CurrentWeatherResult::ToString() const {
    return "Overcast: " + overcast + ", windspd_kph: " + std::to_string(windspd_kph) +
           ", temp_c: " + std::to_string(temp_c) + ", location code: " + location_code +
           ", timestamp: " + std::to_string(timestamp);
}

HourlyWeatherForecastResult::HourlyWeatherForecastResult(const json& json) {
    AuxiliaryMethods::JSONObjectGetField(json, "hour", hour);
    AuxiliaryMethods::JSONObjectGetField(json, "mday", mday);
    AuxiliaryMethods::JSONObjectGetField(json, "mon", mon);
    AuxiliaryMethods::JSONObjectGetField(json, "year", year);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_c", temp_c);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_f", temp_f);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_kph", windspd_kph);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_mph", windspd_mph);
    AuxiliaryMethods::JSONObjectGetField(json, "timestamp", timestamp);
    ReadText(json, "overcast", overcast);
}

std::vector<HourlyWeatherForecastResult> HourlyWeatherForecastResult::ParseJSON(
    std::string_view text) {
    std::vector<HourlyWeatherForecastResult> results;
    json parsed = Parse(text);
    if (parsed.is_array()) {
        for (const json& element : parsed) {
            results.emplace_back(element);
        }
    }
    return results;
}

std::string HourlyWeatherForecastResult::ToString() const {
    return "Date: " + std::to_string(hour) + ":00 " + std::to_string(mday) + "/" +
           std::to_string(mon) + "/" + std::to_string(year) + ", overcast: " + overcast +
           ", temp_c: " + std::to_string(temp_c) + ", windspd_kph: " + std::to_string(windspd_kph) +
           ", timestamp: " + std::to_string(timestamp);
}

HourlyWeatherResultsArray::HourlyWeatherResultsArray(const json& json) {
    const nlohmann::json* list = FieldOf(json, "hourlyForecasts");
    if (list == nullptr || !list->is_array()) {
        return;
    }
    for (const nlohmann::json& element : *list) {
        hourlyForecasts.emplace_back(element);
    }
}

HourlyWeatherResultsArray HourlyWeatherResultsArray::ParseJSON(std::string_view text) {
    return HourlyWeatherResultsArray(Parse(text));
}

std::string HourlyWeatherResultsArray::ToString() const {
    std::string text;
    for (const HourlyWeatherForecastResult& entry : hourlyForecasts) {
        text += entry.ToString();
    }
    return text;
}

}  // namespace skyvane::DataObjects::Json
