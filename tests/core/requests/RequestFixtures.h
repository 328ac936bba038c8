#pragma once
// What the request tests share: a request context whose managers the test sets by hand, and
// the components that requests run on.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "support/NeighboursOverlay.h"

namespace test {

class FakeRequestContext final : public NeighboursOverlay {
public:
    std::optional<std::string> AuthToken() const override { return authToken; }
    std::optional<engine::GeoPosition> LocationInfo() const override { return location; }
    // The station's coordinates when the test gives them, else the station below.
    std::optional<Station> WeatherStation() const override {
        return station ? std::optional<Station>(Station{0, "", *station})
                       : NeighboursOverlay::WeatherStation();
    }
    bool RaiseRequestForbidden() override {
        if (!forbiddenHandlers) {
            return false;
        }
        ++forbiddenRaises;
        return true;
    }

    std::optional<std::string> authToken;
    std::optional<engine::GeoPosition> location;
    std::optional<engine::GeoPosition> station;
    bool forbiddenHandlers = false;
    int forbiddenRaises = 0;
};

// The scene object a service would start its requests on.
struct RequestOwner : engine::Component {};

}  // namespace test
