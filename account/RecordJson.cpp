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
