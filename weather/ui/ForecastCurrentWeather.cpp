/*
 * Shows a current-weather answer in labels and an animated sky object. ConsumeCurrentWeather
 * parses the body and passes the result to SetCurrentWeather, which stores it and calls Redraw.
 * Redraw works from that stored copy, but takes the place from LocationManager and the wind unit's
 * text from SettingsManager. Clearing touches the display only, so CurrentWeather still returns
 * the last data afterwards.
 */
#include "weather/ui/ForecastCurrentWeather.h"

#include "core/assets/AssetManager.h"
#include "core/settings/SettingsManager.h"
#include "core/sky/WeatherOvercastObject.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "location/LocationManager.h"

namespace skyvane {

// Redraw uses only the condition, Temperature_C and Windspd_KPH; the remaining fields are there
// for callers of CurrentWeather.
ForecastCurrentWeather::CurrentWeatherData::CurrentWeatherData(
    const DataObjects::Json::CurrentWeatherResult& result)
    : Overcast(result.overcast),
      Temperature_C(result.temp_c),
      Temperature_F(result.temp_f),
      Windspd_MPH(result.windspd_mph),
      Windspd_KPH(result.windspd_kph),
      LocationCode(result.location_code),
      Timestamp(result.timestamp) {}

void ForecastCurrentWeather::Setup() {
    Clear();
}

void ForecastCurrentWeather::BeginCurrentWeatherUpdate() {
    Clear();
}

void ForecastCurrentWeather::Clear() {
    if (overcastImage) {
        overcastImage->SetSprite(nullptr);
        overcastImage->SetColor(engine::Color(1, 1, 1, 0));
    }
    // The list holds copies of the references, which still lead to the scene's labels. Unset ones
    // are skipped.
    for (const engine::Ref<engine::Text>& label :
         {locationText, temperatureText, windspdText, windspeedUnitsText, windLabelText}) {
        if (label) {
            label->SetText("");
        }
    }
}

// The body has to live only for this call, because the texts kept afterwards are copied into the
// strings of CurrentWeatherData.
void ForecastCurrentWeather::ConsumeCurrentWeather(std::string_view responseData) {
    DataObjects::Json::CurrentWeatherResult result =
        DataObjects::Json::CurrentWeatherResult::ParseJSON(responseData);
    SetCurrentWeather(CurrentWeatherData(result));
    engine::Log::Info("Current weather:\n" + result.ToString());
}

void ForecastCurrentWeather::SetCurrentWeather(const CurrentWeatherData& data) {
    m_currentWeather = data;
    Redraw();
}

void ForecastCurrentWeather::Redraw() {
    LocationManager* location = LocationManager::Instance();
    // Nothing is blanked before a redraw, so with no known station this label keeps its former
    // text.
    if (locationText && location != nullptr && location->WeatherStationLocation()) {
        const WeatherStationData& station = *location->WeatherStationLocation();
        locationText->SetText("Now @ " + station.country + ", " + station.name);
    }
    if (temperatureText) {
        // The value is a whole number, so 21 reads "21°" with no decimals.
        temperatureText->SetText(std::to_string(m_currentWeather.Temperature_C) + "°");
    }
    if (windspdText) {
        windspdText->SetText(std::to_string(m_currentWeather.Windspd_KPH));
    }
    if (windLabelText) {
        windLabelText->SetText("wind");
    }
    if (windspeedUnitsText) {
        windspeedUnitsText->SetText(SettingsManager::GetWindSpeedUnits());
    }
    if (overcastImage) {
        overcastImage->SetColor(engine::Color(1, 1, 1, 1));
    }
    AssetManager* assets = AssetManager::Instance();
    if (overcastAnimation && assets != nullptr) {
        engine::Template animation = assets->GetAnimatedOvercastTemplate(
            WeatherOvercastObject::GetOvercastFromString(m_currentWeather.Overcast));
        if (animation) {
            // The parent is read before the old object is destroyed, since the new one goes under
            // it. When the catalog has no animation for the condition, the old object stays.
            engine::GameObject* parent = overcastAnimation->parent();
            engine::Destroy(*overcastAnimation);
            overcastAnimation = engine::Instantiate(animation, parent);
        }
    }
    if (waitingForResponseArea) {
        waitingForResponseArea->SetActive(false);
    }
}

}  // namespace skyvane
