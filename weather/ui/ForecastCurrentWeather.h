#pragma once
// A second current-weather widget: it shows the current weather that someone hands it as a raw
// answer body (temperature in °C and wind in km/h, whatever units are chosen). No scene of the
// game holds it; the widget in use is fed by the weather data manager.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "weather/WeatherResults.h"

namespace skyvane {

class ForecastCurrentWeather : public engine::Component {
public:
    struct CurrentWeatherData {
        std::string Overcast;
        std::int32_t Temperature_C = 0;
        std::int32_t Temperature_F = 0;
        std::int32_t Windspd_MPH = 0;
        std::int32_t Windspd_KPH = 0;
        std::string LocationCode;
        std::int64_t Timestamp = 0;

        CurrentWeatherData() = default;
        explicit CurrentWeatherData(const DataObjects::Json::CurrentWeatherResult& result);
    };

    // Set in the scene.
    engine::Ref<engine::Text> locationText;
    engine::Ref<engine::Text> temperatureText;
    engine::Ref<engine::Text> windspdText;
    engine::Ref<engine::Text> windspeedUnitsText;
    engine::Ref<engine::Text> windLabelText;
    engine::Ref<engine::Image> overcastImage;
    // The animated sky condition; replaced by the catalog's animation on every redraw once set.
    engine::Ref<engine::GameObject> overcastAnimation;
    engine::Ref<engine::GameObject> waitingForResponseArea;

    // Nothing raises it.
    engine::Event<> OnDataLoadingFinished;

    const CurrentWeatherData& CurrentWeather() const { return m_currentWeather; }
    // Holds the data and redraws.
    void SetCurrentWeather(const CurrentWeatherData& data);

    // Both clear the widget: no picture, and empty labels.
    void Setup();
    void BeginCurrentWeatherUpdate();
    // Reads an answer body, holds and shows it, and logs it.
    void ConsumeCurrentWeather(std::string_view responseData);

private:
    void Clear();
    void Redraw();

    CurrentWeatherData m_currentWeather;
};

}  // namespace skyvane
