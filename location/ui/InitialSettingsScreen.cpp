/*
 * Moves the player from one settings area to the next by showing and hiding scene objects, mostly
 * after a short delay run as a routine. The language is applied as soon as it is picked, while the
 * temperature unit only waits in a member. Both units are written to the preferences when a
 * wind-speed unit is chosen, so the temperature step has to come first: the save takes whatever
 * temperatureUnits holds then. temperatureIsActive links the steps to Update, which fades the
 * units image.
 */
#include "location/ui/InitialSettingsScreen.h"

#include <algorithm>

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/RestartScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"

namespace skyvane {

namespace {

// An object that is not set is skipped, so a step still handles the remaining ones.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void InitialSettingsScreen::Btn_SetLanguage(const std::string& setLanguage) {
    Show(backBtn, true);
    Show(temperatureArea, true);
    Show(windspeedArea, false);
    Show(languageArea, false);
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        localization->SetLanguage(setLanguage);
    }
}

void InitialSettingsScreen::Toggle_TemperatureCelsius(bool isOn) {
    ChooseTemperature("Temp celsius is: ", isOn, SettingsManager::TemperatureUnits::Celsius);
}

void InitialSettingsScreen::Toggle_TemperatureFahrenheit(bool isOn) {
    ChooseTemperature("Temp fahrenheit is: ", isOn, SettingsManager::TemperatureUnits::Fahrenheit);
}

// Serves both temperature toggles. A toggle that reports being switched off is logged but changes
// nothing; the one switched on stores its unit and starts the move to the next step.
void InitialSettingsScreen::ChooseTemperature(const char* logText, bool isOn,
                                              SettingsManager::TemperatureUnits units) {
    engine::Log::Info(logText + AuxiliaryMethods::BoolToString(isOn));
    if (!isOn) {
        return;
    }
    temperatureUnits = units;
    // Turns the fade round from the next Update on, while the areas themselves change only after
    // the delay.
    temperatureIsActive = false;
    StartRoutine(
        AfterDelay(defaultDelayForSettingsTransition, &InitialSettingsScreen::ShowWindspeedStep));
}

void InitialSettingsScreen::Toggle_WindspeedMPS(bool isOn) {
    ChooseWindspeed(isOn, SettingsManager::WindSpeedUnits::MPS);
}

void InitialSettingsScreen::Toggle_WindspeedMPH(bool isOn) {
    ChooseWindspeed(isOn, SettingsManager::WindSpeedUnits::MPH);
}

void InitialSettingsScreen::Toggle_WindspeedKPH(bool isOn) {
    ChooseWindspeed(isOn, SettingsManager::WindSpeedUnits::KPH);
}

void InitialSettingsScreen::Toggle_WindspeedBft(bool isOn) {
    ChooseWindspeed(isOn, SettingsManager::WindSpeedUnits::Bft);
}

void InitialSettingsScreen::ChooseWindspeed(bool isOn, SettingsManager::WindSpeedUnits units) {
    if (!isOn) {
        return;
    }
    windspeedUnits = units;
    // The units are stored as their enum numbers, so renumbering an enum would change the meaning
    // of settings already saved.
    engine::PlayerPrefs::SetInt(temperaturePrefsName, static_cast<int>(temperatureUnits));
    engine::PlayerPrefs::SetInt(windspeedPrefsName, static_cast<int>(windspeedUnits));
    // A sound choice made earlier is kept; the enabled default is written only where the key is
    // missing.
    if (!engine::PlayerPrefs::HasKey(soundenabledPrefsName)) {
        engine::PlayerPrefs::SetInt(soundenabledPrefsName,
                                    static_cast<int>(SettingsManager::SoundEnabled::Enabled));
    }
    engine::PlayerPrefs::Save();
    StartRoutine(ReloadAfterDelay());
}

void InitialSettingsScreen::GoToWinspeedArea(float delaySeconds) {
    StartRoutine(AfterDelay(delaySeconds, &InitialSettingsScreen::ShowWindspeedStep));
}

// The way back: the fade turns round at once and the area follows after the delay. The unit chosen
// before stays stored until a toggle replaces it.
void InitialSettingsScreen::GoToTemperatureArea(float delaySeconds) {
    temperatureIsActive = true;
    StartRoutine(AfterDelay(delaySeconds, &InitialSettingsScreen::ShowTemperatureStep));
}

void InitialSettingsScreen::ShowWindspeedStep() {
    Show(backBtn, true);
    Show(windspeedArea, true);
    Show(temperatureArea, false);
}

void InitialSettingsScreen::ShowTemperatureStep() {
    Show(backBtn, false);
    Show(temperatureArea, true);
    Show(windspeedArea, false);
}

// Taking the step as a member pointer lets one routine serve both directions.
engine::Routine InitialSettingsScreen::AfterDelay(float delaySeconds,
                                                  void (InitialSettingsScreen::*step)()) {
    co_await engine::WaitForSeconds{delaySeconds};
    (this->*step)();
}

engine::Routine InitialSettingsScreen::ReloadAfterDelay() {
    co_await engine::WaitForSeconds{defaultDelayForSettingsTransition};
    ReloadManagers();
}

void InitialSettingsScreen::ReloadManagers() {
    RestartScreen::DestroyPersistentObjects();
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
}

// Moves the transparency by one step a frame and clamps it to the range 0 to 1. With the default
// step of 0.005 a full fade takes about 200 frames; a fade reversed halfway goes on from the value
// it had reached.
void InitialSettingsScreen::Update() {
    if (temperatureIsActive) {
        transparency = std::max(0.0f, transparency - backgroundChangeSpeed);
    } else {
        transparency = std::min(1.0f, transparency + backgroundChangeSpeed);
    }
    if (imageUnits != nullptr) {
        imageUnits->SetColor(engine::Color(1.0f, 1.0f, 1.0f, transparency));
    }
}

}  // namespace skyvane
