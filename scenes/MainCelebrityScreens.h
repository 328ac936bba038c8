#pragma once
// The celebrity mode's screens of the game scene: the celebrity screen on the main floor, the
// celebrity bet screen with its stake slider and multiplier panel on a floor of its own, and the
// celebrity claim screen standing apart. Connect wires them to each other and to the screens
// and badges of the rest of the scene once those are built.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class CelebrityBetScreen;
class CelebrityClaimBetScreen;
class CelebrityScreen;
class OverlayCanvasScript;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

struct CelebrityScreens {
    skyvane::CelebrityScreen* celebrity = nullptr;
    skyvane::CelebrityBetScreen* bet = nullptr;
    skyvane::CelebrityClaimBetScreen* claim = nullptr;
};

// What the celebrity screens lead to and light, from the rest of the scene.
struct CelebrityLinks {
    skyvane::ScreenController* home = nullptr;
    skyvane::ScreenController* dailyBonus = nullptr;
    skyvane::ScreenController* claimBets = nullptr;
    skyvane::OverlayCanvasScript* overlay = nullptr;
    // The navbar's badges: main-mode results, celebrity results, announcements, quick mode.
    engine::GameObject* resultsBadge = nullptr;
    engine::GameObject* celebrityBadge = nullptr;
    engine::GameObject* announcementsBadge = nullptr;
    engine::GameObject* quickModeBadge = nullptr;
};

// "CelebrityScreen" and "CelebrityBetScreen" as slider screens at the given places (the claim
// screen still to come).
CelebrityScreens BuildCelebrityScreens(engine::Vector3 celebrityAt, engine::Vector3 betAt);
// The isolated screen "CelebrityClaimBetScreen".
skyvane::CelebrityClaimBetScreen& BuildCelebrityClaimBetScreen(engine::Vector3 position);
void ConnectCelebrityScreens(const CelebrityScreens& screens, const CelebrityLinks& links);

}  // namespace scenes::game
