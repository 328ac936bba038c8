#pragma once
// What the request layer reads from the managers of other areas for its standard headers and
// its answer to a 403: the profile's token, the device position, the weather station and the
// session-expiry signal. The managers themselves know nothing of requests; whoever holds them
// installs a context that reads them. Until a test installs one, the game's context reads the
// managers of the loaded scenes: without them it answers no profile token, no location manager
// and no station; a forbidden answer goes to the loaded session manager.
#include <optional>
#include <string>

#include "engine/device/DeviceSettings.h"

namespace skyvane {

class IRequestContext {
public:
    virtual ~IRequestContext() = default;

    // The held profile's token (UserProfileManager.AuthToken); nothing without a profile.
    virtual std::optional<std::string> AuthToken() const = 0;
    // The last device position (LocationManager.LocationInfo); nothing while no location
    // manager exists.
    virtual std::optional<engine::GeoPosition> LocationInfo() const = 0;
    // The coordinates of the known station (LocationManager.WeatherStationLocation); nothing
    // while no station is known.
    virtual std::optional<engine::GeoPosition> WeatherStationLocation() const = 0;
    // Raises SessionManager.OnRequestForbidden when a session manager is loaded and the event
    // has handlers, and says whether it did; otherwise does nothing and returns false. Every
    // context does this unless a test replaces it.
    virtual bool RaiseRequestForbidden();

    // The installed context, or the game's.
    static IRequestContext& Current();
    // Installs a context (not owned); null goes back to the game's.
    static void SetCurrent(IRequestContext* context);
};

}  // namespace skyvane
