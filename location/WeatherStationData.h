#pragma once
// A weather station as the location service names it. Its id is the "locationID" that the
// weather, bet, odds and celebrity requests carry. A station always has coordinates; one whose
// latitude or longitude is 0 counts as no station where the game looks for one.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "location/CoordData.h"

namespace skyvane {

struct WeatherStationData {
    std::int32_t id = 0;
    // Empty when the answer gave none.
    std::string name;
    // The country code as the backend gives it; compared lower-cased. Empty when none.
    std::string country;
    CoordData coord;

    WeatherStationData() = default;
    // "id", "name", "country" and "coord" are required together: when one is missing the
    // station keeps its defaults. Nothing is logged.
    explicit WeatherStationData(const nlohmann::json& json);

    // "id: 1, name: Warsaw, country: pl" and a line break, then the coordinates.
    std::string ToString() const;

    bool operator==(const WeatherStationData&) const = default;
};

}  // namespace skyvane
