#pragma once
// One card of the compact list of placed bets: the upper temperature, the wind range, the stake
// and the time left to the bet's end, counting down every second to "RESOLVED".
#include <cstdint>
#include <string>

#include "bets/BetServer.h"
#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class BetCheckPlacedBetElement : public engine::Component {
public:
    // Set in the scene; each may be absent.
    engine::Ref<engine::Text> temperatureText;
    engine::Ref<engine::Text> windspeedText;
    engine::Ref<engine::Text> windspeedUnits;
    engine::Ref<engine::Text> wagerText;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::Image> overcastImage;
    engine::Ref<engine::GameObject> overcastAnimatedObject;

    void Setup(const BetServerElement& betData);

    // "1d 02:03:04" for a positive span (the days only when there is one), else none.
    static std::string TimeLeftText(engine::TimeSpan span);

private:
    void UpdateUI();

    engine::DateTime m_date;
    WeatherOvercast m_overcast = WeatherOvercast::Undefined;
    std::int64_t m_temperature = 0;
    std::int64_t m_windSpeedMin = 0;
    std::int64_t m_windSpeedMax = 0;
    std::int64_t m_wager = 0;
};

}  // namespace skyvane
