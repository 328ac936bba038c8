#include "location/CoordData.h"

#include "core/AuxiliaryMethods.h"
#include "core/json/RecordReader.h"

namespace skyvane {

CoordData::CoordData(const nlohmann::json& json) {
    // A number beyond the float range is held at its end, so that no answer can overflow.
    static const wire::Field<CoordData> kFields[] = {
        {"lat", &CoordData::lat, wire::Required, wire::Float},
        {"lon", &CoordData::lon, wire::Required, wire::Float},
    };
    wire::ReadRecord(json, *this, kFields);
}

std::string CoordData::ToString() const {
    return "lat: " + AuxiliaryMethods::FloatToString(lat) +
           ", lon: " + AuxiliaryMethods::FloatToString(lon);
}

}  // namespace skyvane
