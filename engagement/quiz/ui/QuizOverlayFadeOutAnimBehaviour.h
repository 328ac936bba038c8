#pragma once
// Sits on the quiz overlay's fade-out state: once the fade has played and the state is left,
// the overlay removes itself.
#include "engine/animation/AnimatorController.h"

namespace skyvane {

class QuizOverlayFadeOutAnimBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

}  // namespace skyvane
