/*
 * Forwards small questions and orders to the managers that own the station, the profile and the
 * notifications. Nothing is kept here: each function finds its manager anew and checks those
 * reached through a pointer for null.
 */
#include "modes/celebrity/CelebrityNeighbours.h"

#include <utility>

#include "bets/ProfileAccess.h"
#include "location/LocationManager.h"
#include "results/NotificationsManager.h"

namespace skyvane::celebrity_neighbours {

std::optional<std::int32_t> StationId() {
    LocationManager* location = LocationManager::Instance();
    if (location == nullptr || !location->WeatherStationLocation()) {
        return std::nullopt;
    }
    return location->WeatherStationLocation()->id;
}

engine::Subscription OnStationChange(std::function<void()> handler) {
    LocationManager* location = LocationManager::Instance();
    if (location == nullptr) {
        return {};
    }
    // The published station is dropped, so a handler that needs its id asks StationId.
    return location->OnWeatherStationChange.Subscribe(
        [handler = std::move(handler)](const WeatherStationData&) { handler(); });
}

bool HasProfile() {
    return ProfileAccess::Current().CurrentUserProfile().has_value();
}

std::optional<std::string> PlayerUserId() {
    std::optional<ProfileSnapshot> profile = ProfileAccess::Current().CurrentUserProfile();
    // None means either no profile or a profile without an id, so HasProfile can be true while
    // this gives none.
    return profile ? profile->UserID : std::nullopt;
}

void UpdateUserProfile() {
    ProfileAccess::Current().UpdateUserProfile();
}

void ScheduleCelebrityNotificationFetch(const engine::DateTime& moment) {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        notifications->NextCelebrityNotificationFetch.Set(moment);
    }
}

}  // namespace skyvane::celebrity_neighbours
