#pragma once
// The multiplier carousel of the multiplier panel: the carousel of SwipeHorizontally that also
// looks up the gem price of the chosen multiplier in the celebrity manager's table and writes
// it on the confirm button ("OK" for x1, which is free).
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/ui/SwipeHorizontally.h"

namespace skyvane {

class SwipeHorizontallyMultipliers : public SwipeCarousel {
public:
    // Set in the scene: the confirm button's label.
    engine::Ref<engine::Text> buttonTextToSetInfo;
    // The gem price of the chosen multiplier; the multiplier panel reads it at its OK.
    std::int32_t hardCurrencyCosts = 0;

    void SetItemsAligning(bool setTo) { ChangeItemsAligning(setTo); }
    void SetActiveItem(int setTo) { ChangeActiveItem(setTo); }
    void ResetAllSwipeableObjectsPosition() { ResetSwipeableObjectsRotation(); }

protected:
    void OnMultiplierChosen(std::int32_t multiplier) override { SetProperlyButtonText(multiplier); }

private:
    // x1 is free; any other price comes from the table, and a multiplier the table does not
    // list keeps the price and text it had.
    void SetProperlyButtonText(std::int32_t multiplier);
};

}  // namespace skyvane
