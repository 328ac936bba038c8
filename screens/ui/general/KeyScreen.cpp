/*
 * Sends the camera back to the caller before removing and destroying its own object, because that
 * object holds the caller.
 */
#include "screens/ui/general/KeyScreen.h"

#include "core/audio/AudioController.h"

namespace skyvane {

void KeyScreen::Btn_CloseScreen() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_MainClick();
    }
    CameraController* cam = Navigator();
    caller.ReturnToCaller(cam);
    ScreenOnTop::RemoveAndDestroy(cam, gameObject());
}

}  // namespace skyvane
