/*
 * Forwards the click to the loader, and does nothing when no loader is found.
 */
#include "core/shell/QuitAppButton.h"

#include "core/startup/GameLoaderManager.h"

namespace skyvane {

void QuitAppButton::QuitApp() {
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->QuitApp();
    }
}

}  // namespace skyvane
