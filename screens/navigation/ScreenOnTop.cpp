/*
 * Opens a screen over another one and later leads back, with the navigator making the moves. Open
 * creates the screen and jumps to it with a payload; Take unpacks such a payload into the caller
 * and its data, and ReturnToCaller reads both for the jump back. Without a caller set,
 * ReturnToCaller does nothing. RemoveAndDestroy is a separate step that does not itself return to
 * the caller.
 */
#include "screens/navigation/ScreenOnTop.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "screens/navigation/IsolatedScreenController.h"
#include "screens/navigation/ScreenWithData.h"

namespace skyvane {

void ScreenOnTop::Take(const std::any& data) {
    // The cast matches the exact stored type, so a pointer to a derived screen class is not
    // recognised; it has to be stored as ScreenController*.
    if (const auto* withData = std::any_cast<ScreenWithData>(&data)) {
        callingScreenController = withData->screen;
        dataToPass = withData->data;
    } else if (const auto* screen = std::any_cast<ScreenController*>(&data)) {
        callingScreenController = *screen;
    } else if (const auto* ref = std::any_cast<engine::Ref<ScreenController>>(&data)) {
        callingScreenController = *ref;
    }
}

void ScreenOnTop::ReturnToCaller(CameraController* cam) const {
    if (!callingScreenController || cam == nullptr) {
        return;
    }
    if (dataToPass.has_value()) {
        cam->TeleportToScreen(callingScreenController.Get(), dataToPass, false);
    } else {
        cam->TeleportToScreen(callingScreenController.Get());
    }
}

void ScreenOnTop::RemoveAndDestroy(CameraController* cam, engine::GameObject& screen) {
    if (cam != nullptr) {
        if (auto* isolated = screen.GetComponent<IsolatedScreenController>()) {
            // Unregistered before the destroy call, while the pointer still names a live screen.
            cam->RemoveIsolatedScreen(isolated);
        }
    }
    engine::Destroy(&screen);
}

engine::GameObject* ScreenOnTop::Open(const engine::Template& screenTemplate, CameraController* cam,
                                      std::any payload) {
    engine::GameObject* made = engine::Instantiate(screenTemplate);
    auto* screen = made != nullptr ? made->GetComponent<IsolatedScreenController>() : nullptr;
    if (screen != nullptr && cam != nullptr) {
        cam->AddIsolatedScreen(screen);
        cam->TeleportToScreen(screen, std::move(payload), false);
    }
    return made;
}

}  // namespace skyvane
