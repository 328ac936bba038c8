/*
 * Fills the wager-limit records from parsed JSON through tables that name, for each key, the
 * member it sets, whether it is required and how it is read. The two level records are flat; the
 * details and the answer to a buy first unwrap an outer key and then nest those same levels. A
 * missing or null wrapper returns before any table is used, which leaves the defaults in place.
 */
#include "economy/WagerLimitDetails.h"

#include "core/json/RecordReader.h"

namespace skyvane {

namespace {

// A key whose value is JSON null counts as absent, as the backend sends null for "no level".
const nlohmann::json* PresentField(const nlohmann::json* tree, std::string_view key) {
    const nlohmann::json* value = wire::FieldOf(tree, key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

}  // namespace

WagerLimitCurrentLevel::WagerLimitCurrentLevel(const nlohmann::json* tree) {
    using R = WagerLimitCurrentLevel;
    // Built on the first call and shared by later ones; it describes members, not one record's
    // values.
    static const wire::Field<R> kFields[] = {
        {"level", &R::Level, wire::Required, wire::Long},
        {"maxWager", &R::MaxWager, wire::Required, wire::Long},
        {"tier", &R::Tier, wire::Required, wire::Long},
        {"maxWagerCelebrity", &R::MaxWagerCelebrity, wire::Required, wire::Long},
    };
    wire::ReadRecord(tree, *this, kFields);
}

WagerLimitNextLevel::WagerLimitNextLevel(const nlohmann::json* tree) {
    using R = WagerLimitNextLevel;
    static const wire::Field<R> kFields[] = {
        {"maxWager", &R::MaxWager, wire::Required, wire::Long},
        {"level", &R::Level, wire::Required, wire::Long},
        {"upgradeCost", &R::UpgradeCost, wire::Required, wire::Long},
        // A level without a gem price reads as 0.
        {"upgradeCostPremium", &R::UpgradeCostPremium, wire::Optional, wire::Long},
        {"playerLevelRequired", &R::PlayerLevelRequired, wire::Required, wire::Long},
        {"tier", &R::Tier, wire::Required, wire::Long},
    };
    // The result is false when a required key or the whole object is missing. Such a level is
    // marked as the maximum, so that its zeros are not taken for a free upgrade.
    IsMaxLevel = !wire::ReadRecord(tree, *this, kFields);
}

WagerLimitDetails::WagerLimitDetails(const nlohmann::json* tree) {
    const nlohmann::json* upgrade = PresentField(tree, "wagerUpgrade");
    if (upgrade == nullptr) {
        return;
    }
    // Without "next" there is no level to buy.
    using R = WagerLimitDetails;
    // The extra last entry is the value used when the key is absent. Only "next" has one, so a
    // missing "current" leaves CurrentLevel empty.
    static const wire::Field<R> kFields[] = {
        {"current", &R::CurrentLevel, wire::Optional, wire::Nested<WagerLimitCurrentLevel>},
        {"next", &R::NextLevel, wire::Optional, wire::Nested<WagerLimitNextLevel>,
         WagerLimitNextLevel()},
    };
    wire::ReadRecord(upgrade, *this, kFields);
}

WagerLimitUpgradeTransactionResponse::WagerLimitUpgradeTransactionResponse(
    const nlohmann::json* tree) {
    const nlohmann::json* response = PresentField(tree, "upgradeResponse");
    if (response == nullptr) {
        return;
    }
    using R = WagerLimitUpgradeTransactionResponse;
    static const wire::Field<R> kFields[] = {
        {"current", &R::Current, wire::Optional, wire::Nested<WagerLimitCurrentLevel>,
         WagerLimitCurrentLevel()},
        {"next", &R::Next, wire::Optional, wire::Nested<WagerLimitNextLevel>,
         WagerLimitNextLevel()},
    };
    wire::ReadRecord(response, *this, kFields);
}

}  // namespace skyvane
