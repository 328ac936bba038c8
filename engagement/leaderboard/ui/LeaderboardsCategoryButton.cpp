/*
 * Uses one flag to switch the highlight on or off and choose the caption colour; either widget may
 * be unset.
 */
#include "engagement/leaderboard/ui/LeaderboardsCategoryButton.h"

#include "engine/core/GameObject.h"

namespace skyvane {

void LeaderboardsCategoryButton::SetActive(bool flag) {
    if (imageHighlight) {
        imageHighlight->gameObject().SetActive(flag);
    }
    if (captionText) {
        captionText->SetColor(flag ? activeTextColor : inactiveTextColor);
    }
}

}  // namespace skyvane
