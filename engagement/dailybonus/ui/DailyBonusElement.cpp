/*
 * Changes a calendar cell's look by state, runs its claim animation and converts between day names
 * and zero-based day values. PlayAnimation stores the caller's callback as a subscription and
 * fires the trigger; AnimationEnd, registered in Awake under that name, later raises the event and
 * lets those subscriptions go. The widgets are optional, and a missing one is skipped.
 */
#include "engagement/dailybonus/ui/DailyBonusElement.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

namespace {

template <typename Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) {
        widget->gameObject().SetActive(shown);
    }
}

}  // namespace

void DailyBonusElement::Awake() {
    m_anim = GetComponent<engine::Animator>();
    m_bgImage = GetComponent<engine::Image>();
    engine::AnimationEvents::Register(*this, "AnimationEnd", [this] { AnimationEnd(); });
}

void DailyBonusElement::SetClaimed(ClaimState state) {
    bonusState = state;
    switch (state) {
        case ClaimState::Unclaimable:
            if (m_anim) {
                m_anim->SetEnabled(false);
            }
            SetShown(tickmarkImage, false);
            SetShown(cashAmountText, true);
            SetShown(cashImage, true);
            if (m_bgImage) {
                m_bgImage->SetEnabled(true);
                m_bgImage->SetType(engine::Image::Type::Sliced);
                m_bgImage->SetSprite(unclaimedSprite);
            }
            break;
        case ClaimState::Claimable:
            if (m_anim) {
                m_anim->SetTrigger("Claimable");
            }
            if (dayNameText) {
                dayNameText->SetText(LocalizationManager::GetLocalizedValue("day.today"));
            }
            if (gradientToday) {
                gradientToday->SetActive(true);
            }
            break;
        case ClaimState::Claimed:
            if (m_anim) {
                m_anim->SetTrigger("Claimed");
            }
            if (dayNameText) {
                dayNameText->SetText(LocalizationManager::GetLocalizedValue("claimed"));
            }
            break;
    }
}

void DailyBonusElement::PlayAnimation(std::function<void()> cb) {
    engine::Log::Info("Animation of claiming is triggered");
    if (cb) {
        // The subscription is kept in the member list because dropping it here would end it before
        // the animation does. Two calls before the end leave two callbacks, and both run.
        m_animationEndCallbacks.push_back(OnAnimationEnd.Subscribe(std::move(cb)));
    }
    if (m_anim) {
        // SetClaimed switches the animator off for an unclaimable cell, so it is switched on
        // before the trigger is set.
        m_anim->SetEnabled(true);
        m_anim->SetTrigger("Claim");
    }
}

void DailyBonusElement::AnimationEnd() {
    engine::Log::Info("Animation ended");
    // Each callback runs once: they end with this call, and one that a callback adds waits for
    // the next animation.
    std::vector<engine::Subscription> callbacks = std::move(m_animationEndCallbacks);
    m_animationEndCallbacks.clear();
    // The local list holds the subscriptions through this call and releases them on return.
    OnAnimationEnd.Raise();
}

// Only hides, and never shows a widget again. SetClaimed(Unclaimable) shows the cash widgets, so
// for a day without cash this call has to come after it.
void DailyBonusElement::SetWages(std::int32_t cash, std::int32_t coins) {
    if (cash <= 0) {
        SetShown(cashAmountText, false);
        SetShown(cashImage, false);
    }
    if (coins <= 0) {
        SetShown(coinsAmountText, false);
        SetShown(coinImage, false);
    }
    if (cashAmountText) {
        cashAmountText->SetText(std::to_string(cash));
    }
    if (coinsAmountText) {
        coinsAmountText->SetText(std::to_string(coins));
    }
}

DailyBonusElement::DailyBonusName DailyBonusElement::StringToDailyBonusName(
    const std::optional<std::string>& name) {
    if (!name) {
        return DailyBonusName::Day1;
    }
    const std::string lower = engine::ToLower(*name);
    for (int day = 0; day < kDailyBonusNameCount; ++day) {
        // "Day 3" becomes "day 3" and matches when day is 2, which is Day3. The whole text must
        // match, so "day 03" falls through to Day1.
        if (lower == "day " + std::to_string(day + 1)) {
            return static_cast<DailyBonusName>(day);
        }
    }
    return DailyBonusName::Day1;
}

std::string DailyBonusElement::DailyBonusNameToString(DailyBonusName bonus) {
    const int day = static_cast<int>(bonus);
    // A cast can put any number into the enumeration, hence the check; Day7 has the value 6 and
    // gives "Day 7".
    if (day < 0 || day >= kDailyBonusNameCount) {
        return "Day 1";
    }
    return "Day " + std::to_string(day + 1);
}

}  // namespace skyvane
