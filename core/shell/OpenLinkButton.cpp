/*
 * Hands the url to the system on a click; an empty one does nothing.
 */
#include "core/shell/OpenLinkButton.h"

#include "engine/device/Application.h"

namespace skyvane {

void OpenLinkButton::Btn_OpenLink() {
    if (!url.empty()) {
        engine::Application::OpenURL(url);
    }
}

}  // namespace skyvane
