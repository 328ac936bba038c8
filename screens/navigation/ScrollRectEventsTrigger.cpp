/*
 * Sorts the drags on a scroll view into claimed and unclaimed ones and reports them to the
 * screen's logic and to event subscribers. OnBeginDrag decides on the claim, which m_isDragging
 * holds until OnEndDrag; OnDrag compares the content's height with the last one seen to decide on
 * the scroll sound.
 */
#include "screens/navigation/ScrollRectEventsTrigger.h"

#include <cmath>

#include "core/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

namespace {

// How much more sideways than upright a first movement has to be to count as horizontal.
constexpr float kHorizontalMargin = 5.0f;

}  // namespace

void ScrollRectEventsTrigger::Start() {
    m_cam = engine::FindObjectOfType<CameraController>();
    scrollRect = GetComponent<engine::ScrollRect>();
}

float ScrollRectEventsTrigger::ContentY() const {
    if (scrollRect && scrollRect->content() != nullptr) {
        return scrollRect->content()->position().y;
    }
    // Without content the last height is returned, so OnDrag sees no movement and plays nothing.
    return m_lastPositionY;
}

void ScrollRectEventsTrigger::OnBeginDrag(engine::PointerEventData& eventData) {
    if (m_isDragging) {
        return;
    }
    // With a delta of (12, 6), 12 exceeds 6 + 5 and the drag is left unclaimed; with (10, 6) it is
    // claimed.
    if (std::fabs(eventData.delta.x) > std::fabs(eventData.delta.y) + kHorizontalMargin) {
        return;
    }
    m_isDragging = true;
    if (screenToSendDragEvent) {
        screenToSendDragEvent->OnBeginDragVerticallView(gameObject().name);
    }
    OnBeginDragEvent.Raise();
}

void ScrollRectEventsTrigger::OnDrag(engine::PointerEventData& /*eventData*/) {
    // Runs for unclaimed drags too, since m_isDragging is not asked here.
    float y = ContentY();
    if (y != m_lastPositionY) {
        PlayScrollClipIfScreenIsActive();
    }
    m_lastPositionY = y;
    if (screenToSendDragEvent) {
        screenToSendDragEvent->OnDragVerticallView(gameObject().name);
    }
}

void ScrollRectEventsTrigger::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    // An unclaimed drag raised no begin event, so it raises no end event either.
    if (!m_isDragging) {
        return;
    }
    m_isDragging = false;
    OnEndDragEvent.Raise();
}

void ScrollRectEventsTrigger::PlayScrollClipIfScreenIsActive() {
    if (!screenToPlayScrollAudioIn || !m_cam ||
        m_cam->GetActiveScreen() != screenToPlayScrollAudioIn.Get()) {
        return;
    }
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_wager();
    }
}

}  // namespace skyvane
