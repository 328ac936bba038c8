#pragma once
// A weather station's position in degrees. Both stay 0 unless the answer gives both.
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct CoordData {
    float lat = 0.0f;
    float lon = 0.0f;

    CoordData() = default;
    CoordData(float latitude, float longitude) : lat(latitude), lon(longitude) {}
    // "lat" and "lon" are required together; a value that is no number reads as 0.
    explicit CoordData(const nlohmann::json& json);

    // "lat: 52.2297, lon: 21.0122"
    std::string ToString() const;

    bool operator==(const CoordData&) const = default;
};

}  // namespace skyvane
