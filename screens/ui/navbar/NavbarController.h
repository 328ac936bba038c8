#pragma once
// The bottom bar of the game scene: one element per main area, shown only on the screens that
// name an area of their own, the current area's element widened.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/EventHandlers.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/NavbarScreen.h"
#include "screens/ui/navbar/NavbarElement.h"

namespace skyvane {

class NavbarController : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    using ActiveScreen = NavbarScreen;

    // Set in the scene.
    std::vector<engine::Ref<NavbarElement>> navbarElements;
    engine::Ref<engine::GameObject> navbarGradient;

    ActiveScreen ActiveScreenState() const { return activeScreenState; }
    // Redraws the bar.
    void SetActiveScreenState(ActiveScreen state);
    ActiveScreen GetCurrentScreen(CameraController* cam);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateUI();

    ActiveScreen activeScreenState = ActiveScreen::None;
    engine::Ref<CameraController> m_cam;
    engine::Ref<ScreenController> m_activeScreen;
    engine::Subscription m_screenChangeSubscription;
};

}  // namespace skyvane
