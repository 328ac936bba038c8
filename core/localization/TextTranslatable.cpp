/*
 * Looks up the text of a key for the label components and registers each of them with the manager
 * at start, or not at all when no manager exists.
 */
#include "core/localization/TextTranslatable.h"

#include "core/localization/LocalizationManager.h"

namespace skyvane {

std::string TextTranslatable::GetString(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key,
                                                  LocalizationManager::TextSizeChange::Default);
}

void TextTranslatable::Start() {
    if (LocalizationManager* manager = LocalizationManager::Instance()) {
        manager->AddTranslatableTextField(*this);
    }
}

}  // namespace skyvane
