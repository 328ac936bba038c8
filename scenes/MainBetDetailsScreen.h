#pragma once
// The bet details screen of the game scene, on the bet floor, with the card view of the bet's
// item in front of it.
#include "engine/math/Vector3.h"

namespace skyvane {
class CheckBetDetails;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

// The slider screen "BetDetailsScreen"; its back key slides to the given screen.
skyvane::CheckBetDetails& BuildBetDetailsScreen(engine::Vector3 position,
                                                skyvane::ScreenController& backScreen);

}  // namespace scenes::game
