#pragma once
// The front scene's play button: disabled with a busy indicator until the three celebrity
// pictures are in and, for a player with a stored session token, until the login has produced
// a profile. A failed login leaves it disabled behind a popup whose OK quits the game.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"

namespace engine {
class Text;
}

namespace skyvane {

class WeatherAppPlayButton : public engine::Component {
public:
    // Set in the scene; both may be unset.
    engine::Ref<engine::GameObject> loadingIndicator;
    engine::Text* statusLabel = nullptr;

    void SetPlayButtonAvailability(bool isPlayButtonInteractive, const std::string& setThisText);
    void SetPlayButtonAvailability(bool isPlayButtonInteractive, bool isLoadingVisible);

protected:
    void Start() override;

private:
    engine::Routine Setup();
};

// Shows the game's button back to the front scene only for a station whose country has it.
class WeatherButtonShowOnWeatherChange : public engine::Component {
public:
    // Set in the scene; may be unset.
    engine::Ref<engine::GameObject> weatherAppButton;

    void SetWeatherAppButtonVisibilityAccordingToLocation();

protected:
    void Start() override;

private:
    engine::Routine WaitForStation();
    engine::Subscription m_stationChange;
};

}  // namespace skyvane
