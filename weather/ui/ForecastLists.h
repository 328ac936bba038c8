#pragma once
// The front scene's forecast lists. The hourly list shows the next full hours up to the same
// hour of the next day, with a temperature line under its rows once the layout has sized its
// area; the daily list pairs each coming noon (UTC) with the midnight after it. Every set-up
// rebuilds the rows from the whole forecast.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "weather/HourlyWeatherForecast.h"
#include "weather/HourlyWeatherFullForecast.h"

namespace engine {
class RectTransform;
}

namespace skyvane {

class HourlyForecastElement;
class DailyForecastElement;
class TemperatureChart;

class HourlyForecast : public engine::Component {
public:
    // Set in the scene; the chart template may be empty.
    engine::RectTransform* contentsArea = nullptr;
    engine::Template forecastElementTemplate;
    engine::Template temperatureChartTemplate;

    void Setup(const HourlyWeatherFullForecast& forecastData);
    void Reset();
    static std::vector<HourlyWeatherForecast> FilterForecasts(
        const std::vector<HourlyWeatherForecast>& forecastData);

    const std::vector<HourlyWeatherForecast>& forecastData() const { return m_forecastData; }
    const std::vector<engine::Ref<HourlyForecastElement>>& forecastElements() const {
        return m_forecastElements;
    }
    TemperatureChart* temperatureChart() const { return m_temperatureChart.Get(); }

protected:
    void OnDisable() override;

private:
    void UpdateUI();
    engine::Routine DrawChart();

    engine::Ref<TemperatureChart> m_temperatureChart;
    std::vector<HourlyWeatherForecast> m_forecastData;
    std::vector<engine::Ref<HourlyForecastElement>> m_forecastElements;
};

class DailyForecast : public engine::Component {
public:
    // Set in the scene.
    engine::RectTransform* contentsArea = nullptr;
    engine::Template forecastElementTemplate;

    void Setup(const HourlyWeatherFullForecast& forecastData);
    void Reset();
    static std::vector<HourlyWeatherForecast> FilterForecasts(
        const std::vector<HourlyWeatherForecast>& forecastData, int hourOfDayToAllow);

    const std::vector<engine::Ref<DailyForecastElement>>& forecastElements() const {
        return m_forecastElements;
    }

private:
    void UpdateUI();

    std::vector<HourlyWeatherForecast> m_forecastDataDaytime;
    std::vector<HourlyWeatherForecast> m_forecastDataNighttime;
    std::vector<engine::Ref<DailyForecastElement>> m_forecastElements;
};

}  // namespace skyvane
