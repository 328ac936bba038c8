#pragma once
// The logic of a game screen that is not built yet: entering or leaving it does nothing, and its
// traits are what the scene sets. The scene's own button leads home from it, so the back key does
// nothing. A screen that gets its own logic takes this one's place in the scene builder and
// carries its traits in its own class.
#include <any>

#include "screens/navigation/NavbarScreen.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class PlaceholderScreen : public ScreenScriptBase {
public:
    // Set in the scene.
    NavbarScreen navbarSlot = NavbarScreen::None;
    Balances balances = Balances::Shown;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override {}
    void OnExit() override {}

    Balances BalancesOnScreen() const override { return balances; }
    NavbarScreen NavbarSlot() const override { return navbarSlot; }
    bool IsBackKeyBlocked() const override { return true; }
};

}  // namespace skyvane
