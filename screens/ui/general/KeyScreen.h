#pragma once
// The key legend, opened from its template on top of a bet screen, which hands it the screen to
// return to (with its own data, or as a bare ScreenController).
#include <any>

#include "engine/events/Event.h"
#include "screens/navigation/ScreenOnTop.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class KeyScreen : public ScreenScriptBase {
public:
    ScreenOnTop caller;

    void PassAdditionalData(std::any data) override { caller.Take(data); }
    void OnEnter() override {}
    void OnExit() override {}
    void Btn_CloseScreen();

protected:
    void Start() override;

private:
    void OnBack();

    engine::Ref<CameraController> m_cam;
    engine::Ref<ScreenController> m_screenCtrl;
    engine::Subscription m_backSubscription;
};

}  // namespace skyvane
