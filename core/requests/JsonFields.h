#pragma once
// The field reads every record of a reply shares beside AuxiliaryMethods::JSONObjectGetField.
// A key counts as present whatever its value, null included, as the backend's records have
// always been read; a value that is no object has no keys and no fields. Texts here are the
// decoded JSON strings; AuxiliaryMethods reads them still escaped, which some records rely on.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skyvane {

// The value under the key; null when the tree is none, no object or lacks the key.
inline const nlohmann::json* FieldOf(const nlohmann::json* tree, std::string_view key) {
    if (tree == nullptr || !tree->is_object()) {
        return nullptr;
    }
    auto found = tree->find(key);
    return found == tree->end() ? nullptr : &*found;
}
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
inline bool HasKeys(const nlohmann::json& tree, std::initializer_list<std::string_view> keys) {
    if (!tree.is_object()) {
        return false;
    }
    for (std::string_view key : keys) {
        if (!HasKey(tree, key)) {
            return false;
        }
    }
    return true;
}
inline bool HasKeys(const nlohmann::json* tree, std::initializer_list<std::string_view> keys) {
    return tree != nullptr && HasKeys(*tree, keys);
}

// The decoded text of a JSON string; nothing for any other value or no value.
inline std::optional<std::string> TextOf(const nlohmann::json* value) {
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}
inline std::optional<std::string> TextOf(const nlohmann::json& tree, std::string_view key) {
    return TextOf(FieldOf(tree, key));
}

// Two narrowings of an outside number to a float, for records read differently since the
// game's first versions. This one turns a number beyond the float range into an infinity
// rather than undefined behaviour, and keeps NaN.
inline float FloatOrInfinity(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -kMax) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}
// This one holds a number at the float's largest finite values, so that a huge number never
// overflows the conversion, and reads NaN as 0.
inline float FloatHeldAtLimits(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) {
        return 0.0f;
    }
    if (value > kMax) {
        return std::numeric_limits<float>::max();
    }
    if (value < -kMax) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(value);
}

}  // namespace skyvane
