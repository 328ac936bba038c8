#include "economy/WagerUpgrades.h"

#include "account/RecordJson.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

using record::WholeNumber32;

WagerUpgrade::WagerUpgrade(const nlohmann::json* tree) {
    if (!HasKeys(tree, {"tier", "level", "limit", "celebrityBetLimit", "cost", "costPremium",
                        "playerLevelRequired"})) {
        engine::Log::Warning("Not all reuqired fields present in WagerUpgrade!");
        return;
    }
    tier = WholeNumber32(tree, "tier");
    level = WholeNumber32(tree, "level");
    limit = WholeNumber32(tree, "limit");
    celebrityBetLimit = WholeNumber32(tree, "celebrityBetLimit");
    cost = WholeNumber32(tree, "cost");
    costPremium = WholeNumber32(tree, "costPremium");
    playerLevelRequired = WholeNumber32(tree, "playerLevelRequired");
}

WagerUpgrades::WagerUpgrades(const nlohmann::json* tree) {
    const nlohmann::json* list = FieldOf(tree, "wagerUpgrades");
    if (list == nullptr) {
        engine::Log::Warning("Not all reuqired fields present in WagerUpgrades!");
        return;
    }
    wagerUpgrades.emplace();
    // A value that is no array holds no levels.
    if (list->is_array()) {
        for (const nlohmann::json& element : *list) {
            wagerUpgrades->emplace_back(&element);
        }
    }
}

}  // namespace skyvane
