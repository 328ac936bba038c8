#include "screens/widgets/LanguageTextElement.h"

#include "core/localization/LocalizationManager.h"
#include "engine//ui/Text.h"
#include "engine/core/GameObject.h"

namespace skyvane {

void LanguageTextElement::Start() {
    if (!key.empty()) {
        UpdateText();
    }
}

void LanguageTextElement::UpdateText() {
    std::string text = LocalizationManager::GetLocalizedValue(key);
    if (text.empty()) {
        return;
    }
    // The labels of the game are one kind, plain or rich text alike.
    if (auto* label = GetComponent<engine::Text>()) {
        label->SetText(std::move(text));
    }
}

}  // namespace skyvane
