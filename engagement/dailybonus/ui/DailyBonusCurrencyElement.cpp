/*
 * Puts a symbol's picture into its cell and does nothing without an image.
 */
#include "engagement/dailybonus/ui/DailyBonusCurrencyElement.h"

#include <utility>

namespace skyvane {

void DailyBonusCurrencyElement::Setup(engine::SpritePtr spriteToSet) {
    if (image) {
        image->SetSprite(std::move(spriteToSet));
    }
}

}  // namespace skyvane
