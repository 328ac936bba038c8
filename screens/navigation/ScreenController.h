#pragma once
// The component of every screen canvas. It sizes its canvas to the screen the game is laid out
// for, carries the flags the navigator switches when the screen becomes active or is left, holds
// the navigator that set it up, and raises the back-key event of the active screen, to which it
// subscribes the back handling of its screen's logic (ScreenScriptBase).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace skyvane {

class CameraAspect;
class CameraController;

class ScreenController : public engine::Component {
public:
    using OnBackButtonPressed = engine::Event<>;

    engine::Canvas* ScreenCanvas() const { return m_screenCanvas.Get(); }
    // May be absent.
    engine::CanvasGroup* ScreenCanvasGroup() const { return m_screenCanvasGroup.Get(); }

    // The screen's back handlers, raised while it is the active screen.
    OnBackButtonPressed onBackButtonPressed;

    // Finds the navigator, takes the canvas and sizes it (height, then width) to screenSize,
    // with its aspect-ratio fitter set to the camera's aspect, and subscribes the screen logic's
    // back handling. The index and count have no effect.
    virtual void Setup(engine::Vector2 screenSize, int screenIndex, int sliderScreensCount);
    void OnBackButton();
    // The navigator found by Setup; null before it.
    CameraController* Navigator() const { return m_camController.Get(); }

protected:
    engine::Ref<CameraController> m_camController;
    engine::Ref<CameraAspect> m_camAspect;

private:
    engine::Ref<engine::Canvas> m_screenCanvas;
    engine::Ref<engine::CanvasGroup> m_screenCanvasGroup;
    engine::Subscription m_screenBackSubscription;
};

}  // namespace skyvane
