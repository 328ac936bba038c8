#include "core/CoreSources.h"

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/SettingsManager.h"

namespace skyvane {

void InstallCoreSources() {
    AuxiliaryMethods::SetLocalizedValueSource(
        [](std::string_view key) { return LocalizationManager::GetLocalizedValue(key); });
    AuxiliaryMethods::SetTemperatureUnitsSource([]() -> std::optional<int> {
        SettingsManager* settings = SettingsManager::Instance();
        if (settings == nullptr) {
            return std::nullopt;
        }
        return static_cast<int>(settings->Temperature());
    });
    AuxiliaryMethods::SetWindSpeedUnitsSource([]() -> std::optional<int> {
        if (SettingsManager::Instance() == nullptr) {
            return std::nullopt;
        }
        return static_cast<int>(SettingsManager::PreferenceWindSpeedUnits());
    });
}

}  // namespace skyvane
