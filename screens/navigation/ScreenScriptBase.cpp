/*
 * Routes the back key of a screen to the navigator held by the ScreenController on the same
 * object. HandleBackKey decides whether to leave, and the virtual BackTarget and GoBack let a
 * screen change where it leads and how it gets there.
 */
#include "screens/navigation/ScreenScriptBase.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

CameraController* ScreenScriptBase::Navigator() const {
    auto* own = GetComponent<ScreenController>();
    return own != nullptr ? own->Navigator() : nullptr;
}

void ScreenScriptBase::HandleBackKey() {
    // Asked first, so a blocked screen stays silent even when its target is not assigned.
    if (IsBackKeyBlocked()) {
        return;
    }
    CameraController* cam = Navigator();
    ScreenController* target = BackTarget();
    if (cam == nullptr || target == nullptr) {
        engine::Log::Warning("Mcam null or slideToThisScreenOnBack not assigned");
        return;
    }
    GoBack(*cam, *target);
}

ScreenController* ScreenScriptBase::BackTarget() const {
    return slideToThisScreenOnBack.Get();
}

void ScreenScriptBase::GoBack(CameraController& cam, ScreenController& target) {
    cam.TeleportToScreen(&target);
}

}  // namespace skyvane
