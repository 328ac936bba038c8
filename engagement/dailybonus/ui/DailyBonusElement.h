#pragma once
// One day cell of the seven-day bonus calendar. The claim screen uses only its day names: the
// backend names the days "Day 1" to "Day 7", and the screen counts them from 0.
#include <optional>
#include <string>

#include "engine/core/Component.h"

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

    // The number of DailyBonusName values.
    static constexpr int kDailyBonusNameCount = 7;

    // "day 1" ... "day 7" in any letter case; an absent name or any other text gives Day1.
    static DailyBonusName StringToDailyBonusName(const std::optional<std::string>& name);
    // "Day 1" ... "Day 7"; a value outside the enumeration gives "Day 1".
    static std::string DailyBonusNameToString(DailyBonusName bonus);
};

}  // namespace skyvane
