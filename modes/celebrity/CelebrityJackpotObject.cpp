#include "modes/celebrity/CelebrityJackpotObject.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

CelebrityJackpotObject::CelebrityJackpotObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"total", "voteSum"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "total", total);
    const nlohmann::json& sums = json["voteSum"];
    if (sums.is_array()) {
        for (const nlohmann::json& element : sums) {
            voteSum.push_back(celebrity_json::ElementLong(element));
        }
    }
}

}  // namespace skyvane
