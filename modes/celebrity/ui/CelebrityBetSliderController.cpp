/*
 * Turns the slider's position into a stake and an expected win and writes both to the texts.
 * SliderValueReset sets the range from the held profile; the plus and minus buttons and the
 * rounding method go through SetSliderValue, which moves the slider and passes its value to the
 * private UpdateBetValues. That method stores wagerValue and winValue, and
 * SetMultiplierAndUpdateBetValues redraws the texts from them. The profile and the bet are fetched
 * from their managers at each use, so a refreshed one counts from the next call.
 */
#include "modes/celebrity/ui/CelebrityBetSliderController.h"

#include <cmath>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/celebrity/ui/CelebrityBetMultiplierScreen.h"
#include "modes/celebrity/ui/CelebrityBetScreen.h"

namespace skyvane {

namespace {

// The pointer does not own the profile; the callers use it at once and do not store it.
const UserProfileDataObject* HeldProfile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr ? profiles->CurrentUserProfile().get() : nullptr;
}

// The first bet of the manager's last bets reply, when it holds one.
const CelebrityBetObject* HeldBet() {
    CelebrityManager* celebrities = CelebrityManager::Instance();
    // The reply, its list and the list's first entry can each be missing, so each is tested before
    // the next is reached.
    if (celebrities == nullptr || !celebrities->CurrentCelebrityBets() ||
        !celebrities->CurrentCelebrityBets()->bets ||
        celebrities->CurrentCelebrityBets()->bets->empty()) {
        return nullptr;
    }
    const std::optional<CelebrityBetObject>& first =
        celebrities->CurrentCelebrityBets()->bets->front();
    return first ? &*first : nullptr;
}

}  // namespace

void CelebrityBetSliderController::Awake() {
    m_slider = GetComponent<engine::Slider>();
    if (m_slider) {
        m_slider->SetMinValue(static_cast<float>(minimalBetValue));
        m_slider->SetMaxValue(static_cast<float>(maximalBetValue));
    }
}

engine::Slider* CelebrityBetSliderController::Slider() {
    // Looked up on demand, so the other methods also work when they are called before Awake.
    if (!m_slider) {
        m_slider = GetComponent<engine::Slider>();
    }
    return m_slider.Get();
}

bool CelebrityBetSliderController::IsBettingPossible() const {
    const UserProfileDataObject* profile = HeldProfile();
    return profile != nullptr && profile->Cash >= minimalBetValue;
}

std::int64_t CelebrityBetSliderController::BetMaxValue() const {
    std::int64_t bound = maximalBetValue;
    const UserProfileDataObject* profile = HeldProfile();
    // Integer division drops the part of a step: cash of 457 with a step of 10 gives 450. Cash
    // below one step gives 0, which is under the least stake. A step of 0 would divide by zero, so
    // the cap then stands without the cash bound.
    if (profile != nullptr && sliderValueStep != 0 && profile->Cash < bound) {
        bound = profile->Cash / sliderValueStep * sliderValueStep;
    }
    return bound;
}

void CelebrityBetSliderController::SliderValueReset(bool setMinSliderValue) {
    engine::Slider* slider = Slider();
    if (slider == nullptr) {
        return;
    }
    const UserProfileDataObject* profile = HeldProfile();
    // The cap has to be renewed before BetMaxValue reads it below. A MaxWager of 500 gives 5000;
    // without a wager level the former cap stays.
    if (profile != nullptr && profile->WagerLimit() && profile->WagerLimit()->CurrentLevel) {
        // No wager level comes near the 32-bit bound; a cap beyond it is held there.
        maximalBetValue = AuxiliaryMethods::ToInt32Saturated(
            10.0 * static_cast<double>(profile->WagerLimit()->CurrentLevel->MaxWager));
    }
    const std::int64_t bound = BetMaxValue();
    slider->SetValue(static_cast<float>(minimalBetValue));
    slider->SetMinValue(static_cast<float>(minimalBetValue));
    slider->SetMaxValue(static_cast<float>(bound));
    if (setMinSliderValue) {
        UpdateBetValues(0);
    }
}

void CelebrityBetSliderController::UpdateBetValues() {
    if (engine::Slider* slider = Slider()) {
        UpdateBetValues(static_cast<std::int64_t>(slider->value()));
    }
}

