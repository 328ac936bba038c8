#include "location/LocationResponseData.h"

namespace skyvane {

LocationResponseData::LocationResponseData(const nlohmann::json& json) {
    if (json.is_object() && json.contains("location") && json["location"].is_object()) {
        location = WeatherStationData(json["location"]);
    }
}

std::string LocationResponseData::ToString() const {
    return location ? location->ToString() : std::string();
}

}  // namespace skyvane
