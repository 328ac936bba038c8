/*
 * Ties the back button of its own ScreenController to a teleport to the screen set in the scene.
 * Without a controller nothing is subscribed; without a camera or target a press only logs.
 */
#include "screens/ui/general/AboutScreen.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace skyvane {

void AboutScreen::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
    m_screenCtrl = GetComponent<ScreenController>();
    if (m_screenCtrl) {
        m_backSubscription = m_screenCtrl->onBackButtonPressed.Subscribe([this] { OnBack(); });
    }
}

void AboutScreen::OnBack() {
    if (!m_cam || !slideToThisScreenOnBack) {
        engine::Log::Warning("Mcam null or slideToThisScreenOnBack not assigned");
        return;
    }
    m_cam->TeleportToScreen(slideToThisScreenOnBack.Get());
}

}  // namespace skyvane
