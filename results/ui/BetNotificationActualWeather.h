#pragma once
// The panel of the weather observed for a resolved bet: the station and the resolution's day and
// time, the temperature and the wind speed in the player's unit.
#include <string>

#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class BetNotificationActualWeather : public engine::Component {
public:
    // Set in the scene; each may be absent.
    engine::Ref<engine::Image> overcastImage;
    engine::Ref<engine::GameObject> overcastAnimatedObject;
    engine::Ref<engine::Text> locationDateText;
    engine::Ref<engine::Text> temperatureText;
    engine::Ref<engine::Text> windspdText;
    engine::Ref<engine::Text> windspeedUnits;
    engine::Ref<engine::Text> windLabelText;

    void Setup(std::string location, const engine::DateTime& date, WeatherOvercast overcast,
               int temperature, int windSpeed);

private:
    void UpdateUI();

    engine::DateTime m_date;
    WeatherOvercast m_overcast = WeatherOvercast::Undefined;
    int m_temperature = 0;
    int m_windSpeed = 0;
    std::string m_location;
};

}  // namespace skyvane
