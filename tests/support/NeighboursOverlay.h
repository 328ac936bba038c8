#pragma once
// Neighbours that a test lays over the ones in place while it lives: every question it does not
// answer itself goes to the neighbours below it, so fakes of the profile, of the request headers
// and of the side modes' managers can be stacked. Destroyed, it puts the ones below back, so
// overlays end in the reverse order of their making, as members and locals do.
#include <string>
#include <utility>

#include "core/Neighbours.h"

namespace test {

class NeighboursOverlay : public skyvane::Neighbours {
public:
    NeighboursOverlay() : m_below(&Neighbours::Current()) { SetCurrent(this); }
    ~NeighboursOverlay() override { SetCurrent(m_below); }
    NeighboursOverlay(const NeighboursOverlay&) = delete;
    NeighboursOverlay& operator=(const NeighboursOverlay&) = delete;

    std::optional<std::string> AuthToken() const override { return m_below->AuthToken(); }
    std::optional<Profile> CurrentUserProfile() const override {
        return m_below->CurrentUserProfile();
    }
    void UpdateUserProfile() override { m_below->UpdateUserProfile(); }
    void UpdateUserProfileDelayed(double delay) override {
        m_below->UpdateUserProfileDelayed(delay);
    }
    void GetUsersBasicData(const std::string& usersString, NamesCallback cb) override {
        m_below->GetUsersBasicData(usersString, std::move(cb));
    }
    std::optional<engine::GeoPosition> LocationInfo() const override {
        return m_below->LocationInfo();
    }
    std::optional<Station> WeatherStation() const override { return m_below->WeatherStation(); }
    engine::Subscription OnWeatherStationChange(std::function<void()> handler) override {
        return m_below->OnWeatherStationChange(std::move(handler));
    }
    std::optional<SunTimes> CurrentSunTimes() const override { return m_below->CurrentSunTimes(); }
    std::optional<Celebrity> CurrentCelebrity() const override {
        return m_below->CurrentCelebrity();
    }
    std::optional<double> CelebrityBetFreeze() const override {
        return m_below->CelebrityBetFreeze();
    }
    void ScheduleCelebrityNotificationFetch(const engine::DateTime& moment) override {
        m_below->ScheduleCelebrityNotificationFetch(moment);
    }
    void TapQuizCloud(engine::GameObject& tapped) override { m_below->TapQuizCloud(tapped); }
    bool RaiseRequestForbidden() override { return m_below->RaiseRequestForbidden(); }

private:
    Neighbours* m_below;
};

}  // namespace test
