/*
 * Builds one forecast hour from a JSON object through a key table read by wire::ReadRecord. The
 * table also feeds the time stamp to SetLocalDate, so the derived date parts are filled in the
 * same pass.
 */
#include "weather/HourlyWeatherForecast.h"

#include "core/TimeReads.h"
#include "core/json/RecordReader.h"

namespace skyvane {

namespace {

// The local date parts of the hour, in the device's zone when the entry is built.
void SetLocalDate(HourlyWeatherForecast& entry, engine::DateTime local) {
    entry.hour = local.Hour();
    entry.mday = local.Day();
    entry.mon = local.Month();
    entry.year = local.Year();
}

}  // namespace

HourlyWeatherForecast::HourlyWeatherForecast(const nlohmann::json& json) {
    using R = HourlyWeatherForecast;
    // The key "timestamp" has two rows: one stores the raw seconds, the other converts them with
    // UnixLocalTime and passes the result to SetLocalDate. Without the second, hour, mday, mon and
    // year would stay 0.
    static const wire::Field<R> kFields[] = {
        {"overcast_name", &R::overcast_name, wire::Optional, wire::Text},
        {"overcast_desc", &R::overcast_desc, wire::Required, wire::Text},
        {"overcast_id", &R::overcast_id, wire::Required, wire::Int},
        {"overcast", &R::overcast, wire::Required, wire::Int},
        {"temp_c", &R::temp_c, wire::Required, wire::RoundedInt},
        {"temp_f", &R::temp_f, wire::Required, wire::RoundedInt},
        {"timestamp", &R::timestamp, wire::Required, wire::Double},
        {"timestamp", &SetLocalDate, wire::Required, UnixLocalTime},
        {"windspd_kph", &R::windspd_kph, wire::Required, wire::RoundedInt},
        {"windspd_mph", &R::windspd_mph, wire::Required, wire::RoundedInt},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
