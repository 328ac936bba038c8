#pragma once
// The base of every screen's own logic, placed beside the screen's ScreenController. The
// navigator tells it when the screen becomes the active one (OnEnter) and when it is left
// (OnExit), and hands it the extra data of a move right after OnEnter. Each screen keeps what it
// wants of that data: nothing clears it when the screen is left.
//
// A screen also carries its own traits, which the balances, the navbar and the back key read
// rather than testing the screen's type: whether the balances show over it, its area of the
// navbar, and whether the back key does anything on it. Its navigator is the one that set up its
// ScreenController. The ScreenController subscribes the screen's back handling to its back-key
// event: by default the back key jumps to slideToThisScreenOnBack, or logs a warning when there
// is no navigator or no such screen.
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/navigation/NavbarScreen.h"

namespace skyvane {

class CameraController;
class ScreenController;

class ScreenScriptBase : public engine::Component {
public:
    enum class Balances { Shown, Hidden };

    // Set in the scene: where the back key leads.
    engine::Ref<ScreenController> slideToThisScreenOnBack;

    virtual void PassAdditionalData(std::any data) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    // A vertical scroll view of the screen, by its object's name, is dragged or begins a drag.
    virtual void OnDragVerticallView(std::string parameter) { (void)parameter; }
    virtual void OnBeginDragVerticallView(std::string parameter) { (void)parameter; }

    // --- Traits ----------------------------------------------------------------------------------
    // Whether the player's balances show over this screen.
    virtual Balances BalancesOnScreen() const { return Balances::Shown; }
    // The navbar's area of this screen.
    virtual NavbarScreen NavbarSlot() const { return NavbarScreen::None; }
    // Whether the back key does nothing on this screen now.
    virtual bool IsBackKeyBlocked() const { return false; }

    // --- The navigator and the back key ----------------------------------------------------------
    // The navigator that set up this screen's ScreenController; null before that.
    CameraController* Navigator() const;
    // The back key on this screen: unless it is blocked, GoBack to the BackTarget, or the
    // warning when the navigator or the target is missing.
    void HandleBackKey();

protected:
    // The screen the back key leads to.
    virtual ScreenController* BackTarget() const;
    // Leaves for the back target: a jump, by default.
    virtual void GoBack(CameraController& cam, ScreenController& target);
};

}  // namespace skyvane
