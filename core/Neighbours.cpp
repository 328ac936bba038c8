/*
 * Supplies the inert defaults of the interface and picks which object answers. An override
 * replaces only what it can answer, and RaiseRequestForbidden is the one default that does real
 * work. Callers go through Current, which reads the pointers that InstallGame and SetCurrent
 * store.
 */
#include "core/Neighbours.h"

#include "core/session/SessionManager.h"

namespace skyvane {

namespace {

// Both pointers are borrowed, so an object must outlive its installation or be replaced by null
// first.
Neighbours* g_game = nullptr;
Neighbours* g_current = nullptr;

}  // namespace

std::optional<std::string> Neighbours::AuthToken() const {
    return std::nullopt;
}

std::optional<Neighbours::Profile> Neighbours::CurrentUserProfile() const {
    return std::nullopt;
}

void Neighbours::UpdateUserProfile() {}

void Neighbours::UpdateUserProfileDelayed(double) {}

// The callback is dropped uncalled, so a caller must not wait for it.
void Neighbours::GetUsersBasicData(const std::string&, NamesCallback) {}

std::optional<engine::GeoPosition> Neighbours::LocationInfo() const {
    return std::nullopt;
}

std::optional<Neighbours::Station> Neighbours::WeatherStation() const {
    return std::nullopt;
}

engine::Subscription Neighbours::OnWeatherStationChange(std::function<void()>) {
    return {};
}

std::optional<Neighbours::SunTimes> Neighbours::CurrentSunTimes() const {
    return std::nullopt;
}

std::optional<Neighbours::Celebrity> Neighbours::CurrentCelebrity() const {
    return std::nullopt;
}

std::optional<double> Neighbours::CelebrityBetFreeze() const {
    return std::nullopt;
}

void Neighbours::ScheduleCelebrityNotificationFetch(const engine::DateTime&) {}

void Neighbours::TapQuizCloud(engine::GameObject&) {}

bool Neighbours::RaiseRequestForbidden() {
    SessionManager* session = SessionManager::Instance();
    // Handlers are checked before raising, so false means that no handler was there to receive the
    // event.
    if (session == nullptr || !session->OnRequestForbidden.HasHandlers()) {
        return false;
    }
    session->OnRequestForbidden.Raise();
    return true;
}

Neighbours& Neighbours::Current() {
    // Built on the first call, this plain instance keeps the returned reference valid before any
    // installation.
    static Neighbours none;
    if (g_current != nullptr) {
        return *g_current;
    }
    return g_game != nullptr ? *g_game : none;
}

void Neighbours::InstallGame(Neighbours* game) {
    g_game = game;
}

void Neighbours::SetCurrent(Neighbours* neighbours) {
    g_current = neighbours;
}

}  // namespace skyvane
