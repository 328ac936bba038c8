#pragma once
// The economy's screens of the game scene "Main": the shop with its two tabs of bundles, the
// wager-limit upgrade, and the bank, the shop's panel that the overlay canvas opens over any
// screen. The shop and the bank share one cell template and one grid layout.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class OverlayBankScript;
class OverlayCanvasScript;
class ScreenController;
class ShopScreen;
class UpgradeWagerLimitScreen;
}  // namespace skyvane

namespace scenes::game {

struct ShopScreens {
    skyvane::ShopScreen* shop = nullptr;
    skyvane::UpgradeWagerLimitScreen* upgradeWagerLimit = nullptr;
};

// "ShopScreen" and "UpgradeWagerLimitScreen" at their places. The shop's back key leads home;
// the upgrade's back key and its offer of the shop lead to the shop, whose button opens the
// upgrade. The scene sets the shop's dailyBonusScreen.
ShopScreens BuildShopScreens(engine::Vector3 shopPosition, engine::Vector3 upgradePosition,
                             skyvane::ScreenController& homeScreen);
// The bank's panel, hidden. Built before the screens, so that a script's tap on a name the shop
// shares with it finds the bank's control while the bank is open.
skyvane::OverlayBankScript& BuildBankOverlay();
// Hands the bank to the overlay canvas, whose bank toggle the panel's close button calls.
void ConnectBank(skyvane::OverlayBankScript& bank, skyvane::OverlayCanvasScript& overlay);
// The home screen's way into the shop.
void ShopButton(engine::GameObject& homeContent, skyvane::ScreenController& shop);

}  // namespace scenes::game
