#pragma once
// The highlights of the bet layout that show which part of a bet its item improves: the time
// for the pocket watch, the stake for the lifebelt, the reward and the odds for the lucky star,
// and a glow on the picker of the thermometer, the umbrella and the windmill. The place-bet
// screen shows them for the chosen item, the bet-details screen for a placed bet's item.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"

namespace skyvane {

class PlaceBetGlows : public engine::Component {
public:
    // Set in the scene; each may be unset.
    engine::Ref<engine::GameObject> flashMiddle;
    engine::Ref<engine::GameObject> flashMain;
    engine::Ref<engine::GameObject> umbrelGlow;
    engine::Ref<engine::GameObject> thermoGlow;
    engine::Ref<engine::GameObject> windGlow;
    engine::Ref<engine::GameObject> normalCash;
    engine::Ref<engine::GameObject> flashyGoldCash;
    engine::Ref<engine::GameObject> normalReward;
    engine::Ref<engine::GameObject> flashyGoldReward;
    engine::Ref<engine::GameObject> normalTime;
    engine::Ref<engine::GameObject> flashyGoldTime;
    std::vector<engine::Ref<engine::Image>> oddsImages;
    std::vector<engine::Ref<engine::GameObject>> flashesForOdds;
    engine::SpritePtr normalOddsBackground;
    engine::SpritePtr goldOddsBackground;

    // The item's identifier in any letter case.
    void ActivateGlowsForItem(std::string_view itemId);
    void DeactivateGlows();

private:
    void SetOddsLook(const engine::SpritePtr& background, bool flashes);
};

}  // namespace skyvane
