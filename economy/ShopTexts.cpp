/*
 * Looks a text up in the string tables and falls back to the answer's own field only when that
 * lookup comes back empty.
 */
#include "economy/ShopTexts.h"

#include "core/json/Kinds.h"
#include "core/json/Tree.h"
#include "core/localization/LocalizationManager.h"

namespace skyvane {

std::string LocalizedOrOwnText(const std::string& key, const nlohmann::json* tree,
                               std::string_view ownKey) {
    std::string text = LocalizationManager::GetLocalizedValue(key);
    if (text.empty()) {
        if (const nlohmann::json* own = wire::FieldOf(tree, ownKey)) {
            return wire::ReadText(*own).value_or(text);
        }
    }
    return text;
}

}  // namespace skyvane
