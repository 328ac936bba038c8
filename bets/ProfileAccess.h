#pragma once
// What the bets, odds and notifications managers read of the player's account: whether a
// profile is held and its user id, and the profile re-read that follows every transaction. The
// managers wait for a profile and never change a balance themselves.
//
// The game reads the profile manager itself; a test installs an access of its own.
#include <optional>
#include <string>

namespace skyvane {

struct ProfileSnapshot {
    std::optional<std::string> UserID;
};

class ProfileAccess {
public:
    virtual ~ProfileAccess() = default;

    // The held profile (UserProfileManager.Instance.CurrentUserProfile); nothing while there is
    // no account manager or no profile.
    virtual std::optional<ProfileSnapshot> CurrentUserProfile() const = 0;
    // Starts UserProfileManager.UpdateUserProfile without a callback.
    virtual void UpdateUserProfile() = 0;

    // The installed access, or the one that reads the profile manager.
    static ProfileAccess& Current();
    // Installs an access (not owned); null goes back to the profile manager.
    static void SetCurrent(ProfileAccess* access);
};

}  // namespace skyvane
