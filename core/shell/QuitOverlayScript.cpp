/*
 * Passes the click on to GameLoaderManager, whose QuitApp ends the application; without a loader
 * nothing happens.
 */
#include "core/shell/QuitOverlayScript.h"

#include "core/startup/GameLoaderManager.h"

namespace skyvane {

void QuitOverlayScript::Btn_Quit_OnClick() {
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->QuitApp();
    }
}

}  // namespace skyvane
