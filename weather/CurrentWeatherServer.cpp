#include "weather/CurrentWeatherServer.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

CurrentWeatherServer::CurrentWeatherServer(const nlohmann::json& json) {
    if (!HasKeys(json, {"timestamp", "temp_c", "temp_f", "windspd_kph", "windspd_mph",
                        "overcast_id", "overcast", "overcast_name", "overcast_desc"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "timestamp", timestamp);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_c", temp_c);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_f", temp_f);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_kph", windspd_kph);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_mph", windspd_mph);
    AuxiliaryMethods::JSONObjectGetField(json, "overcast_id", overcast_id);
    AuxiliaryMethods::JSONObjectGetField(json, "overcast", overcast);
    overcast_name = TextOf(json, "overcast_name");
    overcast_desc = TextOf(json, "overcast_desc");
    if (json.contains("sunrise")) {
        AuxiliaryMethods::JSONObjectGetField(json, "sunrise", sunrise);
    }
    if (json.contains("sunset")) {
        AuxiliaryMethods::JSONObjectGetField(json, "sunset", sunset);
    }
}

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
