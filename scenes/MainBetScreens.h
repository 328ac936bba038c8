#pragma once
// The first two screens of the game scene's bet floor: the time slots, which the home screen's
// play button slides to, and the place-bet screen with its three pickers, the stake slider, the
// odds, the item button and its card deck, the bet button and the extra-slot popup.
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class ChooseBetTimeScreen;
class PlaceBetItemChooseScenario;
class PlaceBetScreen;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

struct BetScreens {
    skyvane::ChooseBetTimeScreen* timeSlots = nullptr;
    skyvane::PlaceBetScreen* placeBet = nullptr;
    // Its bank button needs the scene's overlay (overlayCanvasScript).
    skyvane::PlaceBetItemChooseScenario* deck = nullptr;
};

// "BetTimeSlotScreen" and "PlaceBetScreen" at their places; the back keys lead home and to the
// time slots. The scene sets the place-bet screen's screenAfterPlacingBet.
BetScreens BuildBetScreens(engine::Vector3 timeSlotsPosition, engine::Vector3 placeBetPosition,
                           skyvane::ScreenController& homeScreen,
                           engine::Template keyScreenTemplate);
// The button that shows at the highest stake leads to the wager-limit upgrade.
void LeadWagerLimitUpgradeTo(const BetScreens& screens, skyvane::ScreenController& upgradeScreen);

}  // namespace scenes::game
