/*
 * Turns pointer movement on a slider screen into drag and slide requests to the navigator, which
 * moves the camera. Update records where the pointer went down, then measures the sideways
 * distance from that point while it is held, and reports the release. The scroll view triggers
 * hooked up in Awake switch canDragSliders, which gates all of this.
 */
#include "screens/navigation/VerticalSliderScreenController.h"

#include <cmath>

#include "core/popup/PopupManager.h"
#include "engine/input/Input.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScrollRectEventsTrigger.h"

namespace skyvane {

void VerticalSliderScreenController::Awake() {
    for (const auto& trigger : scrollRect) {
        if (!trigger) {
            continue;
        }
        // The subscriptions are kept in a member because the handlers capture this and have to
        // stay connected after Awake returns.
        m_scrollSubscriptions.push_back(
            trigger->OnBeginDragEvent.Subscribe([this] { canDragSliders = false; }));
        m_scrollSubscriptions.push_back(
            trigger->OnEndDragEvent.Subscribe([this] { canDragSliders = true; }));
    }
}

void VerticalSliderScreenController::Setup(engine::Vector2 screenSize, int screenIndex,
                                           int sliderScreensCount) {
    ScreenController::Setup(screenSize, screenIndex, sliderScreensCount);
}

void VerticalSliderScreenController::SlideToTheLeft() {
    if (canGoLeft && m_camController) {
        m_camController->SlideCameraLeft();
    }
}

void VerticalSliderScreenController::SlideToTheRight() {
    if (canGoRight && m_camController) {
        m_camController->SlideCameraRight();
    }
}

void VerticalSliderScreenController::Update() {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr || popups->IsPopupActive() || stopSliding || !canDragSliders) {
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        m_lastPointerDownPosition = engine::Input::mousePosition();
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // Every release seen here is reported, even when no camera drag was started.
        if (m_camController) {
            m_camController->StopDrag(this, true);
        }
        return;
    }
    if (!engine::Input::GetMouseButton(0) || !m_camController) {
        return;
    }
    // Moving the pointer right (dx above 0) pulls in the left neighbour, so it needs canGoLeft.
    // From a press at x 300, a pointer at 315 does nothing yet and one at 330 starts the drag. In
    // a blocked direction the drag is stopped at once, without waiting for the threshold.
    float dx = engine::Input::mousePosition().x - m_lastPointerDownPosition.x;
    if ((dx > 0 && !canGoLeft) || (dx < 0 && !canGoRight)) {
        m_camController->StopDrag(this, false);
    } else if (std::fabs(dx) > m_horizontalDragThreshold) {
        // Repeated on each frame the pointer is held beyond the threshold, not just on the first.
        m_camController->StartDrag(this);
        // The screen's controls take no input while the camera is dragged over it.
        if (engine::CanvasGroup* group = ScreenCanvasGroup()) {
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
    }
}

}  // namespace skyvane
