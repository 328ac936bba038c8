#pragma once
// How the shop's records take their texts: from the string tables under a key made of the
// record's id, else from the answer's own text of the same meaning.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skyvane {

// The localized text of the key; when that is empty, the text of the answer's key when the tree
// holds one; else the empty localized text.
std::string LocalizedOrOwnText(const std::string& key, const nlohmann::json* tree,
                               std::string_view ownKey);

}  // namespace skyvane
