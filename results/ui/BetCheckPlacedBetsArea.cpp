/*
 * Rebuilds the list of placed bets from scratch on each Setup(): it writes the count, removes the
 * old cards, adds one card per bet and fills up with empty ones.
 */
#include "results/ui/BetCheckPlacedBetsArea.h"

#include <string>

#include "engine/core/GameObject.h"
#include "results/ui/BetCheckPlacedBetElement.h"
#include "results/ui/BetNotificationElement.h"
#include "results/ui/Labels.h"

namespace skyvane {

void BetCheckPlacedBetsArea::Setup(const std::optional<std::vector<BetServerElement>>& bets) {
    const int count = bets ? static_cast<int>(bets->size()) : 0;
    // The count is written before the check for content, so it is updated even when there is
    // nowhere to put cards.
    SetTextIfSet(placedBetsText, "YOUR BETS: <b>" + std::to_string(count) + "/" +
                                     std::to_string(m_maxSlotsForBets) + "</b>");
    if (!content) {
        return;
    }
    engine::GameObject& holder = content->gameObject();
    for (const auto& child : holder.children()) {
        engine::Destroy(*child);
    }
    if (bets) {
        for (const BetServerElement& bet : *bets) {
            if (auto* card = engine::Instantiate<BetCheckPlacedBetElement>(
                    betElementTemplate, &holder, engine::WorldPosition::Reset)) {
                card->Setup(bet);
            }
        }
    }
    // Starts at the number of bets: 2 bets with 3 slots add one empty card, while 4 bets show
    // "4/3" and add none.
    for (int slot = count; slot < m_maxSlotsForBets; ++slot) {
        engine::Instantiate(emptyBetElementTemplate, &holder, engine::WorldPosition::Reset);
    }
}

}  // namespace skyvane
