/*
 * Keeps an error popup in front of the player until a quit is requested. Each round waits for a
 * popup manager, shows the popup and then sleeps until that very popup is gone.
 */
#include "core/startup/NetworkFailureQuit.h"

#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"

namespace skyvane {

engine::Routine QuitAfterNetworkFailure() {
    // After OK the quit is already requested and the loop ends; after a replacement it isn't, so
    // the popup is shown again.
    while (!engine::Application::isQuitRequested()) {
        co_await engine::WaitUntil{[] { return PopupManager::Instance() != nullptr; }};
        PopupManager* popups = PopupManager::Instance();
        popups->ShowPopupOk(LocalizationManager::GetLocalizedValue("title.oops"),
                            LocalizationManager::GetLocalizedValue("login.error.restart"),
                            LocalizationManager::GetLocalizedValue("ok", TextSizeChange::Uppercase),
                            [] { engine::Application::Quit(kNetworkFailureExitStatus); });
        // No active popup right after showing one means there is no OK to press, so waiting would
        // be pointless.
        if (!popups->IsPopupActive()) {
            engine::Application::Quit(kNetworkFailureExitStatus);
            co_return;
        }
        popups->IsError();
        // The reference turns null once its object is destroyed; holding this one keeps the wait
        // on our popup even if the manager's field moves on to another.
        engine::Ref<engine::GameObject> shown = popups->instanciatedPopup;
        // Gone when the player pressed OK, or when a later popup took its place.
        co_await engine::WaitUntil{[shown] { return !shown; }};
    }
}

}  // namespace skyvane
