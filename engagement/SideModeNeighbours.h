#pragma once
// What the side modes' managers read of the account and location managers: the held profile,
// its re-read after a transaction, other players' public names and the player's station.
//
// The installed neighbours find each manager through its Instance accessor on every call, so a
// manager that is gone (or not yet made) is never reached: it answers none, and the actions on
// it do nothing. Tests install neighbours of their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skyvane {

class SideModeNeighbours {
public:
    struct Profile {
        // Absent while the held profile has none.
        std::optional<std::string> userID;
        std::string displayName;
    };
    struct Station {
        std::int32_t id = 0;
        std::string country;
    };
    struct PublicName {
        std::optional<std::string> userID;
        std::string displayName;
    };
    // The public profiles' table; absent when the answer had none or could not be read.
    using NamesCallback = std::function<void(std::optional<std::vector<PublicName>> users)>;

    virtual ~SideModeNeighbours() = default;

    // UserProfileManager.CurrentUserProfile; none without a profile manager or a profile.
    virtual std::optional<Profile> CurrentProfile() const;
    // UserProfileManager.UpdateUserProfile and its delayed form, without a callback.
    virtual void UpdateUserProfile();
    virtual void UpdateUserProfileDelayed(double delay);
    // UserProfileManager.GetUsersBasicData with comma-joined ids; no call after a network
    // failure, and none at all without a profile manager.
    virtual void GetUsersBasicData(const std::string& usersString, NamesCallback cb);
    // LocationManager.WeatherStationLocation; none without a location manager or a station.
    virtual std::optional<Station> WeatherStation() const;

    static SideModeNeighbours& Current();
    // Installs neighbours (not owned); null goes back to the managers of the loaded scenes.
    static void SetCurrent(SideModeNeighbours* neighbours);
};

}  // namespace skyvane
