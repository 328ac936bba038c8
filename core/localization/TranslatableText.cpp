/*
 * Fills labels with the text of their key: OnEnable checks the key, UpdateText looks the text up,
 * Cased applies the letter case and ShowText writes the result. The component types differ in the
 * case options they offer, in whether they set a font, and in when they skip the update. The label
 * found is kept in the base class, so later updates reuse it.
 */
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

// For "play NOW", upper gives "PLAY NOW", firstUpper gives "Play NOW" and onlyFirstUpper gives
// "Play now"; with no option set the text is returned unchanged.
std::string TranslatableLabel::Cased(const std::string& text, LetterCaseOptions options) {
    if (options.upper) {
        return engine::ToUpper(text);
    }
    if (options.lower) {
        return engine::ToLower(text);
    }
    if (options.firstUpper) {
        return engine::UpperFirstLetter(text);
    }
    if (options.onlyFirstUpper) {
        return engine::UpperFirstLetterLowerRest(text);
    }
    return text;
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
    ShowText(Cased(GetString(stringKey), {setUppercase, setLowercase, firstLetterUppercase}));
}

void TranslatableRichText::OnEnable() {
    // This test comes before the font is applied, so a label already made for the chosen language
    // keeps its font as well as its text.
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
    ShowText(Cased(GetString(stringKey), {setUppercase, setLowercase}));
}

void TranslatableRichTextUI::OnEnable() {
    if (stringKey.empty()) {
        engine::Log::Warning("String key not provided on object " + gameObject().name + "!");
        return;
    }
    UpdateText();
}

void TranslatableRichTextUI::UpdateText() {
    // The font is set here and not in OnEnable, so a direct call of UpdateText applies it too.
    ApplyLanguageFont();
    ShowText(Cased(GetString(stringKey),
                   {setUppercase, setLowercase, firstLetterUppercase, onlyFirstLetterUppercase}));
}

}  // namespace skyvane
