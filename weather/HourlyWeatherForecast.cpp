#include "weather/HourlyWeatherForecast.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

HourlyWeatherForecast::HourlyWeatherForecast(const nlohmann::json& json) {
    if (!HasKeys(json, {"overcast_desc", "overcast_id", "overcast", "temp_c", "temp_f", "timestamp",
                        "windspd_kph", "windspd_mph"})) {
        return;
    }
    overcast_name = TextOf(json, "overcast_name");
    overcast_desc = TextOf(json, "overcast_desc");
    AuxiliaryMethods::JSONObjectGetField(json, "overcast_id", overcast_id);
    AuxiliaryMethods::JSONObjectGetField(json, "overcast", overcast);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_c", temp_c);
    AuxiliaryMethods::JSONObjectGetField(json, "temp_f", temp_f);
    AuxiliaryMethods::JSONObjectGetField(json, "timestamp", timestamp);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_kph", windspd_kph);
    AuxiliaryMethods::JSONObjectGetField(json, "windspd_mph", windspd_mph);
    engine::DateTime local = AuxiliaryMethods::UnixTimeStampToLocalDateTime(timestamp);
    hour = local.Hour();
    mday = local.Day();
    mon = local.Month();
    year = local.Year();
}

}  // namespace skyvane
