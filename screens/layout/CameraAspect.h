#pragma once
// The camera of a scene without a navigator (the front scene): it sizes that scene's single
// screen canvas to the screen's aspect at 1920 units high and shows 960 units above and below.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/world/Camera.h"

namespace skyvane {

class ScreenController;

class CameraAspect : public engine::Component {
public:
    // Set in the scene; may be absent.
    engine::Ref<ScreenController> weatherAppCanvas;

    engine::Vector2 ScreenSize() const { return screenSize; }
    engine::Camera* CameraComponent() const { return m_cam.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> m_cam;
    engine::Vector2 screenSize;
};

}  // namespace skyvane
