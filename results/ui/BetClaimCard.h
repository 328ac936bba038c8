#pragma once
// The claim card that slides in over the claim screen with a win or a lose face, and the hooks
// on its animation states: leaving the slide-in state means the card is in, leaving the
// slide-off state that it is gone.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace skyvane {

class BetClaimCard : public engine::Component {
public:
    using CardSlideInComplete = engine::Event<>;
    using CardSlideOffComplete = engine::Event<>;

    CardSlideInComplete OnCardSlideInComplete;
    CardSlideOffComplete OnCardSlideOffComplete;
};

class ClaimBetCardAnimSlideIn : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

class ClaimBetCardAnimSlideOff : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

}  // namespace skyvane
