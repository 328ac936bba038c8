/*
 * Reads a location answer through a one-entry field table; as the entry is optional, a body
 * without a station leaves the member empty.
 */
#include "location/LocationResponseData.h"

#include "core/json/RecordReader.h"

namespace skyvane {

LocationResponseData::LocationResponseData(const nlohmann::json& json) {
    using R = LocationResponseData;
    static const wire::Field<R> kFields[] = {
        {"location", &R::location, wire::Optional, wire::OptionalObject<WeatherStationData>},
    };
    wire::ReadRecord(json, *this, kFields);
}

std::string LocationResponseData::ToString() const {
    return location ? location->ToString() : std::string();
}

}  // namespace skyvane
