/*
 * Fills a current-weather record from a JSON object and renders it as one line of text. The
 * constructor gives wire::ReadRecord a table of keys, members and readers, and the values are
 * written straight into the object under construction.
 */
#include "weather/CurrentWeatherServer.h"

#include "core/json/RecordReader.h"

namespace skyvane {

CurrentWeatherServer::CurrentWeatherServer(const nlohmann::json& json) {
    using R = CurrentWeatherServer;
    // Static, so the table is built on the first construction and shared by later ones. Sunrise
    // and sunset are Optional, so an answer without them still fills the other members.
    static const wire::Field<R> kFields[] = {
        {"timestamp", &R::timestamp, wire::Required, wire::Int},
        {"temp_c", &R::temp_c, wire::Required, wire::RoundedInt},
        {"temp_f", &R::temp_f, wire::Required, wire::RoundedInt},
        {"windspd_kph", &R::windspd_kph, wire::Required, wire::RoundedInt},
        {"windspd_mph", &R::windspd_mph, wire::Required, wire::RoundedInt},
        {"overcast_id", &R::overcast_id, wire::Required, wire::Int},
        {"overcast", &R::overcast, wire::Required, wire::Int},
        {"overcast_name", &R::overcast_name, wire::Required, wire::Text},
        {"overcast_desc", &R::overcast_desc, wire::Required, wire::Text},
        {"sunrise", &R::sunrise, wire::Optional, wire::Long},
        {"sunset", &R::sunset, wire::Optional, wire::Long},
    };
    wire::ReadRecord(json, *this, kFields);
}

// Sunrise and sunset are left out. A text that is none prints as nothing after its label, just
// like an empty one.
std::string CurrentWeatherServer::ToString() const {
    return "overcast_name: " + overcast_name.value_or("") +
           ", overcast: " + std::to_string(overcast) + ", temp_c: " + std::to_string(temp_c) +
           ", temp_f: " + std::to_string(temp_f) + ", windspd_kph: " + std::to_string(windspd_kph) +
           ", windspd_mph: " + std::to_string(windspd_mph) +
           ", overcast_desc: " + overcast_desc.value_or("") +
           ", overcast_id: " + std::to_string(overcast_id) +
           ", timestamp: " + std::to_string(timestamp);
}

}  // namespace skyvane
