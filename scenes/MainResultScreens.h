#pragma once
// The bet check screen of the game scene, on the bet floor, with its rows of placed bets.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class BetCheckScreen;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

// The slider screen "BetCheckScreen"; the back key slides to the home screen. Its results
// button jumps to the screen the logic's claimBetsScreen names when pressed.
skyvane::BetCheckScreen& BuildBetCheckScreen(engine::Vector3 position,
                                             skyvane::ScreenController& homeScreen);

}  // namespace scenes::game
