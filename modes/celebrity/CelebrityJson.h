#pragma once
// What the celebrity records share when they read the backend's JSON beside JsonFields: the
// "True"/"False" presence flags of a record's required keys, reads of list elements with the
// same rules as the field reads of AuxiliaryMethods, and the pretty text of an object for a
// warning.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skyvane::celebrity_json {

// "True" or "False" for each key, joined by the separator.
std::string PresenceFlags(const nlohmann::json& json, std::initializer_list<std::string_view> keys,
                          std::string_view separator);

// The whole-number, 64-bit and text readings of one list element, as the field reads give them.
std::int32_t ElementInt(const nlohmann::json& element);
std::int64_t ElementLong(const nlohmann::json& element);
std::optional<std::string> ElementText(const nlohmann::json& element);

// The value indented over lines; invalid UTF-8 is replaced, so any reply can be printed.
std::string PrettyText(const nlohmann::json& json);

}  // namespace skyvane::celebrity_json
