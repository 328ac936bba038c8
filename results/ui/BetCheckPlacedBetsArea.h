#pragma once
// A compact list of the player's placed bets with a fixed number of slots: one card per bet and
// empty cards for the free slots, under a "YOUR BETS" count.
#include <optional>
#include <vector>

#include "bets/BetServer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace skyvane {

// A free slot of the list; its button does nothing.
class BetCheckEmptyBetElement : public engine::Component {
public:
    void BetButton_OnClick() {}
};

class BetCheckPlacedBetsArea : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::RectTransform> content;
    // Carries a BetCheckPlacedBetElement.
    engine::Template betElementTemplate;
    // Carries a BetCheckEmptyBetElement.
    engine::Template emptyBetElementTemplate;
    engine::Ref<engine::Text> placedBetsText;

    // Rebuilds the cards; no list counts as no bets.
    void Setup(const std::optional<std::vector<BetServerElement>>& bets);

    int MaxSlotsForBets() const { return m_maxSlotsForBets; }
    void SetMaxSlotsForBets(int slots) { m_maxSlotsForBets = slots; }

private:
    int m_maxSlotsForBets = 3;
};

}  // namespace skyvane
