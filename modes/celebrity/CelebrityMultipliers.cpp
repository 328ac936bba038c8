#include "modes/celebrity/CelebrityMultipliers.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

namespace {

bool IsTable(const nlohmann::json& json) {
    return HasKeys(json, {"multipliers", "error"}) && json["multipliers"].is_array();
}

}  // namespace

std::optional<std::string> CelebrityMultipliers::UnreadableOffer(const nlohmann::json& json) {
    if (!IsTable(json)) {
        return std::nullopt;
    }
    std::size_t index = 0;
    for (const nlohmann::json& offer : json["multipliers"]) {
        for (const char* key : {"hardCurrencyCost", "value"}) {
            if (!HasKeys(offer, {key})) {
                return "multiplier " + std::to_string(index) + " has no \"" + key + "\"";
            }
        }
        ++index;
    }
    return std::nullopt;
}

CelebrityMultipliers::CelebrityMultipliers(const nlohmann::json& json) {
    if (!IsTable(json) || UnreadableOffer(json)) {
        return;
    }
    for (const nlohmann::json& offer : json["multipliers"]) {
        std::int32_t cost = 0;
        std::int32_t value = 0;
        AuxiliaryMethods::JSONObjectGetField(offer, "hardCurrencyCost", cost);
        AuxiliaryMethods::JSONObjectGetField(offer, "value", value);
        hardCurrencyCosts.push_back(cost);
        values.push_back(value);
    }
}

}  // namespace skyvane
