/*
 * Shows the sound setting by switching between two objects, and on a press writes the opposite
 * value to SettingsManager, then redraws from what the manager reports, so the look follows the
 * setting rather than the press.
 */
#include "screens/ui/general/SoundButtonScript.h"

namespace skyvane {

void SoundButtonScript::SetState(SettingsManager::SoundEnabled state) {
    isEnabled = state == SettingsManager::SoundEnabled::Enabled;
    if (enabledGO) {
        enabledGO->SetActive(isEnabled);
    }
    if (disabledGO) {
        disabledGO->SetActive(!isEnabled);
    }
}

void SoundButtonScript::Btn_ToggleState() {
    const bool wasEnabled = isEnabled;
    isEnabled = !isEnabled;
    SettingsManager* settings = SettingsManager::Instance();
    if (settings == nullptr) {
        return;
    }
    settings->SetSound(wasEnabled ? SettingsManager::SoundEnabled::Disabled
                                  : SettingsManager::SoundEnabled::Enabled);
    SetState(settings->Sound());
}

}  // namespace skyvane
