#include "location/CoordData.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {
namespace {

// A number beyond the float range is held at its end, so that no answer can overflow the cast.
float ReadFloat(const nlohmann::json& value) {
    return value.is_number() ? FloatHeldAtLimits(value.get<double>()) : 0.0f;
}

}  // namespace

CoordData::CoordData(const nlohmann::json& json) {
    if (!HasKeys(json, {"lat", "lon"})) {
        return;
    }
    lat = ReadFloat(json["lat"]);
    lon = ReadFloat(json["lon"]);
}

std::string CoordData::ToString() const {
    return "lat: " + AuxiliaryMethods::FloatToString(lat) +
           ", lon: " + AuxiliaryMethods::FloatToString(lon);
}

}  // namespace skyvane
