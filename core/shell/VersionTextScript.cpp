/*
 * Joins the localized word and the version with a space once at Start; a later language change
 * shows only after another UpdateText call. An object without a Text is left alone.
 */
#include "core/shell/VersionTextScript.h"

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/ui/Text.h"

namespace skyvane {

void VersionTextScript::UpdateText() {
    if (auto* label = GetComponent<engine::Text>()) {
        label->SetText(LocalizationManager::GetLocalizedValue("version") + " " +
                       engine::Application::version());
    }
}

}  // namespace skyvane
