#include "location/CoordData.h"

#include <cmath>
#include <limits>

#include "core/AuxiliaryMethods.h"

namespace skyvane {
namespace {

// A number beyond the float range is held at its end, so that no answer can overflow the cast.
float ReadFloat(const nlohmann::json& value) {
    if (!value.is_number()) {
        return 0.0f;
    }
    double number = value.get<double>();
    if (std::isnan(number)) {
        return 0.0f;
    }
    constexpr double kMax = std::numeric_limits<float>::max();
    if (number > kMax) {
        return std::numeric_limits<float>::max();
    }
    if (number < -kMax) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(number);
}

}  // namespace

CoordData::CoordData(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("lat") || !json.contains("lon")) {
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
