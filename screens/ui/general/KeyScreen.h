#pragma once
// The key legend, opened from its template on top of a bet screen, which hands it the screen to
// return to (with its own data, or as a bare ScreenController). The back key closes it as its
// close button does; the balances hide here.
#include <any>

#include "screens/navigation/ScreenOnTop.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class KeyScreen : public ScreenScriptBase {
public:
    ScreenOnTop caller;

    void PassAdditionalData(std::any data) override { caller.Take(data); }
    void OnEnter() override {}
    void OnExit() override {}
    void Btn_CloseScreen();

    Balances BalancesOnScreen() const override { return Balances::Hidden; }

protected:
    ScreenController* BackTarget() const override { return caller.callingScreenController.Get(); }
    void GoBack(CameraController& /*cam*/, ScreenController& /*target*/) override {
        Btn_CloseScreen();
    }
};

}  // namespace skyvane
