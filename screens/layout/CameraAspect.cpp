/*
 * Sizes the canvas and the camera once, on waking, and skips whichever of them is absent.
 */
#include "screens/layout/CameraAspect.h"

#include "engine/core/GameObject.h"
#include "engine/world/Screen.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

void CameraAspect::Awake() {
    m_cam = GetComponent<engine::Camera>();
    // The casts come before the division; whole numbers would give 0 on a portrait screen.
    float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    screenSize = {aspect * 1920.0f, 1920.0f};
    if (weatherAppCanvas) {
        weatherAppCanvas->Setup(screenSize, 0, 0);
    }
    if (m_cam) {
        m_cam->orthographicSize = 960.0f;
    }
}

}  // namespace skyvane
