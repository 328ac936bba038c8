#pragma once
// The first-run settings screen: the language, then the temperature unit, then the wind-speed
// unit, each on its own area. The wind-speed choice saves both units and, half a second later,
// loads the manager scene again, which now goes on to the permission scene.
#include "core/settings/SettingsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class ToggleGroup;
}  // namespace engine

namespace skyvane {

class InitialSettingsScreen : public engine::Component {
public:
    static constexpr const char* temperaturePrefsName = "settings_temperature_units";
    static constexpr const char* windspeedPrefsName = "settings_windspeed_units";
    static constexpr const char* soundenabledPrefsName = "settings_sound_enabled";
    static constexpr float defaultDelayForSettingsTransition = 0.5f;

    // Set in the scene.
    engine::ToggleGroup* temperatureToggle = nullptr;
    engine::ToggleGroup* windspeedToggle = nullptr;
    engine::Image* imageUnits = nullptr;
    float backgroundChangeSpeed = 0.005f;
    engine::Ref<engine::GameObject> backBtn;
    engine::Ref<engine::GameObject> temperatureArea;
    engine::Ref<engine::GameObject> windspeedArea;
    engine::Ref<engine::GameObject> languageArea;

    SettingsManager::TemperatureUnits temperatureUnits = SettingsManager::TemperatureUnits::Unset;
    SettingsManager::WindSpeedUnits windspeedUnits = SettingsManager::WindSpeedUnits::Unset;
    bool temperatureIsActive = true;
    float transparency = 0.0f;

    void Btn_SetLanguage(const std::string& setLanguage);
    void Toggle_TemperatureCelsius(bool isOn);
    void Toggle_TemperatureFahrenheit(bool isOn);
    void Toggle_WindspeedMPS(bool isOn);
    void Toggle_WindspeedMPH(bool isOn);
    void Toggle_WindspeedKPH(bool isOn);
    void Toggle_WindspeedBft(bool isOn);
    void GoToWinspeedArea(float delaySeconds);
    void GoToTemperatureArea(float delaySeconds);

protected:
    void Update() override;

private:
    void ChooseTemperature(const char* logText, bool isOn, SettingsManager::TemperatureUnits units);
    void ChooseWindspeed(bool isOn, SettingsManager::WindSpeedUnits units);
    void ShowWindspeedStep();
    void ShowTemperatureStep();
    engine::Routine AfterDelay(float delaySeconds, void (InitialSettingsScreen::*step)());
    static void ReloadManagers();
    engine::Routine ReloadAfterDelay();
};

}  // namespace skyvane
