/*
 * Reads whole-number fields through the shared JSON helper, in a 64-bit and a 32-bit form; the
 * result starts at 0, so a null tree gives 0 without a lookup.
 */
#include "account/RecordJson.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane::record {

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
