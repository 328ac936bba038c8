/*
 * Starts the overlay's removal when the animator leaves the fade-out state; the overlay script is
 * looked up on the animator's own object, and without one nothing happens.
 */
#include "engagement/quiz/ui/QuizOverlayFadeOutAnimBehaviour.h"

#include "engagement/quiz/ui/QuizOverlayScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace skyvane {

void QuizOverlayFadeOutAnimBehaviour::OnStateExit(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo& /*stateInfo*/,
                                                  int /*layerIndex*/) {
    if (auto* overlay = animator.gameObject().GetComponent<QuizOverlayScript>()) {
        overlay->DespawnQuiz();
    }
}

}  // namespace skyvane
