#pragma once
// The claim card's scene: builds the win or the lose face over the claim screen, slides it in
// while a background behind it catches the pointer, lets a tap hurry the animation, and slides
// it off again. Its own two events tell when the card is in and when it is gone.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "screens/widgets/Scenario.h"

namespace skyvane {

class BetClaimCardScenario : public Scenario {
public:
    enum class CardToSpawn { Lose = 0, Win = 1 };
    using CardSlideInComplete = engine::Event<>;
    using CardSlideOffComplete = engine::Event<>;

    // How fast a tap plays the card's animation, and for how long.
    static constexpr float kSkipSpeed = 100.0f;
    static constexpr double kSkipSeconds = 0.15;

    // Set in the scene.
    engine::Template winCardTemplate;
    engine::Template loseCardTemplate;
    // Each the name of an animation trigger and of the state it leads to.
    std::string slideCardIn;
    std::string slideCardOff;
    engine::Ref<engine::Image> claimBetCardBackground;

    CardSlideInComplete OnCardSlideInComplete;
    CardSlideOffComplete OnCardSlideOffComplete;

    void Setup(CardToSpawn cardType) { m_cardToSpawn = cardType; }
    // Builds the face chosen by Setup and slides it in.
    void Prepare() override;
    void Go() override;
    void Stop() override;
    void Close() override;
    void Btn_skipCardAnimation();
    void SlideOff();

    engine::GameObject* SpawnedCard() const { return m_spawnedCard.Get(); }

private:
    engine::Routine BackToNormalSpeed();
    void CatchPointer(bool catches);

    CardToSpawn m_cardToSpawn = CardToSpawn::Lose;
    engine::Ref<engine::GameObject> m_spawnedCard;
    engine::Ref<engine::Animator> m_anim;
    engine::Subscription m_slideInSubscription;
    engine::Subscription m_slideOffSubscription;
};

}  // namespace skyvane
