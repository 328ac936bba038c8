#include "weather/HourlyWeatherFullForecast.h"

namespace skyvane {

HourlyWeatherFullForecast::HourlyWeatherFullForecast(const nlohmann::json& json) {
    if (!json.is_object()) {
        return;
    }
    auto found = json.find("forecasts");
    if (found == json.end() || !found->is_array()) {
        return;
    }
    forecasts.emplace();
    forecasts->reserve(found->size());
    for (const nlohmann::json& entry : *found) {
        forecasts->emplace_back(entry);
    }
}

}  // namespace skyvane
