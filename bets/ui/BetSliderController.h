#pragma once
// The stake slider of the place-bet screen with its plus and minus buttons. It keeps the stake
// between minimalBetValue and the largest stake the wager limit and the player's cash allow (in
// steps of sliderValueStep), shows the stake, the possible win at the current odds and the odds,
// and swaps its "more" button for the way to the wager-limit upgrade while the stake is at the
// maximum. The item factor changes only the odds shown; the win keeps the plain odds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

class BetSliderController : public engine::Component {
public:
    // Set in the scene.
    std::int32_t minimalBetValue = 10;
    std::int32_t sliderValueStep = 10;
    // Replaced by the current wager limit on each reset.
    std::int32_t maximalBetValue = 1000;
    std::vector<engine::Ref<engine::Text>> wagerText;
    std::vector<engine::Ref<engine::Text>> winText;
    std::vector<engine::Ref<engine::Text>> oddsText;
    engine::Ref<engine::Button> btnMoreWager;
    engine::Ref<engine::Button> btnGoToWagerLimitUpgrade;

    std::int64_t wagerValue = 0;
    std::int64_t winValue = 0;
    float rewardMultiplier = 1.0f;

    // The slider on the same object.
    engine::Slider* slider() const { return m_slider.Get(); }
    float OddsValue() const { return oddsValue; }

    // The largest stake: the cash rounded down to a step while it is below maximalBetValue.
    std::int64_t BetMaxValue() const;
    void SliderValueReset();
    void SetOdds(float odds);
    void SetMultiplierAndUpdateBetValues(float rewardMultiplierToSet);
    // The player has at least the smallest stake in cash.
    bool IsBettingPossible() const;
    void PassTutorialScreenToClaim(TutorialScreen* tutorialScreenToShow4);

    void Btn_PlusOnClick();
    void Btn_MinusOnClick();
    // For the scene to bind to the slider's value changes, with the slider's new value.
    void SetSliderValue(float value);
    void SetSliderValueRoundedDownToStepMultiplied(float value);
    void ValueChanged(float value);

    // The possible win of a stake at odds: their single-precision product rounded half to even.
    static std::int64_t WinFor(float odds, float stake);

protected:
    void Awake() override;

private:
    void UpdateBetValues(float sliderValue);
    void WriteStakeAndWin();
    void WriteOdds(float odds);

    float oddsValue = 1.0f;
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<TutorialScreen> passedTutorialScreenToShow4;
};

}  // namespace skyvane
