/*
 * Sets the highlights of the bet layout from one item identifier. Each change starts from the
 * plain look and then lights only the parts that belong to the item, so the result doesn't depend
 * on what was lit before.
 */
#include "bets/ui/PlaceBetGlows.h"

#include <string>

#include "bets/Items.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void PlaceBetGlows::SetOddsLook(const engine::SpritePtr& background, bool flashes) {
    for (const auto& image : oddsImages) {
        if (image) {
            image->SetSprite(background);
        }
    }
    for (const auto& flash : flashesForOdds) {
        SetShown(flash, flashes);
    }
}

// Restores the plain look: glows off, normal displays on, normal odds background. A new glow
// object has to join the first list, or it would stay lit when the item changes.
void PlaceBetGlows::DeactivateGlows() {
    for (const auto* glow : {&flashMiddle, &umbrelGlow, &thermoGlow, &windGlow, &flashyGoldCash,
                             &flashyGoldReward, &flashMain, &flashyGoldTime}) {
        SetShown(*glow, false);
    }
    for (const auto* plain : {&normalCash, &normalReward, &normalTime}) {
        SetShown(*plain, true);
    }
    SetOddsLook(normalOddsBackground, false);
}

void PlaceBetGlows::ActivateGlowsForItem(std::string_view itemId) {
    // Clearing first also means that an identifier matching no branch leaves the plain look.
    DeactivateGlows();
    const std::string id = engine::ToLower(itemId);
    // The items that change the time, the stake or the reward light the middle flash and turn
    // their display gold.
    const auto gold = [this](const engine::Ref<engine::GameObject>& flashy,
                             const engine::Ref<engine::GameObject>& normal) {
        // For the lifebelt this lights flashMiddle and flashyGoldCash and hides normalCash, so the
        // gold display replaces the plain one instead of covering it.
        SetShown(flashMiddle, true);
        SetShown(flashy, true);
        SetShown(normal, false);
    };
    if (id == ItemIds::PocketWatch) {
        gold(flashyGoldTime, normalTime);
    } else if (id == ItemIds::Lifebelt) {
        gold(flashyGoldCash, normalCash);
    } else if (id == ItemIds::LuckyStar) {
        gold(flashyGoldReward, normalReward);
        SetOddsLook(goldOddsBackground, true);
    } else if (id == ItemIds::Thermometer) {
        SetShown(thermoGlow, true);
    } else if (id == ItemIds::Umbrella) {
        SetShown(umbrelGlow, true);
    } else if (id == ItemIds::Windmill) {
        SetShown(windGlow, true);
    }
}

}  // namespace skyvane
