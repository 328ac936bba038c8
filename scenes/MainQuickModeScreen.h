#pragma once
// The quick mode's screen of the game scene: the tabs of the bets and of the results, the card
// of the template on offer with its agree and disagree buttons, the round's countdown, the
// count of the round's bets and the refill, the lists of bet cards, and the claim of the
// results. Connect wires it to the rest of the scene once that is built.
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class QuickModeScreen;
class ScreenController;
}  // namespace skyvane

namespace scenes::game {

// What the quick-mode screen leads to and lights, from the rest of the scene.
struct QuickModeLinks {
    skyvane::ScreenController* home = nullptr;
    skyvane::ScreenController* dailyBonus = nullptr;
    // The navbar's badges: main-mode results, celebrity results, announcements.
    engine::GameObject* resultsBadge = nullptr;
    engine::GameObject* celebrityBadge = nullptr;
    engine::GameObject* announcementsBadge = nullptr;
};

// The slider screen "QuickModeScreen" at the given place.
skyvane::QuickModeScreen& BuildQuickModeScreen(engine::Vector3 position);
void ConnectQuickModeScreen(skyvane::QuickModeScreen& screen, const QuickModeLinks& links);

}  // namespace scenes::game
