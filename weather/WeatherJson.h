#pragma once
// The reads that every weather record shares: whether an object holds all of a record's keys,
// and its texts decoded (a missing or non-string text is none).
#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane::weather_json {

inline bool HasAll(const nlohmann::json& json, std::initializer_list<const char*> keys) {
    if (!json.is_object()) {
        return false;
    }
    for (const char* key : keys) {
        if (!json.contains(key)) {
            return false;
        }
    }
    return true;
}

inline std::optional<std::string> Text(const nlohmann::json& json, const char* key) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    auto found = json.find(key);
    if (found == json.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace skyvane::weather_json
