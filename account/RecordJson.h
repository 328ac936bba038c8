#pragma once
// What the account and economy records share when they read a tree from the backend: the body
// parsed without exceptions, fields looked up only in objects, and texts taken only from JSON
// strings, so that no answer, however odd, can throw or crash.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skyvane::record {

// The message a service logs for a body that is not JSON.
inline constexpr const char* kNotJsonMessage = "the body is not valid JSON";

// The body as ParseJsonBody reads it; nothing when it is not JSON, for the services log their
// own fixed message rather than the parser's.
std::optional<nlohmann::json> ParseBody(std::string_view text);

// The field of an object; null when the tree is none, no object or lacks the key.
const nlohmann::json* Field(const nlohmann::json* tree, std::string_view key);
inline bool Has(const nlohmann::json* tree, std::string_view key) {
    return Field(tree, key) != nullptr;
}
// The decoded text of a JSON string; nothing for any other value.
std::optional<std::string> Text(const nlohmann::json* value);
// A field read as a whole number: only a number written without a decimal point counts,
// anything else reads as 0.
std::int64_t WholeNumber(const nlohmann::json* tree, std::string_view key);
std::int32_t WholeNumber32(const nlohmann::json* tree, std::string_view key);

}  // namespace skyvane::record
