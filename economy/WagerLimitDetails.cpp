#include "economy/WagerLimitDetails.h"

#include "account/RecordJson.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

using record::WholeNumber;

namespace {

// A key whose value is JSON null counts as absent, as the backend sends null for "no level".
const nlohmann::json* PresentField(const nlohmann::json* tree, std::string_view key) {
    const nlohmann::json* value = FieldOf(tree, key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

}  // namespace

WagerLimitCurrentLevel::WagerLimitCurrentLevel(const nlohmann::json* tree) {
    if (!HasKeys(tree, {"level", "maxWager", "tier", "maxWagerCelebrity"})) {
        return;
    }
    Level = WholeNumber(tree, "level");
    MaxWager = WholeNumber(tree, "maxWager");
    Tier = WholeNumber(tree, "tier");
    MaxWagerCelebrity = WholeNumber(tree, "maxWagerCelebrity");
}

WagerLimitNextLevel::WagerLimitNextLevel(const nlohmann::json* tree) {
    if (!HasKeys(tree, {"maxWager", "level", "upgradeCost", "playerLevelRequired", "tier"})) {
        return;
    }
    IsMaxLevel = false;
    Level = WholeNumber(tree, "level");
    MaxWager = WholeNumber(tree, "maxWager");
    UpgradeCost = WholeNumber(tree, "upgradeCost");
    // Not required: a level without a gem price reads as 0.
    UpgradeCostPremium = WholeNumber(tree, "upgradeCostPremium");
    PlayerLevelRequired = WholeNumber(tree, "playerLevelRequired");
    Tier = WholeNumber(tree, "tier");
}

WagerLimitDetails::WagerLimitDetails(const nlohmann::json* tree) {
    const nlohmann::json* upgrade = PresentField(tree, "wagerUpgrade");
    if (upgrade == nullptr) {
        return;
    }
    if (const nlohmann::json* current = FieldOf(upgrade, "current")) {
        CurrentLevel.emplace(current);
    }
    NextLevel.emplace(FieldOf(upgrade, "next"));
}

WagerLimitUpgradeTransactionResponse::WagerLimitUpgradeTransactionResponse(
    const nlohmann::json* tree) {
    const nlohmann::json* response = PresentField(tree, "upgradeResponse");
    if (response == nullptr) {
        return;
    }
    Current.emplace(FieldOf(response, "current"));
    Next.emplace(FieldOf(response, "next"));
}

}  // namespace skyvane
