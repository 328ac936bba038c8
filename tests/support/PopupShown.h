#pragma once
// What the player reads on the popup up now: its title, its message and the labels of its shown
// buttons (OK, Yes, No, in that order); nothing while no popup is up.
#include <string>
#include <vector>

#include "core/popup/PopupManager.h"
#include "core/popup/PopupScreen.h"
#include "engine/ui/Text.h"

namespace test {

inline std::vector<std::string> PopupShown() {
    skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
    if (popups == nullptr || !popups->IsPopupActive() || !popups->popupScreen) {
        return {};
    }
    skyvane::PopupScreen& screen = *popups->popupScreen;
    std::vector<std::string> shown = {screen.textTitle->text(), screen.textMessage->text()};
    for (const engine::Ref<engine::GameObject>& button :
         {screen.buttonOk, screen.buttonYes, screen.buttonNo}) {
        if (button && button->activeSelf() && skyvane::PopupButtonLabel(*button) != nullptr) {
            shown.push_back(skyvane::PopupButtonLabel(*button)->text());
        }
    }
    return shown;
}

}  // namespace test
