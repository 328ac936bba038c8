#pragma once
// The claim screen of the game scene, with the result card in front of it.
#include "engine/math/Vector3.h"

namespace skyvane {
class CameraController;
class ClaimBetScreen;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

// The isolated screen "ClaimBetScreen": its weather view, its reward view, and the result card
// that comes over it when the player claims. It goes home when nothing is left to claim.
skyvane::ClaimBetScreen& BuildClaimBetScreen(engine::Vector3 position,
                                             skyvane::CameraController& navigator,
                                             skyvane::ScreenController& homeScreen);

}  // namespace scenes::game
