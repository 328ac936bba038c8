/*
 * Turns the multiplier chosen on release into a price and a button label, matching the table's two
 * lists by position.
 */
#include "modes/celebrity/ui/SwipeHorizontallyMultipliers.h"

#include <string>

#include "modes/celebrity/CelebrityManager.h"

namespace skyvane {

void SwipeHorizontallyMultipliers::SetProperlyButtonText(std::int32_t multiplier) {
    if (multiplier < 2) {
        hardCurrencyCosts = 0;
        if (buttonTextToSetInfo) {
            buttonTextToSetInfo->SetText("OK");
        }
        return;
    }
    CelebrityManager* celebrities = CelebrityManager::Instance();
    if (celebrities == nullptr || !celebrities->CurrentCelebrityMultipliers) {
        return;
    }
    const CelebrityMultipliers& table = *celebrities->CurrentCelebrityMultipliers;
    // Stopping at the shorter list keeps both lookups in bounds. There is no early exit, so if a
    // multiplier is listed twice the later price stands.
    for (std::size_t k = 0; k < table.values.size() && k < table.hardCurrencyCosts.size(); ++k) {
        if (table.values[k] == multiplier) {
            hardCurrencyCosts = table.hardCurrencyCosts[k];
            if (buttonTextToSetInfo) {
                buttonTextToSetInfo->SetText("<sprite=1>" + std::to_string(hardCurrencyCosts));
            }
        }
    }
}

}  // namespace skyvane
