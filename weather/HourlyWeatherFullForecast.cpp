/*
 * Reads the "forecasts" array through a one-row key table, each element as an
 * HourlyWeatherForecast; OptionalArray keeps a missing array as none.
 */
#include "weather/HourlyWeatherFullForecast.h"

#include "core/json/RecordReader.h"

namespace skyvane {

HourlyWeatherFullForecast::HourlyWeatherFullForecast(const nlohmann::json& json) {
    using R = HourlyWeatherFullForecast;
    static const wire::Field<R> kFields[] = {
        {"forecasts", &R::forecasts, wire::Optional,
         wire::OptionalArray{wire::Nested<HourlyWeatherForecast>}},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
