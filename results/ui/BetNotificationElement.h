#pragma once
// The panel of a resolved bet as the player placed it: the resolution's day and time, the
// temperature, the wind range in the player's unit, the stake and the reward.
#include <cstdint>
#include <string>

#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class BetNotificationElement : public engine::Component {
public:
    // Set in the scene; each may be absent.
    engine::Ref<engine::Image> overcastImage;
    engine::Ref<engine::GameObject> overcastAnimatedObject;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> temperatureText;
    engine::Ref<engine::Text> windspeedText;
    engine::Ref<engine::Text> windspeedUnits;
    engine::Ref<engine::Text> wagerText;
    engine::Ref<engine::Text> winText;

    void Setup(const engine::DateTime& date, WeatherOvercast overcast, int temperature,
               int windSpeedMin, int windSpeedMax, std::int64_t wager, std::int64_t win);

    // The wind range as the panel writes it: one number for equal bounds, "<" and the upper
    // bound up to 0, ">" and the lower bound from 1000 on, else both on two lines.
    static std::string WindRangeText(int windSpeedMin, int windSpeedMax);

private:
    void UpdateUI();

    engine::DateTime m_date;
    WeatherOvercast m_overcast = WeatherOvercast::Undefined;
    int m_temperature = 0;
    int m_windSpeedMin = 0;
    int m_windSpeedMax = 0;
    std::int64_t m_wager = 0;
    std::int64_t m_win = 0;
};

// "Monday 14:00": the localized short weekday and the short time, the line both panels start
// their date with.
std::string ResolvedDayAndTime(const engine::DateTime& date);

}  // namespace skyvane
