/*
 * Turns the end of the card's two animation states into events on the card. Each hook looks up the
 * BetClaimCard on the animator's own object and raises the matching event; without such a card it
 * does nothing.
 */
#include "results/ui/BetClaimCard.h"

#include "engine/core/GameObject.h"

namespace skyvane {

void ClaimBetCardAnimSlideIn::OnStateExit(engine::Animator& animator,
                                          const engine::AnimatorStateInfo& /*stateInfo*/,
                                          int /*layerIndex*/) {
    if (auto* card = animator.GetComponent<BetClaimCard>()) {
        card->OnCardSlideInComplete.Raise();
    }
}

void ClaimBetCardAnimSlideOff::OnStateExit(engine::Animator& animator,
                                           const engine::AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/) {
    if (auto* card = animator.GetComponent<BetClaimCard>()) {
        card->OnCardSlideOffComplete.Raise();
    }
}

}  // namespace skyvane
