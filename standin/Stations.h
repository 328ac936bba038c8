#pragma once
// The demo weather stations, read-only and shared by every area. Each has a climate of its own,
// so that the stations show different skies and temperatures at the same moment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

struct Station {
    std::int32_t id;
    std::string name;
    // Lower-case ISO country code, as the backend writes it.
    std::string country;
    double lat;
    double lon;
    // Standard offset from UTC in hours; the stand-in knows no daylight saving.
    int utcOffsetHours;
    // Mean temperature and the half range between night and afternoon, in degrees Celsius.
    double meanTempC;
    double dailySwingC;
    // Typical wind in km/h.
    double meanWindKph;
    // Chance of rain or snow in an hour, and of a thunderstorm or fog among those.
    double wetness;
};

const std::vector<Station>& Stations();
const Station* FindStation(std::int64_t id);
// The station nearest to the position by great-circle distance.
const Station& ClosestStation(double lat, double lon);

// {"id", "name", "country", "coord": {"lat", "lon"}} as the location service writes it.
nlohmann::json StationJson(const Station& station);

}  // namespace standin
