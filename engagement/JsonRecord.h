#pragma once
// Small reads that the side modes' records share beside AuxiliaryMethods::JSONObjectGetField.
// A key counts as present whatever its value, null included, as the backend's records have
// always been read; a value that is no object has no keys.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skyvane {

inline bool HasKey(const nlohmann::json& json, std::string_view key) {
    return json.is_object() && json.find(key) != json.end();
}

inline bool HasKeys(const nlohmann::json& json, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (!HasKey(json, key)) {
            return false;
        }
    }
    return true;
}

// The value under the key, or null when there is none.
inline const nlohmann::json* FieldOf(const nlohmann::json& json, std::string_view key) {
    if (!json.is_object()) {
        return nullptr;
    }
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

// A number from outside narrowed to a float: beyond the float range it becomes an infinity
// rather than undefined behaviour; NaN stays NaN.
inline float ToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

}  // namespace skyvane
