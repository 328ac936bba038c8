#include "engagement/SideModeNeighbours.h"

#include "engine/core/Engine.h"
#include "location/LocationManager.h"

namespace skyvane {

namespace {

SideModeNeighbours* g_installed = nullptr;

}  // namespace

// FIXME: the profile manager is not part of the game yet; until it is, its reads answer none, as
// its Instance accessor will while no scene holds one.

std::optional<SideModeNeighbours::Profile> SideModeNeighbours::CurrentProfile() const {
    return std::nullopt;
}

void SideModeNeighbours::UpdateUserProfile() {}

void SideModeNeighbours::UpdateUserProfileDelayed(double /*delay*/) {}

void SideModeNeighbours::GetUsersBasicData(const std::string& /*usersString*/,
                                           NamesCallback /*cb*/) {}

std::optional<SideModeNeighbours::Station> SideModeNeighbours::WeatherStation() const {
    // Records are also built where no engine runs (tools, tests); then no manager exists.
    if (engine::Engine::CurrentOrNull() == nullptr) {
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
