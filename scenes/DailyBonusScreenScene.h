#pragma once
// The daily-bonus screen of the game scene "Main": the title, the day column, the cash and gem
// rollers in their wells under a yellow payline, the reward panel and the exit button, which
// both wait hidden for the reveal.
#include "engine/math/Vector3.h"

namespace skyvane {
class DailyLoginBonusScreen;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

// Builds the isolated screen "DailyLoginBonusScreen" at the position; its exits go to
// homeScreen. The caller adds it to the navigator.
skyvane::DailyLoginBonusScreen& BuildDailyBonusScreen(engine::Vector3 position,
                                                      skyvane::ScreenController& homeScreen);

}  // namespace scenes::game
