#pragma once
// What the celebrity mode reads of other managers, each found on every call (the location and
// notifications managers through their Instance accessors, the profile through the installed
// profile access), so that a manager that is gone or not yet made is never reached: it answers
// none, and the actions on it do nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace skyvane::celebrity_neighbours {

// The id of the player's weather station, once the location manager knows one.
std::optional<std::int32_t> StationId();
// Calls the handler on every publication of the station; an inert subscription while no
// location manager exists.
engine::Subscription OnStationChange(std::function<void()> handler);

// Whether a profile is held, and the user id of the held profile when it has one.
bool HasProfile();
std::optional<std::string> PlayerUserId();
// Re-reads the profile without a callback.
void UpdateUserProfile();

// Has the notifications manager fetch the celebrity notifications once the moment has passed.
void ScheduleCelebrityNotificationFetch(const engine::DateTime& moment);

}  // namespace skyvane::celebrity_neighbours
