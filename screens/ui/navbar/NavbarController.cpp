/*
 * Keeps the bar in step with the active screen. Each screen change, and Start once, asks the
 * camera for the active screen and that screen's logic for its navbar slot. The slot becomes the
 * stored state, from which all elements and the gradient are redrawn. A missing camera, screen or
 * logic gives None, which hides the bar.
 */
#include "screens/ui/navbar/NavbarController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/PointerEventData.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

void NavbarController::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
    if (m_cam) {
        // The handler ignores the screen it is given and asks the camera again, so it shares one
        // path with Start.
        m_screenChangeSubscription = m_cam->OnScreenChange.Subscribe(
            [this](ScreenController*) { SetActiveScreenState(GetCurrentScreen(m_cam.Get())); });
    }
}

void NavbarController::Start() {
    // Draws the first state without waiting for a screen change.
    SetActiveScreenState(GetCurrentScreen(m_cam.Get()));
}

NavbarController::ActiveScreen NavbarController::GetCurrentScreen(CameraController* cam) {
    if (cam == nullptr) {
        return ActiveScreen::None;
    }
    m_activeScreen = cam->GetActiveScreen();
    if (!m_activeScreen) {
        return ActiveScreen::None;
    }
    auto* logic = m_activeScreen->GetComponent<ScreenScriptBase>();
    if (logic == nullptr) {
        return ActiveScreen::None;
    }
    return logic->NavbarSlot();
}

void NavbarController::SetActiveScreenState(ActiveScreen state) {
    activeScreenState = state;
    UpdateUI();
}

void NavbarController::UpdateUI() {
    if (navbarElements.empty()) {
        return;
    }
    for (const auto& element : navbarElements) {
        if (!element) {
            continue;
        }
        if (activeScreenState == ActiveScreen::None) {
            element->gameObject().SetActive(false);
        } else {
            element->gameObject().SetActive(true);
            // None was handled above, so an element whose screenName was left at None can never be
            // marked as current.
            element->SetActive(activeScreenState == element->screenName);
        }
    }
    if (navbarGradient) {
        navbarGradient->SetActive(activeScreenState != ActiveScreen::None);
    }
}

void NavbarController::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Log::Info("Navbar pointer down at (" + std::to_string(eventData.position.x) + ", " +
                      std::to_string(eventData.position.y) + ")");
}

void NavbarController::OnPointerUp(engine::PointerEventData& /*eventData*/) {}

}  // namespace skyvane
