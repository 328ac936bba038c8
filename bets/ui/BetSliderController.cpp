/*
 * Turns the slider's position into a stake and a possible win and writes both, with the odds, to
 * the labels. SliderValueReset sets the range from the player's profile; the buttons and the
 * rounding setter then go through SetSliderValue, which hands the slider's resulting value to
 * UpdateBetValues. That method stores wagerValue and winValue for the label writers. A reward
 * multiplier rewrites the labels without recomputing the win.
 */
#include "bets/ui/BetSliderController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

const UserProfileDataObject* Profile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr ? profiles->CurrentUserProfile().get() : nullptr;
}

std::string CashText(std::int64_t amount) {
    return "<sprite=0>" + ::AuxiliaryMethods::CashFormat(std::to_string(amount), ",");
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

}  // namespace

// Collapses the range to the single value minimalBetValue, which stands until SliderValueReset
// computes the real maximum.
void BetSliderController::Awake() {
    m_slider = GetComponent<engine::Slider>();
    if (m_slider) {
        const auto minimum = static_cast<float>(minimalBetValue);
        m_slider->SetMaxValue(minimum);
        m_slider->SetValue(minimum);
        m_slider->SetMinValue(minimum);
    }
}

std::int64_t BetSliderController::WinFor(float odds, float stake) {
    const float product = odds * stake;
    // With the default rounding mode, odds of 1.25 on a stake of 10 give 12.5 and so 12, while
    // odds of 1.75 give 17.5 and so 18.
    return ::AuxiliaryMethods::ToInt64Saturated(std::nearbyint(product));
}

std::int64_t BetSliderController::BetMaxValue() const {
    // Without a profile there is no cash to stake.
    const UserProfileDataObject* profile = Profile();
    const std::int64_t cash = profile != nullptr ? profile->Cash : 0;
    if (cash < maximalBetValue) {
        // Integer division drops the remainder before multiplying: 437 in cash with a step of 10
        // gives 43 * 10 = 430. The step must not be zero.
        return cash / sliderValueStep * sliderValueStep;
    }
    return maximalBetValue;
}

void BetSliderController::SliderValueReset() {
    if (!m_slider) {
        return;
    }
    // A wager limit without its current level keeps the last maximum.
    const UserProfileDataObject* profile = Profile();
    if (profile != nullptr && profile->WagerLimit() && profile->WagerLimit()->CurrentLevel) {
        // MaxWager is clamped since maximalBetValue holds only 32 bits. This must precede
        // BetMaxValue, which reads the new limit.
        maximalBetValue = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(profile->WagerLimit()->CurrentLevel->MaxWager, 0,
                                     std::numeric_limits<std::int32_t>::max()));
    }
    const std::int64_t maximum = BetMaxValue();
    m_slider->SetValue(static_cast<float>(minimalBetValue));
    m_slider->SetMinValue(static_cast<float>(minimalBetValue));
    m_slider->SetMaxValue(static_cast<float>(maximum));
    engine::Log::Info("Slider max value is: " + std::to_string(maximum));
    ValueChanged(m_slider->value());
    // Shows a stake and win of 0 although the slider was set to the minimum; the next SetOdds or
    // SetSliderValue takes up its position.
    UpdateBetValues(0.0f);
}

void BetSliderController::UpdateBetValues(float sliderValue) {
    // The stake is cut to a whole number but the win uses the uncut value: 55.7 at odds of 2
    // stores 55 and 111.
    wagerValue = static_cast<std::int64_t>(sliderValue);
    winValue = WinFor(oddsValue, sliderValue);
    WriteStakeAndWin();
    // These are the plain odds, so a multiplier shows again only after another
    // SetMultiplierAndUpdateBetValues.
    WriteOdds(oddsValue);
}

void BetSliderController::WriteStakeAndWin() {
    for (const auto& label : wagerText) {
        if (label) {
            label->SetText(CashText(wagerValue));
        }
    }
    for (const auto& label : winText) {
        if (label) {
            label->SetText(CashText(winValue));
        }
    }
}

void BetSliderController::WriteOdds(float odds) {
    for (const auto& label : oddsText) {
        if (label) {
            label->SetText("x " + ::AuxiliaryMethods::FixedFormat(odds, 2));
        }
    }
}

void BetSliderController::SetOdds(float odds) {
    oddsValue = odds;
    UpdateBetValues(m_slider ? m_slider->value() : 0.0f);
}

void BetSliderController::SetMultiplierAndUpdateBetValues(float rewardMultiplierToSet) {
    rewardMultiplier = rewardMultiplierToSet;
    WriteStakeAndWin();
    WriteOdds(oddsValue * rewardMultiplierToSet);
}

bool BetSliderController::IsBettingPossible() const {
    const UserProfileDataObject* profile = Profile();
    return profile != nullptr && profile->Cash >= minimalBetValue;
}

void BetSliderController::PassTutorialScreenToClaim(TutorialScreen* tutorialScreenToShow4) {
    passedTutorialScreenToShow4 = tutorialScreenToShow4;
}

void BetSliderController::SetSliderValue(float value) {
    if (passedTutorialScreenToShow4) {
        passedTutorialScreenToShow4->Btn_ClaimAndActivateNextScreen(1.1f);
    }
    // A value below the minimum, or too little cash, leaves the slider where it is; the texts then
    // follow the slider's own value, not the argument.
    if (m_slider && value >= static_cast<float>(minimalBetValue) && IsBettingPossible()) {
        m_slider->SetValue(value);
    }
    UpdateBetValues(m_slider ? m_slider->value() : 0.0f);
}

void BetSliderController::Btn_PlusOnClick() {
    if (!m_slider) {
        return;
    }
    const auto step = static_cast<float>(sliderValueStep);
    // Moves only when a whole step fits: with a maximum of 430 and a step of 10, 420 goes to 430
    // but 425 stays.
    if (m_slider->value() <= m_slider->maxValue() - step) {
        SetSliderValue(m_slider->value() + step);
    }
}

void BetSliderController::Btn_MinusOnClick() {
    if (!m_slider) {
        return;
    }
    const auto step = static_cast<float>(sliderValueStep);
    // At 10 with a step of 10 this asks for 0, which SetSliderValue refuses as below a minimum of
    // 10, so the stake stays.
    if (m_slider->value() >= step) {
        SetSliderValue(m_slider->value() - step);
    }
}

void BetSliderController::SetSliderValueRoundedDownToStepMultiplied(float value) {
    const auto step = static_cast<float>(sliderValueStep);
    SetSliderValue(std::floor(value / step) * step);
}

void BetSliderController::ValueChanged(float value) {
    if (!btnMoreWager || !btnGoToWagerLimitUpgrade || !m_slider) {
        return;
    }
    // Compares with the slider's current maximum, so a reset must set that maximum before calling
    // this.
    const bool atMaximum = value >= m_slider->maxValue();
    SetShown(btnMoreWager, !atMaximum);
    SetShown(btnGoToWagerLimitUpgrade, atMaximum);
}

}  // namespace skyvane
