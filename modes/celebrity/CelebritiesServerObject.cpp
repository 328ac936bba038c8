#include "modes/celebrity/CelebritiesServerObject.h"

#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

CelebritiesServerObject::CelebritiesServerObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"celebrities"})) {
        engine::Log::Warning("Cannot download celebrity near user location!");
        return;
    }
    const nlohmann::json& celebrities = json["celebrities"];
    // The backend lists the closest first; the others are of no use to the game.
    if (celebrities.is_array() && !celebrities.empty()) {
        celebrity = CelebrityObject(celebrities.front());
    }
}

}  // namespace skyvane
