#include "modes/celebrity/CelebrityNeighbours.h"

namespace skyvane::celebrity_neighbours {

// FIXME: the location, profile and notifications managers are not part of the game yet; until
// they are, each answers none, as their Instance accessors will while no scene holds them.

std::optional<std::int32_t> StationId() {
    return std::nullopt;
}

engine::Subscription OnStationChange(std::function<void()> /*handler*/) {
    return {};
}

bool HasProfile() {
    return false;
}

std::optional<std::string> PlayerUserId() {
    return std::nullopt;
}

void UpdateUserProfile() {}

void ScheduleCelebrityNotificationFetch(const engine::DateTime& /*moment*/) {}

}  // namespace skyvane::celebrity_neighbours
