/*
 * Prepares a screen for the navigator and passes the back key on to the screen's script. Setup
 * looks up the camera objects and canvas components, sizes the rect and subscribes the script to
 * onBackButtonPressed. OnBackButton raises that event, so it has no effect until Setup has found a
 * script or something else has subscribed.
 */
#include "screens/navigation/ScreenController.h"

#include "engine/core/Engine.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "screens/layout/CameraAspect.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

void ScreenController::Setup(engine::Vector2 screenSize, int /*screenIndex*/,
                             int /*sliderScreensCount*/) {
    m_camController = engine::FindObjectOfType<CameraController>();
    m_camAspect = engine::FindObjectOfType<CameraAspect>();
    m_screenCanvas = GetComponent<engine::Canvas>();
    m_screenCanvasGroup = GetComponent<engine::CanvasGroup>();

    if (engine::RectTransform* rect = engine::FindRectTransform(gameObject())) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, screenSize.y);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, screenSize.x);
    }
    if (auto* fitter = GetComponent<engine::AspectRatioFitter>()) {
        // The navigator's camera comes first; CameraAspect is asked only when there is no
        // CameraController. Without a camera the fitter keeps its ratio.
        engine::Camera* camera = nullptr;
        if (m_camController) {
            camera = m_camController->CameraComponent();
        } else if (m_camAspect) {
            camera = m_camAspect->CameraComponent();
        }
        if (camera != nullptr) {
            fitter->SetAspectRatio(camera->aspect());
        }
    }
    // A screen set up again replaces its subscription, so each press is handled once.
    if (engine::Ref<ScreenScriptBase> logic = GetComponent<ScreenScriptBase>()) {
        // The handler holds a Ref and tests it, so a script destroyed in the meantime is skipped.
        m_screenBackSubscription = onBackButtonPressed.Subscribe([logic] {
            if (logic) {
                logic->HandleBackKey();
            }
        });
    }
}

void ScreenController::OnBackButton() {
    if (onBackButtonPressed.HasHandlers()) {
        onBackButtonPressed.Raise();
    }
}

}  // namespace skyvane
