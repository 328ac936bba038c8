#pragma once
// The player's units and sound switch, kept in the key-value store under fixed keys. The
// manager lives in "Managers" (every copy of that scene brings a new one); when it wakes it takes
// over the back key, sets the frame rate and background running, and applies the stored values
// again, which leaves the three keys in the store from the first start on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace skyvane {

class SettingsManager : public engine::Component {
public:
    enum class TemperatureUnits { Unset = 0, Celsius = 1, Fahrenheit = 2 };
    enum class WindSpeedUnits { Unset = 0, MPS = 1, MPH = 2, KPH = 3, Bft = 4 };
    enum class SoundEnabled { Enabled = 0, Disabled = 1 };

    static constexpr const char* temperaturePrefsName = "settings_temperature_units";
    static constexpr const char* windspeedPrefsName = "settings_windspeed_units";
    static constexpr const char* soundenabledPrefsName = "settings_sound_enabled";
    static constexpr float soundFullVolume = 0.7f;
    // The highlight colour of the rich-text labels.
    static constexpr const char* colorYellow = "#ffcb06";

    // The addresses of the application's store pages and the product's web site; settings, so
    // a deployment can point them elsewhere.
    static std::string androidURL;
    static std::string iphonePlayerURL;
    static std::string svUnknownPlatformURL;

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static SettingsManager* Instance();

    // The stored units, read from the store on every call; the setters write without saving.
    static TemperatureUnits PreferenceTemperatureUnits();
    static void SetPreferenceTemperatureUnits(TemperatureUnits units);
    static WindSpeedUnits PreferenceWindSpeedUnits();
    static void SetPreferenceWindSpeedUnits(WindSpeedUnits units);

    TemperatureUnits Temperature() const { return m_temperature; }
    SoundEnabled Sound() const { return m_sound; }

    // Writes the unit and saves the store.
    void SetTemperatureUnits(TemperatureUnits units);
    // Writes the unit without saving.
    void SetWindSpeedUnits(WindSpeedUnits units);
    // Applies the volume (0.7 when enabled, else 0), writes the switch and saves the store.
    void SetSound(SoundEnabled state);

    // "°F" when the instance's unit is Fahrenheit, else "°C".
    static std::string GetTemperatureUnits();
    // The label of the stored wind unit; "km/h" for Unset and unknown values.
    static std::string GetWindSpeedUnits();
    bool AreSettingsSet() const;

protected:
    void Awake() override;

private:
    static engine::Ref<SettingsManager> m_instance;
    static TemperatureUnits m_preferenceTemperatureUnits;
    static WindSpeedUnits m_preferenceWindSpeedUnits;

    TemperatureUnits m_temperature = TemperatureUnits::Unset;
    SoundEnabled m_sound = SoundEnabled::Enabled;
};

}  // namespace skyvane
