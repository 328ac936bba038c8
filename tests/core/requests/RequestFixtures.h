#pragma once
// What the request tests share: a request context whose managers the test sets by hand, and
// the components that requests run on.
#include <optional>
#include <string>

#include "core/requests/IRequestContext.h"
#include "engine/core/Component.h"

namespace test {

class FakeRequestContext final : public skyvane::IRequestContext {
public:
    FakeRequestContext() { SetCurrent(this); }
    ~FakeRequestContext() override { SetCurrent(nullptr); }

    std::optional<std::string> AuthToken() const override { return authToken; }
    std::optional<engine::GeoPosition> LocationInfo() const override { return location; }
    std::optional<engine::GeoPosition> WeatherStationLocation() const override { return station; }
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
