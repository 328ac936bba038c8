#pragma once
// The stake slider of the celebrity bet screen. It runs from the least stake to the player's
// cap (ten times the wager limit's maximum) cut down to the cash in whole steps, and shows the
// stake and the expected win: the stake's share of its side of the pot once it is added,
// applied to the whole pot with the stake added (the pot is shared among the winning side in
// proportion to the stakes). Every stake it shows goes to the multiplier panel too.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace skyvane {

class CelebrityBetMultiplierScreen;
class CelebrityBetScreen;

class CelebrityBetSliderController : public engine::Component {
public:
    // Set in the scene.
    std::int32_t minimalBetValue = 10;
    std::int32_t sliderValueStep = 10;
    engine::Ref<engine::Text> wagerText;
    engine::Ref<engine::Text> winText;
    engine::Ref<CelebrityBetScreen> celebBetScreenScript;
    engine::Ref<CelebrityBetMultiplierScreen> celebrityBetMultiplierScreen;
    engine::Ref<engine::Button> btnMoreWager;

    // The stake and the expected win last shown.
    std::int64_t wagerValue = 0;
    std::int64_t winValue = 0;
    // The cap before the cash bound, until a wager limit was read.
    std::int64_t maximalBetValue = 1000;
    // A factor on the shown stake.
    float rewardMultiplier = 1.0f;

    // The slider on the same object.
    engine::Slider* Slider();
    // A profile is held and it has at least the least stake.
    bool IsBettingPossible() const;
    // The slider at the least stake between the least stake and the bound; with
    // setMinSliderValue the texts are rewritten for a stake of 0.
    void SliderValueReset(bool setMinSliderValue);
    void UpdateBetValues();
    void SetSliderValue(float value);
    void Btn_PlusOnClick();
    void Btn_MinusOnClick();
    // For the slider's own changes: the value cut down to a whole number of steps.
    void SetSliderValueRoundedDownToStepMultiplied(float value);
    void SetMultiplierAndUpdateBetValues(float rewardMultiplierToSet);

    // The expected win of a stake on a side holding `own` of a pot of `total`, as the slider
    // computes it in single precision; 0 where the share has no value.
    static std::int64_t ExpectedWin(std::int64_t stake, std::int64_t own, std::int64_t total);

protected:
    void Awake() override;

private:
    std::int64_t BetMaxValue() const;
    void UpdateBetValues(std::int64_t sliderValue);

    engine::Ref<engine::Slider> m_slider;
};

}  // namespace skyvane
