#pragma once
// The daily-bonus service: three GET requests without a body, each a routine that the manager
// runs on its own object and that calls its callback (when given) exactly once.
#include <functional>
#include <optional>
#include <string>

#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/Routine.h"

namespace skyvane {

class DailyBonusService {
public:
    using BonusCallback = std::function<void(const DailyBonusServer& bonus)>;
    using WagesCallback = std::function<void(std::optional<DailyBonusWages> wages)>;
    using ClaimCallback = std::function<void(std::optional<DailyBonusClaimedSever> claim)>;

    // servicePath + "/available-bonus/" + userid. A failure hands an empty reply, never none.
    static engine::Routine RequestDailyBonusesForUser(std::string userid, std::string servicePath,
                                                      BonusCallback cb);
    // servicePath + "/daily-bonus"; nothing after a failure.
    static engine::Routine RequestDailyBonusWages(std::string servicePath, WagesCallback cb);
    // servicePath + "/claim-bonus/" + userid; the bonus name is not sent. Nothing after a
    // failure.
    static engine::Routine RequestClaimDailyBonus(std::string userid, std::string servicePath,
                                                  std::string bonusName, ClaimCallback cb);
};

}  // namespace skyvane
