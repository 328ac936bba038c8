#include "bets/AdditionalBetSlotCost.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

AdditionalBetSlotCost::AdditionalBetSlotCost(const nlohmann::json& json) {
    if (!HasKey(json, "additionalBetSlotCost")) {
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
