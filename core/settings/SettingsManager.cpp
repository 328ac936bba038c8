/*
 * Loads the player's units and sound switch from PlayerPrefs, applies them and writes changes
 * back. Awake pushes each stored value through its setter, so loading and changing share one path.
 * Temperature and sound are also held by the instance, while the wind unit is read from the store
 * whenever it is needed.
 */
#include "core/settings/SettingsManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/storage/PlayerPrefs.h"

namespace skyvane {

using engine::PlayerPrefs;

std::string SettingsManager::androidURL =
    "https://play.google.com/store/apps/details?id=com.skyvane.game";
std::string SettingsManager::iphonePlayerURL = "https://apps.apple.com/app/skyvane/id0000000000";
std::string SettingsManager::svUnknownPlatformURL = "https://skyvane.example.com";

engine::Ref<SettingsManager> SettingsManager::m_instance;
SettingsManager::TemperatureUnits SettingsManager::m_preferenceTemperatureUnits =
    SettingsManager::TemperatureUnits::Unset;
SettingsManager::WindSpeedUnits SettingsManager::m_preferenceWindSpeedUnits =
    SettingsManager::WindSpeedUnits::Unset;

SettingsManager* SettingsManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<SettingsManager>();
    }
    return m_instance.Get();
}

SettingsManager::TemperatureUnits SettingsManager::PreferenceTemperatureUnits() {
    // A missing key reads as 0, which is Unset. The cast checks no range, so a stored 9 comes back
    // as a value without an enumerator.
    m_preferenceTemperatureUnits =
        static_cast<TemperatureUnits>(PlayerPrefs::GetInt(temperaturePrefsName, 0));
    return m_preferenceTemperatureUnits;
}

void SettingsManager::SetPreferenceTemperatureUnits(TemperatureUnits units) {
    // Updates the static copy and the store only; a living manager's own unit, which
    // GetTemperatureUnits reads, changes through SetTemperatureUnits.
    m_preferenceTemperatureUnits = units;
    PlayerPrefs::SetInt(temperaturePrefsName, static_cast<int>(units));
}

SettingsManager::WindSpeedUnits SettingsManager::PreferenceWindSpeedUnits() {
    m_preferenceWindSpeedUnits =
        static_cast<WindSpeedUnits>(PlayerPrefs::GetInt(windspeedPrefsName, 0));
    return m_preferenceWindSpeedUnits;
}

void SettingsManager::SetPreferenceWindSpeedUnits(WindSpeedUnits units) {
    m_preferenceWindSpeedUnits = units;
    PlayerPrefs::SetInt(windspeedPrefsName, static_cast<int>(units));
}

void SettingsManager::SetTemperatureUnits(TemperatureUnits units) {
    m_temperature = units;
    PlayerPrefs::SetInt(temperaturePrefsName, static_cast<int>(units));
    PlayerPrefs::Save();
}

void SettingsManager::SetWindSpeedUnits(WindSpeedUnits units) {
    // The instance holds no wind unit of its own, so the static setter does the whole job.
    SetPreferenceWindSpeedUnits(units);
}

void SettingsManager::SetSound(SoundEnabled state) {
    m_sound = state;
    engine::Audio::SetVolume(state == SoundEnabled::Enabled ? soundFullVolume : 0.0f);
    PlayerPrefs::SetInt(soundenabledPrefsName, static_cast<int>(state));
    PlayerPrefs::Save();
}

std::string SettingsManager::GetTemperatureUnits() {
    SettingsManager* settings = Instance();
    // Without a manager, or while its unit is Unset, the label falls back to Celsius.
    if (settings != nullptr && settings->Temperature() == TemperatureUnits::Fahrenheit) {
        return "°F";
    }
    return "°C";
}

std::string SettingsManager::GetWindSpeedUnits() {
    // KPH has no case of its own: 3 reaches the default, as 0 does.
    switch (PreferenceWindSpeedUnits()) {
        case WindSpeedUnits::MPS:
            return "m/s";
        case WindSpeedUnits::MPH:
            return "mph";
        case WindSpeedUnits::Bft:
            return "Bft";
        default:
            return "km/h";
    }
}

bool SettingsManager::AreSettingsSet() const {
    // Temperature comes from this instance, wind from the store. Celsius (1) with wind still 0
    // gives false.
    return m_temperature != TemperatureUnits::Unset &&
           PreferenceWindSpeedUnits() != WindSpeedUnits::Unset;
}

void SettingsManager::Awake() {
    // The screens handle the back key themselves.
    engine::Application::SetBackKeyQuits(false);
    // Pictures that turn a fixed step per frame change speed with this number.
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetRunInBackground(true);
    SetTemperatureUnits(
        static_cast<TemperatureUnits>(PlayerPrefs::GetInt(temperaturePrefsName, 0)));
    SetWindSpeedUnits(static_cast<WindSpeedUnits>(PlayerPrefs::GetInt(windspeedPrefsName, 0)));
    // Sound goes last because its save also covers the wind unit written just before. A missing
    // key reads as 0, Enabled, so a first start has sound.
    SetSound(static_cast<SoundEnabled>(PlayerPrefs::GetInt(soundenabledPrefsName, 0)));
}

}  // namespace skyvane
