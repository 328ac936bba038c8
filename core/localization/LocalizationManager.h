#pragma once
// The chosen language and the look-up of every text the player reads. The manager lives in
// "Managers" and survives scene loads; it keeps the chosen language in the key-value store under
// "game-language" (empty for the base table), loads the tables when it wakes and on SetLanguage,
// and answers look-ups through the static GetLocalizedValue. The tables are static, so a look-up
// answers from the last load even while no manager exists.
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguageInfoObject.h"
#include "core/localization/LocalizationTables.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace skyvane {

class TextTranslatable;

class LocalizationManager : public engine::Component {
public:
    using TextSizeChange = skyvane::TextSizeChange;

    static constexpr const char* languagePrefsKey = "game-language";
    static constexpr const char* languageResourcesPath = "Languages";

    static LocalizationManager* Instance();

    static std::string GetLocalizedValue(std::string_view key,
                                         TextSizeChange sizeChange = TextSizeChange::Default);
    static bool IsLanguageChoosen();
    static std::string GetChosenLanguage();
    // Stores the language and loads its tables. Texts already shown stay; the callers restart.
    void SetLanguage(const std::string& language);

    // The base table and the chosen language's table of the last load.
    static const StringTable& originalText();
    static const StringTable& localizedText();
    // When true, the warning about a key missing from the chosen table names the key.
    static bool showDetailsWhenStringNotFound;

    // The font of the rich-text labels for every language, set in the scene (a font name).
    std::string defaultFonts;
    static std::string GetFontForCurrentLanguage();

    const std::vector<LanguageInfoObject>& LanguagesList() const { return m_languagesList; }
    const std::vector<engine::Ref<TextTranslatable>>& TranslatableTextField() const {
        return m_translatableTextField;
    }
    void AddTranslatableTextField(TextTranslatable& text);

protected:
    void Awake() override;

private:
    void LoadTables(std::string_view language);

    static engine::Ref<LocalizationManager> m_instance;
    static std::string selectedFont;
    std::vector<LanguageInfoObject> m_languagesList;
    std::vector<engine::Ref<TextTranslatable>> m_translatableTextField;
};

}  // namespace skyvane
