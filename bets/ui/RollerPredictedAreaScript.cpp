/*
 * Passes the drop-in, reset and fade-out signals to an animator on the same object; without one
 * they are dropped.
 */
#include "bets/ui/RollerPredictedAreaScript.h"
#include "engine/core/GameObject.h"

namespace skyvane {

void RollerPredictedAreaScript::Awake() {
    m_anim = GetComponent<engine::Animator>();
}

void RollerPredictedAreaScript::Start() {
    Reset();
}

void RollerPredictedAreaScript::OnEnable() {
    StartRoutine(DropInAfterDelay());
}

void RollerPredictedAreaScript::OnDisable() {
    Reset();
}

// The animator is checked after the wait, when the trigger is due.
engine::Routine RollerPredictedAreaScript::DropInAfterDelay() {
    co_await engine::WaitForSeconds{dropInStartDelaySeconds};
    if (m_anim) {
        m_anim->SetTrigger("DropIn");
    }
}

// An inactive or disabled animator is skipped and gets no trigger.
void RollerPredictedAreaScript::Reset() {
    if (m_anim && m_anim->isActiveAndEnabled()) {
        m_anim->SetTrigger("Reset");
    }
}

void RollerPredictedAreaScript::FadeOut() {
    if (m_anim) {
        m_anim->SetBool("FadeOutReady", true);
    }
}

}  // namespace skyvane
