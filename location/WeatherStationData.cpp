#include "location/WeatherStationData.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane {
namespace {

std::string ReadText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

WeatherStationData::WeatherStationData(const nlohmann::json& json) {
    if (!json.is_object()) {
        return;
    }
    for (const char* key : {"id", "name", "country", "coord"}) {
        if (!json.contains(key)) {
            return;
        }
    }
    AuxiliaryMethods::JSONObjectGetField(json, "id", id);
    name = ReadText(json["name"]);
    country = ReadText(json["country"]);
    coord = CoordData(json["coord"]);
}

std::string WeatherStationData::ToString() const {
    return "id: " + std::to_string(id) + ", name: " + name + ", country: " + country + "\n" +
           coord.ToString();
}

}  // namespace skyvane
