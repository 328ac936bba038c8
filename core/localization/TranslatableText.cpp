#include "core/localization/TranslatableText.h"

#include "core/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

namespace {
constexpr const char* kKeyNotProvided = "String key not provided!";
}

engine::Text* TranslatableLabel::Label() {
    if (!m_label) {
        m_label = GetComponent<engine::Text>();
    }
    return m_label.Get();
}

void TranslatableLabel::ShowText(const std::string& text) {
    if (!text.empty() && Label() != nullptr) {
        Label()->SetText(text);
    }
}

void TranslatableLabel::ApplyLanguageFont() {
    std::string font = LocalizationManager::GetFontForCurrentLanguage();
    if (!font.empty() && Label() != nullptr) {
        Label()->SetFont(std::move(font));
    }
}

void TranslatableText::OnEnable() {
    if (stringKey.empty()) {
        engine::Log::Warning(kKeyNotProvided);
        return;
    }
    UpdateText();
}

void TranslatableText::UpdateText() {
    std::string text = GetString(stringKey);
    if (setUppercase) {
        text = engine::ToUpper(text);
    } else if (setLowercase) {
        text = engine::ToLower(text);
    } else if (firstLetterUppercase) {
        text = engine::UpperFirstLetter(text);
    }
    ShowText(text);
}

void TranslatableRichText::OnEnable() {
    if (actualLanguage == LocalizationManager::GetChosenLanguage()) {
        return;
    }
    ApplyLanguageFont();
    if (stringKey.empty()) {
        engine::Log::Warning(kKeyNotProvided);
        return;
    }
    UpdateText();
}

void TranslatableRichText::UpdateText() {
    std::string text = GetString(stringKey);
    if (setUppercase) {
        text = engine::ToUpper(text);
    } else if (setLowercase) {
        text = engine::ToLower(text);
    }
    ShowText(text);
}

void TranslatableRichTextUI::OnEnable() {
    if (stringKey.empty()) {
        engine::Log::Warning("String key not provided on object " + gameObject().name + "!");
        return;
    }
    UpdateText();
}

void TranslatableRichTextUI::UpdateText() {
    ApplyLanguageFont();
    std::string text = GetString(stringKey);
    if (setUppercase) {
        text = engine::ToUpper(text);
    } else if (setLowercase) {
        text = engine::ToLower(text);
    } else if (firstLetterUppercase) {
        text = engine::UpperFirstLetter(text);
    } else if (onlyFirstLetterUppercase) {
        text = engine::UpperFirstLetterLowerRest(text);
    }
    ShowText(text);
}

}  // namespace skyvane
