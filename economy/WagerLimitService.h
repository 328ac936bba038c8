#pragma once
// The stateless service of the wager limits: the details of a level, the levels of a tier, the
// buy, and the next-level details. Every request is a GET with linear retries. After a network
// failure the caller hears nothing; an unreadable body reaches it as null once. An answer with an
// error status is read like any other (its record then lacks its keys), except for the buy,
// which such an answer reports as null: it bought nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "economy/WagerLimitDetails.h"
#include "economy/WagerUpgrades.h"
#include "engine/core/Routine.h"

namespace skyvane {

using WagerLimitDetailsPtr = std::shared_ptr<const WagerLimitDetails>;
using WagerUpgradesPtr = std::shared_ptr<const WagerUpgrades>;
using WagerLimitUpgradeTransactionResponsePtr =
    std::shared_ptr<const WagerLimitUpgradeTransactionResponse>;
using WagerLimitNextLevelPtr = std::shared_ptr<const WagerLimitNextLevel>;

class WagerLimitService {
public:
    // servicePath + "/upgrade-level/" + level.
    static engine::Routine RequestWagerLimitDetails(
        std::int64_t levelToGetDetailsFor, std::string servicePath,
        std::function<void(WagerLimitDetailsPtr)> callback);
    // servicePath + "/upgrades-in-tier/" + tier.
    static engine::Routine RequestUpgradesInTierDetails(
        std::int64_t tierToGetDetailsFor, std::string servicePath,
        std::function<void(WagerUpgradesPtr)> callback);
    // servicePath + "/buy-wager-upgrade/" + user id + BuyQuery(isPremium, levelsToAdd).
    static engine::Routine RequestWagerLimitUpgrade(
        std::string user_id, std::string servicePath, bool isPremium, int levelsToAdd,
        std::function<void(WagerLimitUpgradeTransactionResponsePtr)> callback);
    // servicePath + "/upgrade-level/" + level, read as a next level from the answer's top.
    static engine::Routine RequestWagerLimitUpgradeDetails(
        std::int64_t currentWagerLimit, std::string servicePath,
        std::function<void(WagerLimitNextLevelPtr)> callback);

    // "?premium=true" for gems, "buyMultiple=" + the count for one level or more.
    static std::string BuyQuery(bool isPremium, int levelsToAdd);
};

}  // namespace skyvane
