/*
 * Reads the login providers from JSON: the list constructor checks the tree, then has the record
 * reader build one Provider per element through a table of three required text fields.
 */
#include "account/ProvidersObject.h"

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace skyvane {

Provider::Provider(const nlohmann::json& tree) {
    static const wire::Field<Provider> kFields[] = {
        {"name", &Provider::name, wire::Required, wire::Text},
        {"displayMethod", &Provider::displayMethod, wire::Required, wire::Text},
        {"redirect", &Provider::redirect, wire::Required, wire::Text},
    };
    wire::ReadRecord(tree, *this, kFields, "Provider object does not have all required fields!");
}

ProvidersObject::ProvidersObject(const nlohmann::json* tree) {
    // The null test comes first because the other two dereference the tree.
    if (tree == nullptr || !tree->is_array() || tree->empty()) {
        engine::Log::Warning("Cannot get providers!");
        return;
    }
    providers = wire::Array{wire::Nested<Provider>}.Read(*tree);
}

}  // namespace skyvane
