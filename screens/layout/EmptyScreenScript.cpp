/*
 * Hands the background picture to CameraController's shared fitting function on waking.
 */
#include "screens/layout/EmptyScreenScript.h"

#include "screens/navigation/CameraController.h"

namespace skyvane {

void EmptyScreenScript::Awake() {
    CameraController::MatchImageWithScreen(backgroundImage.Get());
}

}  // namespace skyvane
