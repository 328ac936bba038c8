#include "bets/UpdateItemObject.h"

#include "core/AuxiliaryMethods.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

UpdateItemObject::UpdateItemObject(const nlohmann::json& json) {
    if (!celebrity_json::HasKeys(json, {"itemID", "quantity"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "itemID", itemID);
    AuxiliaryMethods::JSONObjectGetField(json, "quantity", quantity);
}

}  // namespace skyvane
