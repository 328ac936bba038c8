#include "modes/celebrity/CelebrityNeighbours.h"

#include <utility>

#include "location/LocationManager.h"
#include "results/NotificationsManager.h"

namespace skyvane::celebrity_neighbours {

// FIXME: the profile and notifications managers are not part of the game yet; until they are,
// each answers none, as their Instance accessors will while no scene holds them.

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
    return location->OnWeatherStationChange.Subscribe(
        [handler = std::move(handler)](const WeatherStationData&) { handler(); });
}

bool HasProfile() {
    return false;
}

std::optional<std::string> PlayerUserId() {
    return std::nullopt;
}

void UpdateUserProfile() {}

void ScheduleCelebrityNotificationFetch(const engine::DateTime& moment) {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        notifications->NextCelebrityNotificationFetch.Set(moment);
    }
}

}  // namespace skyvane::celebrity_neighbours
