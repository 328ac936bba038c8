#pragma once
// Sits on a vertical scroll view of a slider screen. It claims the drags that are mostly
// vertical (a first movement with |dx| no greater than |dy| + 5 pixels), and while a claimed drag
// lasts the slider screen starts no camera drag (it listens to OnBeginDragEvent and
// OnEndDragEvent). It plays the scroll sound while the content moves on the active screen and
// tells the screen's logic of the drags.
//
// NOTE: the event system's drag threshold has to stay below the slider screen's 20 pixels, so
// that a vertical drag is claimed before the screen could turn it into a camera drag.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace skyvane {

class CameraController;
class ScreenController;
class ScreenScriptBase;

class ScrollRectEventsTrigger : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    using BeginDrag = engine::Event<>;
    using EndDrag = engine::Event<>;

    // Raised when the trigger claims a drag, and when a claimed drag ends.
    BeginDrag OnBeginDragEvent;
    EndDrag OnEndDragEvent;
    // Set in the scene: the screen logic told of the drags, and the screen on which alone the
    // scroll sound plays.
    engine::Ref<ScreenScriptBase> screenToSendDragEvent;
    engine::Ref<ScreenController> screenToPlayScrollAudioIn;

    float LastPositionY() const { return m_lastPositionY; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void PlayScrollClipIfScreenIsActive();

protected:
    void Start() override;

private:
    float ContentY() const;

    float m_lastPositionY = 0.0f;
    bool m_isDragging = false;
    engine::Ref<CameraController> m_cam;
    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace skyvane
