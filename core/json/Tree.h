#pragma once
// The JSON trees of the backend's replies and of the bodies the game writes, the lowest piece of
// the one JSON module (Tree, Numbers, Kinds, RecordReader).
//
// Outside text is parsed without exceptions; a body that is no JSON keeps the parser's
// complaint for the log. A key counts as present whatever its value, null included, as the
// backend's records have always been read, and a value that is no object has no keys. Dumps
// replace invalid UTF-8, so any tree can be written to a log line or a body.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skyvane::wire {

// The message a service logs for a body that is not JSON, rather than the parser's.
inline constexpr const char* kNotJsonMessage = "the body is not valid JSON";

// A parsed text: when it did not parse, json is discarded and error says why.
struct Document {
    bool parsed = false;
    nlohmann::json json;
    std::string error;
};

Document Parse(std::string_view text);

// The value under the key; null when the tree is none, no object or lacks the key.
const nlohmann::json* FieldOf(const nlohmann::json* tree, std::string_view key);
inline const nlohmann::json* FieldOf(const nlohmann::json& tree, std::string_view key) {
    return FieldOf(&tree, key);
}

inline bool HasKey(const nlohmann::json* tree, std::string_view key) {
    return FieldOf(tree, key) != nullptr;
}
inline bool HasKey(const nlohmann::json& tree, std::string_view key) {
    return FieldOf(&tree, key) != nullptr;
}

// Whether the value is an object that holds every one of the keys.
bool HasKeys(const nlohmann::json* tree, std::initializer_list<std::string_view> keys);
inline bool HasKeys(const nlohmann::json& tree, std::initializer_list<std::string_view> keys) {
    return HasKeys(&tree, keys);
}

// The tree on one line, as bodies are sent.
std::string CompactText(const nlohmann::json& tree);
std::string CompactText(const nlohmann::ordered_json& tree);
// The tree indented by four over lines, as the logs show replies.
std::string PrettyText(const nlohmann::json& tree);
std::string PrettyText(const nlohmann::ordered_json& tree);

}  // namespace skyvane::wire
