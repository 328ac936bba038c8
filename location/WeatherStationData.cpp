/*
 * Fills a weather station from JSON through a table that ties each key to a member, reading the
 * coordinates as a nested record, and prints the station as text.
 */
#include "location/WeatherStationData.h"

#include "core/json/RecordReader.h"

namespace skyvane {

WeatherStationData::WeatherStationData(const nlohmann::json& json) {
    using R = WeatherStationData;
    // Static, so the table is built once and shared by later constructions.
    static const wire::Field<R> kFields[] = {
        {"id", &R::id, wire::Required, wire::Int},
        {"name", &R::name, wire::Required, wire::Text},
        {"country", &R::country, wire::Required, wire::Text},
        {"coord", &R::coord, wire::Required, wire::Nested<CoordData>},
    };
    wire::ReadRecord(json, *this, kFields);
}

std::string WeatherStationData::ToString() const {
    return "id: " + std::to_string(id) + ", name: " + name + ", country: " + country + "\n" +
           coord.ToString();
}

}  // namespace skyvane
