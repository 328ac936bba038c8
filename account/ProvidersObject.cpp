#include "account/ProvidersObject.h"

#include "account/RecordJson.h"
#include "engine/log/Log.h"

namespace skyvane {

using record::Field;
using record::Text;

Provider::Provider(const nlohmann::json& tree) {
    const nlohmann::json* nameValue = Field(&tree, "name");
    const nlohmann::json* displayValue = Field(&tree, "displayMethod");
    const nlohmann::json* redirectValue = Field(&tree, "redirect");
    if (nameValue == nullptr || displayValue == nullptr || redirectValue == nullptr) {
        engine::Log::Warning("Provider object does not have all required fields!");
        return;
    }
    name = Text(nameValue);
    displayMethod = Text(displayValue);
    redirect = Text(redirectValue);
}

ProvidersObject::ProvidersObject(const nlohmann::json* tree) {
    if (tree == nullptr || !tree->is_array() || tree->empty()) {
        engine::Log::Warning("Cannot get providers!");
        return;
    }
    for (const nlohmann::json& element : *tree) {
        providers.emplace_back(element);
    }
}

}  // namespace skyvane
