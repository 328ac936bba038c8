#pragma once
// The body of both location-service answers: {"location": station}.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "location/WeatherStationData.h"

namespace skyvane {

struct LocationResponseData {
    // None when the body has no "location" object.
    std::optional<WeatherStationData> location;

    LocationResponseData() = default;
    explicit LocationResponseData(const nlohmann::json& json);

    // The station's text form; empty without one.
    std::string ToString() const;
};

}  // namespace skyvane
