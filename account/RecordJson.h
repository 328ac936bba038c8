#pragma once
// What the account and economy records share when they read a tree from the backend beside
// JsonFields: the fixed message of a body that is no JSON and whole-number fields, so that no
// answer, however odd, can throw or crash.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/requests/ServiceReply.h"

namespace skyvane::record {

// A field read as a whole number: only a number written without a decimal point counts,
// anything else reads as 0.
std::int64_t WholeNumber(const nlohmann::json* tree, std::string_view key);
std::int32_t WholeNumber32(const nlohmann::json* tree, std::string_view key);

}  // namespace skyvane::record
