#pragma once
// The about page: questions that unfold their answers; the back key returns to the screen set
// in the scene.
#include <any>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class AboutScreen : public ScreenScriptBase {
public:
    // Set in the scene.
    engine::Ref<ScreenController> slideToThisScreenOnBack;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override {}
    void OnExit() override {}

protected:
    void Awake() override;

private:
    void OnBack();

    engine::Ref<ScreenController> m_screenCtrl;
    engine::Ref<CameraController> m_cam;
    engine::Subscription m_backSubscription;
};

}  // namespace skyvane
