#pragma once
// One day cell of the seven-day bonus calendar, driven by its scene: a cell is unclaimable,
// claimable today or claimed, plays its claim animation on request and shows the day's cash and
// gems. The claim screen uses only its day names: the backend names the days "Day 1" to
// "Day 7", and the screen counts them from 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class DailyBonusElement : public engine::Component {
public:
    enum class DailyBonusName {
        Day1 = 0,
        Day2 = 1,
        Day3 = 2,
        Day4 = 3,
        Day5 = 4,
        Day6 = 5,
        Day7 = 6
    };
    enum class ClaimState { Unclaimable = 0, Claimable = 1, Claimed = 2 };
    using TriggerAnimationEnd = engine::Event<>;

    // The number of DailyBonusName values.
    static constexpr int kDailyBonusNameCount = 7;

    // Set in the scene.
    DailyBonusName bonusName = DailyBonusName::Day1;
    engine::Ref<engine::Text> dayNameText;
    engine::Ref<engine::Text> cashAmountText;
    engine::Ref<engine::Text> coinsAmountText;
    engine::Ref<engine::Image> tickmarkImage;
    engine::Ref<engine::Image> cashImage;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::GameObject> gradientToday;
    engine::SpritePtr claimedSprite;
    engine::SpritePtr unclaimedSprite;
    engine::SpritePtr currentSprite;

    // Called once at the end of the next claim animation, then forgotten.
    TriggerAnimationEnd OnAnimationEnd;
    ClaimState bonusState = ClaimState::Unclaimable;

    void SetClaimed(ClaimState state);
    // Plays the claim animation; cb runs when it ends.
    void PlayAnimation(std::function<void()> cb);
    // The claim animation's end event.
    void AnimationEnd();
    // Hides the cash or the gems of a day that pays none of them.
    void SetWages(std::int32_t cash, std::int32_t coins);

    // "day 1" ... "day 7" in any letter case; an absent name or any other text gives Day1.
    static DailyBonusName StringToDailyBonusName(const std::optional<std::string>& name);
    // "Day 1" ... "Day 7"; a value outside the enumeration gives "Day 1".
    static std::string DailyBonusNameToString(DailyBonusName bonus);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::Image> m_bgImage;
    std::vector<engine::Subscription> m_animationEndCallbacks;
};

}  // namespace skyvane
