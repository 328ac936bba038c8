#pragma once
// The about page: questions that unfold their answers; the back key returns to the screen set
// in the scene. The balances hide here.
#include <any>

#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class AboutScreen : public ScreenScriptBase {
public:
    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override {}
    void OnExit() override {}

    Balances BalancesOnScreen() const override { return Balances::Hidden; }
};

}  // namespace skyvane
