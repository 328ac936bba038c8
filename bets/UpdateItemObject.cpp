#include "bets/UpdateItemObject.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

UpdateItemObject::UpdateItemObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"itemID", "quantity"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "itemID", itemID);
    AuxiliaryMethods::JSONObjectGetField(json, "quantity", quantity);
}

}  // namespace skyvane
