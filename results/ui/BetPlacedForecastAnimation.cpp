/*
 * Awake finds the animator and the text and notes the starting position; Play relies on these and
 * does nothing if either component is missing. The delay runs in a routine, and OnDisable undoes
 * what a run has changed.
 */
#include "results/ui/BetPlacedForecastAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/world/Transform.h"

namespace skyvane {

void BetPlacedForecastAnimation::Awake() {
    m_transform = &engine::GetRectTransform(gameObject());
    m_initialPos = m_transform->localPosition();
    m_anim = GetComponent<engine::Animator>();
    m_text = gameObject().GetComponentInChildren<engine::Text>(true);
}

void BetPlacedForecastAnimation::Play(float delay) {
    if (!m_anim || !m_text) {
        return;
    }
    StartRoutine(PlayAfter(delay));
}

engine::Routine BetPlacedForecastAnimation::PlayAfter(float delay) {
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds{delay};
    }
    // Both were tested in Play, but they may have been destroyed during the delay.
    if (m_text && m_anim) {
        // The text is shown before the trigger is set, so that the animation has something visible
        // to play on.
        m_text->gameObject().SetActive(true);
        m_anim->SetTrigger("Play");
    }
}

void BetPlacedForecastAnimation::OnDisable() {
    if (m_transform) {
        m_transform->SetLocalPosition(m_initialPos);
    }
    if (m_text) {
        m_text->gameObject().SetActive(false);
    }
}

}  // namespace skyvane
