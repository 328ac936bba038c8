/*
 * Fills the inline sprite table, then gives AuxiliaryMethods its text and unit sources as lambdas
 * that capture nothing. They hold no manager pointer and no cached unit, so a changed unit shows
 * at the next conversion.
 */
#include "core/CoreSources.h"

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/render/InlineSprites.h"
#include "engine/resources/Resources.h"

namespace skyvane {

// A picture's place in this list is its sprite number, so reordering the list changes existing
// labels.
void InstallCoreSources() {
    // The labels' <sprite=N> pictures: 0 cash, 1 gems, 2 expected win.
    engine::InlineSprites::Set({engine::Resources::LoadSprite("UI/InlineCash"),
                                engine::Resources::LoadSprite("UI/InlineGems"),
                                engine::Resources::LoadSprite("UI/InlineExpectedWin")});
    AuxiliaryMethods::SetLocalizedValueSource(
        [](std::string_view key) { return LocalizationManager::GetLocalizedValue(key); });
    AuxiliaryMethods::SetTemperatureUnitsSource([]() -> std::optional<int> {
        SettingsManager* settings = SettingsManager::Instance();
        if (settings == nullptr) {
            return std::nullopt;
        }
        // Passes the stored integer, so Fahrenheit arrives as 2.
        return static_cast<int>(settings->Temperature());
    });
    AuxiliaryMethods::SetWindSpeedUnitsSource([]() -> std::optional<int> {
        // The static read below takes no instance, so this check alone yields the no-value case.
        if (SettingsManager::Instance() == nullptr) {
            return std::nullopt;
        }
        return static_cast<int>(SettingsManager::PreferenceWindSpeedUnits());
    });
}

}  // namespace skyvane
