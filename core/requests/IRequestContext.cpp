/*
 * Supplies the request layer with the token, the positions and the forbidden signal by asking the
 * scene managers at call time. Current hands out the context SetCurrent last installed, or else
 * one shared fallback that holds no state of its own. RaiseRequestForbidden has its body on the
 * base class, so an installed context keeps it unless it overrides it.
 */
#include "core/requests/IRequestContext.h"

#include "account/UserProfileManager.h"
#include "core/session/SessionManager.h"
#include "location/LocationManager.h"

namespace skyvane {

namespace {

// Reads the managers of the loaded scenes through their Instance accessors on every call, so
// a destroyed manager is never reached.
class GameRequestContext final : public IRequestContext {
public:
    std::optional<std::string> AuthToken() const override {
        UserProfileManager* profiles = UserProfileManager::Instance();
        if (profiles == nullptr) {
            return std::nullopt;
        }
        return profiles->AuthToken();
    }
    std::optional<engine::GeoPosition> LocationInfo() const override {
        LocationManager* location = LocationManager::Instance();
        if (location == nullptr) {
            return std::nullopt;
        }
        return engine::GeoPosition{location->LocationInfo().latitude,
                                   location->LocationInfo().longitude};
    }
    std::optional<engine::GeoPosition> WeatherStationLocation() const override {
        LocationManager* location = LocationManager::Instance();
        // The manager is tested first because the station test goes through it, and the
        // dereference below needs both.
        if (location == nullptr || !location->WeatherStationLocation()) {
            return std::nullopt;
        }
        const CoordData& coord = location->WeatherStationLocation()->coord;
        return engine::GeoPosition{coord.lat, coord.lon};
    }
};

// Borrowed: whoever installs a context must put null back before destroying it, or Current returns
// a dangling reference.
IRequestContext* g_current = nullptr;

}  // namespace

bool IRequestContext::RaiseRequestForbidden() {
    SessionManager* session = SessionManager::Instance();
    if (session == nullptr || !session->OnRequestForbidden.HasHandlers()) {
        return false;
    }
    session->OnRequestForbidden.Raise();
    return true;
}

IRequestContext& IRequestContext::Current() {
    if (g_current != nullptr) {
        return *g_current;
    }
    // Built on first use and kept until the program exits, so the returned reference stays valid.
    static GameRequestContext game;
    return game;
}

void IRequestContext::SetCurrent(IRequestContext* context) {
    g_current = context;
}

}  // namespace skyvane
