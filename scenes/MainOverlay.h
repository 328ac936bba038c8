#pragma once
// The game scene's overlay: a canvas that goes with the camera, over the screens and under the
// popups, with the balances, the bank button and the navbar.
#include <vector>

#include "engine/core/GameObject.h"

namespace skyvane {
class CameraController;
class NavbarController;
class OverlayCanvasScript;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

struct OverlayParts {
    skyvane::OverlayCanvasScript* overlay = nullptr;
    skyvane::NavbarController* navbar = nullptr;
};

// The navbar's elements slide to these screens, in the navbar's order: quick mode,
// leaderboards, home, celebrity, announcements.
OverlayParts BuildOverlay(engine::GameObject& camera, skyvane::CameraController& navigator,
                          const std::vector<skyvane::ScreenController*>& navbarScreens);

}  // namespace scenes::game
