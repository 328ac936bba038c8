/*
 * Passes the image found on the same object to CameraController, which does the fitting.
 */
#include "screens/layout/MatchImageWithScreen.h"

#include "engine//ui/Image.h"
#include "engine/core/GameObject.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

void MatchImageWithScreen::Start() {
    CameraController::MatchImageWithScreen(GetComponent<engine::Image>());
}

}  // namespace skyvane
