#pragma once
// The front scene's screen: waits for the managers and the station, draws the station's
// current weather and forecast over the sky and its effect, preloads "Main" behind itself and,
// on play, hands over to it once it is 90 % loaded and the front scene has held 1.5 s.
#include <optional>

#include "core/sky/WeatherOvercast.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "location/WeatherStationData.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

class CurrentWeatherElement;
class DailyForecast;
class HourlyForecast;
class WeatherAppBackgroundScript;
class WeatherAppEffects;

class WeatherAppScript : public ScreenController {
public:
    static constexpr const char* mainSceneLoadsPrefsName = "MainSceneLoads";

    // Set in the scene; the effect spawner may be unset.
    CurrentWeatherElement* currentWeatherElement = nullptr;
    HourlyForecast* hourlyForecastArea = nullptr;
    DailyForecast* dailyForecastArea = nullptr;
    WeatherAppBackgroundScript* weatherAppBackground = nullptr;
    WeatherAppEffects* weatherEffectsSpawner = nullptr;

    void Btn_Play_Load_Game_OnClick();
    void HandleCurrentWeatherChange();
    void HandleForecastWeatherChange();

    int mainSceneLoads() const { return m_mainSceneLoads; }

    // The screen's own set-up routine below shares the name of the navigator's hook.
    using ScreenController::Setup;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Setup();
    void GetCurrentWeather();
    void GetWeatherForecast();
    engine::Routine DelayedWeatherEffects(WeatherOvercast overcast, bool isNight,
                                          float delaySeconds);
    engine::Routine LoadAsyncMain();

    std::optional<WeatherStationData> m_locationData;
    int m_mainSceneLoads = 0;
    engine::Subscription m_currentWeatherChange;
    engine::Subscription m_forecastWeatherChange;
};

}  // namespace skyvane
