#include "screens/ui/general/KeyScreen.h"

#include "core/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace skyvane {

void KeyScreen::Start() {
    m_cam = engine::FindObjectOfType<CameraController>();
    m_screenCtrl = GetComponent<ScreenController>();
    if (m_screenCtrl) {
        m_backSubscription = m_screenCtrl->onBackButtonPressed.Subscribe([this] { OnBack(); });
    }
}

void KeyScreen::OnBack() {
    if (!m_cam || !caller.callingScreenController) {
        engine::Log::Warning("Mcam null or slideToThisScreenOnBack not assigned");
        return;
    }
    Btn_CloseScreen();
}

void KeyScreen::Btn_CloseScreen() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_MainClick();
    }
    caller.ReturnToCaller(m_cam.Get());
    ScreenOnTop::RemoveAndDestroy(m_cam.Get(), gameObject());
}

}  // namespace skyvane
