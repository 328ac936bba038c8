#pragma once
// The backend's location service under "/skyvane/location": the station closest to a position
// and the details of a station by id. Stateless; its routines run on the manager that starts
// them and end with it.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "location/WeatherStationData.h"

namespace skyvane {

class LocationService {
public:
    LocationService() = delete;

    // The station, or none after a failure or an answer without a "location" object.
    using StationCallback = std::function<void(std::optional<WeatherStationData>)>;

    // GET servicePath + "/location/" + the id, with linear retries; calls back exactly once,
    // with none after a failure (logged as a warning).
    static engine::Routine RequestGetLocationDetails(std::string locationID,
                                                     std::string servicePath,
                                                     StationCallback callback);
    // GET servicePath + "/closest-location?lat=..&lon=..", with linear retries; calls back
    // exactly once, with none after a failure (logged as an error).
    static engine::Routine RequestGetClosestLocation(float latitude, float longitude,
                                                     std::string servicePath,
                                                     StationCallback callback);
    // The query of the closest-station request: each coordinate in the short text of a float.
    static std::string ClosestLocationPath(float latitude, float longitude);
};

}  // namespace skyvane
