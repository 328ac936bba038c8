/*
 * Reads a tier's upgrades with one record nested in another: the outer table passes each array
 * element to WagerUpgrade's constructor, and each record that lacks a required key logs its own
 * warning.
 */
#include "economy/WagerUpgrades.h"

#include "core/json/RecordReader.h"

namespace skyvane {

WagerUpgrade::WagerUpgrade(const nlohmann::json* tree) {
    using R = WagerUpgrade;
    // These members are 32-bit, unlike the 64-bit ones of WagerLimitNextLevel, so a limit or cost
    // has to stay within 2147483647 to fit.
    static const wire::Field<R> kFields[] = {
        {"tier", &R::tier, wire::Required, wire::Int},
        {"level", &R::level, wire::Required, wire::Int},
        {"limit", &R::limit, wire::Required, wire::Int},
        {"celebrityBetLimit", &R::celebrityBetLimit, wire::Required, wire::Int},
        {"cost", &R::cost, wire::Required, wire::Int},
        {"costPremium", &R::costPremium, wire::Required, wire::Int},
        {"playerLevelRequired", &R::playerLevelRequired, wire::Required, wire::Int},
    };
    wire::ReadRecord(tree, *this, kFields, "Not all reuqired fields present in WagerUpgrade!");
}

WagerUpgrades::WagerUpgrades(const nlohmann::json* tree) {
    // A value that is no array holds no levels.
    using R = WagerUpgrades;
    static const wire::Field<R> kFields[] = {
        {"wagerUpgrades", &R::wagerUpgrades, wire::Required,
         wire::Array{wire::Nested<WagerUpgrade>}},
    };
    wire::ReadRecord(tree, *this, kFields, "Not all reuqired fields present in WagerUpgrades!");
}

}  // namespace skyvane
