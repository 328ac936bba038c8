/*
 * Holds a fixed table of stations and answers lookups by id or by position. The table is built on
 * first use and never changed, so the pointers and references handed out stay valid while the
 * program runs normally, and threads can read them without a lock.
 */
#include "standin/Stations.h"

#include <algorithm>
#include <cmath>

namespace standin {

const std::vector<Station>& Stations() {
    static const std::vector<Station> stations = {
        {3, "Warsaw", "pl", 52.2297, 21.0122, 1, 9.0, 5.0, 14.0, 0.25},
        {4, "Krakow", "pl", 50.0647, 19.9450, 1, 9.5, 5.5, 11.0, 0.25},
        {11, "Rome", "it", 41.9028, 12.4964, 1, 16.0, 6.0, 10.0, 0.15},
        {12, "Milan", "it", 45.4642, 9.1900, 1, 13.0, 5.5, 7.0, 0.2},
        {21, "Berlin", "de", 52.5200, 13.4050, 1, 10.0, 5.0, 15.0, 0.25},
        {31, "London", "gb", 51.5074, -0.1278, 0, 11.0, 4.0, 17.0, 0.35},
        {41, "Reykjavik", "is", 64.1466, -21.9426, 0, 4.0, 3.0, 24.0, 0.4},
        {51, "New York", "us", 40.7128, -74.0060, -5, 12.5, 5.0, 16.0, 0.25},
        {61, "Sao Paulo", "br", -23.5505, -46.6333, -3, 20.0, 5.0, 9.0, 0.3},
        {71, "Sydney", "au", -33.8688, 151.2093, 10, 18.0, 4.5, 18.0, 0.2},
    };
    return stations;
}

const Station* FindStation(std::int64_t id) {
    for (const Station& station : Stations()) {
        if (station.id == id) {
            return &station;
        }
    }
    // An unknown id gives null, which callers must check.
    return nullptr;
}

const Station& ClosestStation(double lat, double lon) {
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    const Station* best = &Stations().front();
    // Larger than any possible angle (at most pi), so the first station with a valid angle
    // replaces it. For a NaN position no comparison holds and the first station is returned.
    double bestAngle = 10.0;
    for (const Station& station : Stations()) {
        double dLat = (station.lat - lat) * kRadians;
        double dLon = (station.lon - lon) * kRadians;
        // The haversine formula; the squared sines repeat every 360 degrees, so longitudes on
        // either side of 180 need no wrapping.
        double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat * kRadians) * std::cos(station.lat * kRadians) *
                       std::sin(dLon / 2) * std::sin(dLon / 2);
        // Rounding can push a slightly above 1, and the clamp keeps the second root real.
        double angle = 2.0 * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1.0 - a)));
        if (angle < bestAngle) {
            bestAngle = angle;
            best = &station;
        }
    }
    return *best;
}

nlohmann::json StationJson(const Station& station) {
    return {{"id", station.id},
            {"name", station.name},
            {"country", station.country},
            {"coord", {{"lat", station.lat}, {"lon", station.lon}}}};
}

}  // namespace standin
