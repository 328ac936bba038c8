/*
 * Forwards the side modes' reads and refreshes to the profile and location managers, and turns
 * their records into small plain copies. Current picks the installed object or a built-in one,
 * whose methods first check that an engine runs and then look the manager up afresh on each call.
 * Names of other players come back through a callback, the other reads at once.
 */
#include "engagement/SideModeNeighbours.h"

#include "account/UserProfileManager.h"
#include "engine/core/Engine.h"
#include "location/LocationManager.h"

namespace skyvane {

namespace {

// Not owned: whoever installs an object must put null back before destroying it, since Current
// dereferences this pointer.
SideModeNeighbours* g_installed = nullptr;

// Records are also built where no engine runs (tools, tests); then no manager exists.
bool NoEngine() {
    return engine::Engine::CurrentOrNull() == nullptr;
}

UserProfileManager* Profiles() {
    return NoEngine() ? nullptr : UserProfileManager::Instance();
}

}  // namespace

std::optional<SideModeNeighbours::Profile> SideModeNeighbours::CurrentProfile() const {
    UserProfileManager* profiles = Profiles();
    if (profiles == nullptr || !profiles->CurrentUserProfile()) {
        return std::nullopt;
    }
    // A held profile without an id still gives an answer, its name with userID absent, which
    // differs from no profile at all.
    const UserProfileDataObject& profile = *profiles->CurrentUserProfile();
    return Profile{profile.HasUserID() ? profile.UserID : std::nullopt, profile.DisplayName};
}

void SideModeNeighbours::UpdateUserProfile() {
    if (UserProfileManager* profiles = Profiles()) {
        profiles->UpdateUserProfile();
    }
}

void SideModeNeighbours::UpdateUserProfileDelayed(double delay) {
    if (UserProfileManager* profiles = Profiles()) {
        profiles->UpdateUserProfileDelayed(static_cast<float>(delay));
    }
}

void SideModeNeighbours::GetUsersBasicData(const std::string& usersString, NamesCallback cb) {
    UserProfileManager* profiles = Profiles();
    if (profiles == nullptr) {
        return;
    }
    // The lambda does not capture this, so the answer may arrive after this object is gone. cb is
    // called untested and must hold a function.
    profiles->GetUsersBasicData(usersString, [cb = std::move(cb)](UsersBasicDataPtr users) {
        if (!users || !users->usersTable) {
            cb(std::nullopt);
            return;
        }
        std::vector<PublicName> names;
        // Null entries are skipped, so there can be fewer names than table rows; an empty table
        // gives an empty list, not an absent one.
        for (const UserProfilePtr& user : *users->usersTable) {
            if (user) {
                names.push_back(PublicName{user->UserID, user->DisplayName});
            }
        }
        cb(std::move(names));
    });
}

std::optional<SideModeNeighbours::Station> SideModeNeighbours::WeatherStation() const {
    if (NoEngine()) {
        return std::nullopt;
    }
    LocationManager* location = LocationManager::Instance();
    if (location == nullptr || !location->WeatherStationLocation()) {
        return std::nullopt;
    }
    const WeatherStationData& station = *location->WeatherStationLocation();
    return Station{station.id, station.country};
}

SideModeNeighbours& SideModeNeighbours::Current() {
    static SideModeNeighbours managers;
    return g_installed != nullptr ? *g_installed : managers;
}

void SideModeNeighbours::SetCurrent(SideModeNeighbours* neighbours) {
    g_installed = neighbours;
}

}  // namespace skyvane
