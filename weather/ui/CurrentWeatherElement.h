#pragma once
// The current-weather widget: the station's place, the temperature in the stored unit, the
// wind in the stored unit with the unit small on a second line, and the sky icon (still, or an
// animated object in place of the one the scene set). It shows a busy indicator until drawn.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "location/WeatherStationData.h"
#include "weather/CurrentWeatherServer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skyvane {

class CurrentWeatherElement : public engine::Component {
public:
    // Set in the scene; each may be unset.
    engine::Text* locationText = nullptr;
    engine::Text* temperatureText = nullptr;
    engine::Text* windText = nullptr;
    engine::Image* overcastImg = nullptr;
    engine::Ref<engine::GameObject> animatedOvercast;
    engine::Ref<engine::GameObject> loadingIndicatorGO;
    bool animateOvercast = false;
    int siblingsIndex = 2;

    // Nothing when both are null; a null one replaces the held one.
    void Setup(const WeatherStationData* locationData, const CurrentWeatherServer* currentWeather);
    bool IsUpdating() const { return m_isUpdating; }

protected:
    void Awake() override;

private:
    void ResetUI();
    void UpdateUI();

    std::optional<WeatherStationData> m_locationData;
    std::optional<CurrentWeatherServer> m_currentWeather;
    bool m_isUpdating = false;
};

}  // namespace skyvane
