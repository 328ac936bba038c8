#include "location/WeatherStationData.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

WeatherStationData::WeatherStationData(const nlohmann::json& json) {
    if (!HasKeys(json, {"id", "name", "country", "coord"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "id", id);
    name = TextOf(json, "name").value_or("");
    country = TextOf(json, "country").value_or("");
    coord = CoordData(json["coord"]);
}

std::string WeatherStationData::ToString() const {
    return "id: " + std::to_string(id) + ", name: " + name + ", country: " + country + "\n" +
           coord.ToString();
}

}  // namespace skyvane
