#pragma once
// What a layer asks of the managers of the layers above it or of other subsystems: the held
// profile and its re-read, other players' public names, the device position and the weather
// station, the sun times of the current weather, and a few calls into the celebrity, quiz and
// notifications managers.
//
// The game installs its answers once at start-up (app/GameNeighbours), which find each manager
// through its Instance accessor on every call, so a manager that is gone (or not yet made) is
// never reached: its questions answer none and the calls on it do nothing. A test may set
// neighbours of its own over the game's; setting none goes back to the game's. Before the game
// installs any, every question answers none and every call does nothing, except that a
// forbidden answer still goes to the session manager.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace engine {
class GameObject;
}

namespace skyvane {

class Neighbours {
public:
    struct Profile {
        // The profile's user id as it holds it: absent, or empty, while it has none.
        std::optional<std::string> UserID;
        std::string displayName;

        // The user id when the profile has a non-empty one.
        std::optional<std::string> KnownUserID() const {
            return UserID && !UserID->empty() ? UserID : std::nullopt;
        }
    };
    struct Station {
        std::int32_t id = 0;
        std::string country;
        engine::GeoPosition coord;
    };
    struct PublicName {
        std::optional<std::string> userID;
        std::string displayName;
    };
    // The public profiles' table; absent when the answer had none or could not be read.
    using NamesCallback = std::function<void(std::optional<std::vector<PublicName>> users)>;
    // The current weather's sunrise and sunset as Unix seconds (-1 when the record had none).
    struct SunTimes {
        std::int64_t sunrise = -1;
        std::int64_t sunset = -1;
    };
    struct Celebrity {
        // Whether the manager finished its start or already holds a celebrity.
        bool ready = false;
        std::optional<std::string> celebrityID;
    };

    virtual ~Neighbours() = default;

    // --- Account (UserProfileManager) ----------------------------------------------------------

    // The held profile's token.
    virtual std::optional<std::string> AuthToken() const;
    // The held profile.
    virtual std::optional<Profile> CurrentUserProfile() const;
    // The profile re-read, at once or after a delay in seconds, without a callback.
    virtual void UpdateUserProfile();
    virtual void UpdateUserProfileDelayed(double delay);
    // The public profiles of comma-joined ids; no call after a network failure, and none at all
    // without a profile manager.
    virtual void GetUsersBasicData(const std::string& usersString, NamesCallback cb);

    // --- Location (LocationManager) ------------------------------------------------------------

    // The last device position.
    virtual std::optional<engine::GeoPosition> LocationInfo() const;
    // The player's weather station, once one is known.
    virtual std::optional<Station> WeatherStation() const;
    // Calls the handler on every publication of the station; an inert subscription while no
    // location manager exists.
    virtual engine::Subscription OnWeatherStationChange(std::function<void()> handler);

    // --- Other subsystems ----------------------------------------------------------------------

    // The sun times of the weather manager's current weather.
    virtual std::optional<SunTimes> CurrentSunTimes() const;
    // The celebrity manager's state, absent while there is none.
    virtual std::optional<Celebrity> CurrentCelebrity() const;
    // The freeze moment (Unix seconds) of the celebrity manager's current bet.
    virtual std::optional<double> CelebrityBetFreeze() const;
    // Has the notifications manager fetch the celebrity notifications once the moment has passed.
    virtual void ScheduleCelebrityNotificationFetch(const engine::DateTime& moment);
    // Hands a tap on a world object to the quiz cloud it belongs to, if any.
    virtual void TapQuizCloud(engine::GameObject& tapped);
    // Raises SessionManager.OnRequestForbidden when a session manager is loaded and the event has
    // handlers, and says whether it did.
    virtual bool RaiseRequestForbidden();

    // The neighbours set by a test, else the game's, else none.
    static Neighbours& Current();
    // The game's neighbours, installed once at start-up (not owned).
    static void InstallGame(Neighbours* game);
    // Sets neighbours over the game's (not owned); null goes back to the game's.
    static void SetCurrent(Neighbours* neighbours);
};

}  // namespace skyvane
