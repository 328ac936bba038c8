#pragma once
// The game's answers to what the lower layers ask of other managers: each call finds its
// manager through its Instance accessor, so a manager that is gone or not yet made answers none.
#include "core/Neighbours.h"

namespace skyvane {

class GameNeighbours : public Neighbours {
public:
    std::optional<std::string> AuthToken() const override;
    std::optional<Profile> CurrentUserProfile() const override;
    void UpdateUserProfile() override;
    void UpdateUserProfileDelayed(double delay) override;
    void GetUsersBasicData(const std::string& usersString, NamesCallback cb) override;

    std::optional<engine::GeoPosition> LocationInfo() const override;
    std::optional<Station> WeatherStation() const override;
    engine::Subscription OnWeatherStationChange(std::function<void()> handler) override;

    std::optional<SunTimes> CurrentSunTimes() const override;
    std::optional<Celebrity> CurrentCelebrity() const override;
    std::optional<double> CelebrityBetFreeze() const override;
    void ScheduleCelebrityNotificationFetch(const engine::DateTime& moment) override;
    void TapQuizCloud(engine::GameObject& tapped) override;

    // The one instance the program installs.
    static GameNeighbours& Game();
};

}  // namespace skyvane
