#include "account/RecordJson.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonBody.h"

namespace skyvane::record {

std::optional<nlohmann::json> ParseBody(std::string_view text) {
    JsonBody body = ParseJsonBody(text);
    if (!body.parsed) {
        return std::nullopt;
    }
    return std::move(body.json);
}

const nlohmann::json* Field(const nlohmann::json* tree, std::string_view key) {
    if (tree == nullptr || !tree->is_object()) {
        return nullptr;
    }
    auto found = tree->find(key);
    return found == tree->end() ? nullptr : &*found;
}

std::optional<std::string> Text(const nlohmann::json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::int64_t WholeNumber(const nlohmann::json* tree, std::string_view key) {
    std::int64_t value = 0;
    if (tree != nullptr) {
        AuxiliaryMethods::JSONObjectGetField(*tree, key, value);
    }
    return value;
}

std::int32_t WholeNumber32(const nlohmann::json* tree, std::string_view key) {
    std::int32_t value = 0;
    if (tree != nullptr) {
        AuxiliaryMethods::JSONObjectGetField(*tree, key, value);
    }
    return value;
}

}  // namespace skyvane::record
