#include "account/ProvidersObject.h"

#include "account/RecordJson.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

Provider::Provider(const nlohmann::json& tree) {
    const nlohmann::json* nameValue = FieldOf(&tree, "name");
    const nlohmann::json* displayValue = FieldOf(&tree, "displayMethod");
    const nlohmann::json* redirectValue = FieldOf(&tree, "redirect");
    if (nameValue == nullptr || displayValue == nullptr || redirectValue == nullptr) {
        engine::Log::Warning("Provider object does not have all required fields!");
        return;
    }
    name = TextOf(nameValue);
    displayMethod = TextOf(displayValue);
    redirect = TextOf(redirectValue);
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
