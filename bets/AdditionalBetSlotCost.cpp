#include "bets/AdditionalBetSlotCost.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane {

AdditionalBetSlotCost::AdditionalBetSlotCost(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("additionalBetSlotCost")) {
        return;
    }
    using A = AuxiliaryMethods;
    A::JSONObjectGetField(json, "additionalBetSlotCost", additionalBetSlotCost);
    if (json.contains("additionalBetSlotSoftCurrencyCost")) {
        A::JSONObjectGetField(json, "additionalBetSlotSoftCurrencyCost",
                              additionalBetSlotSoftCurrencyCost);
    }
    if (json.contains("error")) {
        A::JSONObjectGetField(json, "error", error);
    }
    if (json.contains("errorDescription")) {
        A::JSONObjectGetField(json, "errorDescription", errorDescription);
    }
}

}  // namespace skyvane
