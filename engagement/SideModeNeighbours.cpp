#include "engagement/SideModeNeighbours.h"

namespace skyvane {

namespace {

SideModeNeighbours* g_installed = nullptr;

}  // namespace

// FIXME: the profile and location managers are not part of the game yet; until they are, each
// answers none, as their Instance accessors will while no scene holds them.

std::optional<SideModeNeighbours::Profile> SideModeNeighbours::CurrentProfile() const {
    return std::nullopt;
}

void SideModeNeighbours::UpdateUserProfile() {}

void SideModeNeighbours::UpdateUserProfileDelayed(double /*delay*/) {}

void SideModeNeighbours::GetUsersBasicData(const std::string& /*usersString*/,
                                           NamesCallback /*cb*/) {}

std::optional<SideModeNeighbours::Station> SideModeNeighbours::WeatherStation() const {
    return std::nullopt;
}

SideModeNeighbours& SideModeNeighbours::Current() {
    static SideModeNeighbours managers;
    return g_installed != nullptr ? *g_installed : managers;
}

void SideModeNeighbours::SetCurrent(SideModeNeighbours* neighbours) {
    g_installed = neighbours;
}

}  // namespace skyvane