std::int64_t CelebrityBetSliderController::ExpectedWin(std::int64_t stake, std::int64_t own,
                                                       std::int64_t total) {
    const float v = static_cast<float>(stake);
    const float side = static_cast<float>(own);
    const float pot = static_cast<float>(stake + total);
    // A stake of 100 on a side holding 300 in a pot of 1000 gives 100 / 400 * 1100 = 275. With a
    // stake and a side of 0 the division is 0 / 0.
    return AuxiliaryMethods::ToInt64Saturated(v / (v + side) * pot);
}

void CelebrityBetSliderController::UpdateBetValues(std::int64_t sliderValue) {
    wagerValue = sliderValue;
    // Without a held bet winValue keeps its last value and is shown again.
    if (const CelebrityBetObject* bet = HeldBet()) {
        const bool agree = celebBetScreenScript && celebBetScreenScript->playerDecisionAgree;
        const std::size_t side = agree ? 0 : 1;
        const std::vector<std::int64_t>& sums = bet->jackpot.voteSum;
        winValue = ExpectedWin(wagerValue, side < sums.size() ? sums[side] : 0, bet->jackpot.total);
    }
    // The factor touches only the text: a stake of 200 with a factor of 1.5 reads 300, while
    // wagerValue and the multiplier panel get 200.
    const float shown = static_cast<float>(wagerValue) * rewardMultiplier;
    if (wagerText) {
        wagerText->SetText("<sprite=0>" + AuxiliaryMethods::CashFormat(static_cast<std::int64_t>(
                                              std::llround(static_cast<double>(shown)))));
    }
    if (winText) {
        winText->SetText("<sprite=2>" + AuxiliaryMethods::CashFormat(winValue));
    }
    if (celebrityBetMultiplierScreen) {
        celebrityBetMultiplierScreen->SetWager(wagerValue);
    }
}

void CelebrityBetSliderController::SetSliderValue(float value) {
    engine::Slider* slider = Slider();
    // A value under the least stake, or a player who cannot afford it, leaves the slider where it
    // is.
    if (slider != nullptr && value >= static_cast<float>(minimalBetValue) && IsBettingPossible()) {
        slider->SetValue(value);
    }
    // The texts follow the value read back from the slider, not the argument, so they also match
    // after a refused move.
    if (slider != nullptr && HeldBet() != nullptr) {
        UpdateBetValues(static_cast<std::int64_t>(slider->value()));
    }
}

void CelebrityBetSliderController::Btn_PlusOnClick() {
    engine::Slider* slider = Slider();
    if (slider != nullptr &&
        slider->value() <= slider->maxValue() - static_cast<float>(sliderValueStep)) {
        SetSliderValue(slider->value() + static_cast<float>(sliderValueStep));
    }
}

void CelebrityBetSliderController::Btn_MinusOnClick() {
    engine::Slider* slider = Slider();
    // Keeps the result from going negative; SetSliderValue then refuses one under the least stake,
    // such as 10 - 10 = 0.
    if (slider != nullptr && slider->value() >= static_cast<float>(sliderValueStep)) {
        SetSliderValue(slider->value() - static_cast<float>(sliderValueStep));
    }
}

void CelebrityBetSliderController::SetSliderValueRoundedDownToStepMultiplied(float value) {
    if (sliderValueStep == 0) {
        SetSliderValue(value);
        return;
    }
    const float step = static_cast<float>(sliderValueStep);
    // With a step of 10, 457 becomes 450.
    SetSliderValue(std::floor(value / step) * step);
}

void CelebrityBetSliderController::SetMultiplierAndUpdateBetValues(float rewardMultiplierToSet) {
    rewardMultiplier = rewardMultiplierToSet;
    if (wagerText) {
        wagerText->SetText("<sprite=0>" + AuxiliaryMethods::CashFormat(wagerValue));
    }
    if (winText) {
        // The product is written to the text only and winValue stays unscaled, so repeated calls
        // do not compound the factor.
        winText->SetText("<sprite=2>" + AuxiliaryMethods::CashFormat(
                                            AuxiliaryMethods::ToInt32Saturated(static_cast<double>(
                                                static_cast<float>(winValue) * rewardMultiplier))));
    }
}

}  // namespace skyvane
