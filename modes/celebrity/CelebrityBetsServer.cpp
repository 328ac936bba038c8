#include "modes/celebrity/CelebrityBetsServer.h"

namespace skyvane {

CelebrityBetsServer::CelebrityBetsServer(const nlohmann::json& json) {
    if (!json.is_object()) {
        return;
    }
    auto list = json.find("bets");
    if (list == json.end() || !list->is_array()) {
        return;
    }
    bets.emplace();
    for (const nlohmann::json& element : *list) {
        bets->emplace_back(CelebrityBetObject(element));
    }
}

}  // namespace skyvane
