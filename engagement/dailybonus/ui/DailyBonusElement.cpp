#include "engagement/dailybonus/ui/DailyBonusElement.h"

#include "engine/text/LetterCase.h"

namespace skyvane {

DailyBonusElement::DailyBonusName DailyBonusElement::StringToDailyBonusName(
    const std::optional<std::string>& name) {
    if (!name) {
        return DailyBonusName::Day1;
    }
    const std::string lower = engine::ToLower(*name);
    for (int day = 0; day < kDailyBonusNameCount; ++day) {
        if (lower == "day " + std::to_string(day + 1)) {
            return static_cast<DailyBonusName>(day);
        }
    }
    return DailyBonusName::Day1;
}

std::string DailyBonusElement::DailyBonusNameToString(DailyBonusName bonus) {
    const int day = static_cast<int>(bonus);
    if (day < 0 || day >= kDailyBonusNameCount) {
        return "Day 1";
    }
    return "Day " + std::to_string(day + 1);
}

}  // namespace skyvane
