#pragma once
// The rows of the front scene's forecast lists: one hour (its time, temperature and sky icon)
// and one day (today or its weekday, the day and night temperatures, its day icon).
#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/time/DateTime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skyvane {

class HourlyForecastElement : public engine::Component {
public:
    // Set in the scene.
    engine::Text* dateText = nullptr;
    engine::Text* temperatureText = nullptr;
    engine::Image* overcastImage = nullptr;

    void Setup(const engine::DateTime& forecastDate, float temp, WeatherOvercast overcast,
               bool usePrimitiveOveracstImages, bool useOnlyDay);
    void Reset();

private:
    bool m_usePrimitiveOvercastImages = false;
};

class DailyForecastElement : public engine::Component {
public:
    // Set in the scene.
    engine::Text* dateText = nullptr;
    engine::Text* temperatureText = nullptr;
    engine::Image* overcastImage = nullptr;

    void Setup(const engine::DateTime& forecastDaytime, float tempDaytime, float tempNighttime,
               WeatherOvercast overcast, bool usePrimitiveOveracstImages, bool useOnlyDay);
    void Reset();

private:
    bool m_usePrimitiveOvercastImages = false;
};

}  // namespace skyvane
