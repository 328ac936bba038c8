/*
 * Prepare spawns the face that Setup chose (the lose face if Setup was not called), keeps the card
 * and its animator, and ends by calling Go, which starts the slide-in. SlideOff later fires the
 * opposite trigger. The card's own completion events are passed on through this object's two
 * events, so listeners never need the spawned card. Without a card or an animator, the steps that
 * need them are skipped.
 */
#include "results/ui/BetClaimCardScenario.h"

#include "results/ui/BetClaimCard.h"

namespace skyvane {

void BetClaimCardScenario::Prepare() {
    const engine::Template& face =
        m_cardToSpawn == CardToSpawn::Win ? winCardTemplate : loseCardTemplate;
    m_spawnedCard = engine::Instantiate(face, &gameObject(), engine::WorldPosition::Reset);
    m_anim = m_spawnedCard ? m_spawnedCard->GetComponent<engine::Animator>() : nullptr;
    if (m_spawnedCard) {
        if (auto* card = m_spawnedCard->GetComponent<BetClaimCard>()) {
            m_slideInSubscription =
                card->OnCardSlideInComplete.Subscribe([this] { OnCardSlideInComplete.Raise(); });
        }
    }
    Go();
}

void BetClaimCardScenario::Go() {
    // Prepare already calls Go, so a further call during the slide-in state must not set the
    // trigger again.
    if (!m_anim || m_anim->GetCurrentAnimatorStateInfo(0).IsName(slideCardIn)) {
        return;
    }
    CatchPointer(true);
    m_anim->SetTrigger(slideCardIn);
}

void BetClaimCardScenario::Stop() {
    CatchPointer(false);
}

void BetClaimCardScenario::Close() {
    if (m_spawnedCard) {
        engine::Destroy(*m_spawnedCard);
    }
}

void BetClaimCardScenario::Btn_skipCardAnimation() {
    if (!m_anim) {
        return;
    }
    // At 100 times the speed, the 0.15 second wait covers about 15 seconds of animation.
    m_anim->speed = kSkipSpeed;
    StartRoutine(BackToNormalSpeed());
}

engine::Routine BetClaimCardScenario::BackToNormalSpeed() {
    co_await engine::WaitForSeconds{kSkipSeconds};
    // Close may destroy the card during the wait, so the animator is tested again.
    if (m_anim) {
        m_anim->speed = 1.0f;
    }
}

void BetClaimCardScenario::SlideOff() {
    if (m_anim) {
        m_anim->SetTrigger(slideCardOff);
    }
    // The background lets go of the pointer as the card starts to leave, not when it has gone.
    CatchPointer(false);
    if (m_spawnedCard) {
        if (auto* card = m_spawnedCard->GetComponent<BetClaimCard>()) {
            m_slideOffSubscription =
                card->OnCardSlideOffComplete.Subscribe([this] { OnCardSlideOffComplete.Raise(); });
        }
    }
}

void BetClaimCardScenario::CatchPointer(bool catches) {
    if (claimBetCardBackground) {
        claimBetCardBackground->SetRaycastTarget(catches);
    }
}

}  // namespace skyvane
