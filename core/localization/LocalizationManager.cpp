/*
 * Ties the stored language choice to the loaded tables. Awake settles the stored choice and loads
 * the tables for it, and SetLanguage repeats the load for a new choice. A look-up takes the
 * language from PlayerPrefs but the texts from the last load, so the two have to change together,
 * as SetLanguage does.
 */
#include "core/localization/LocalizationManager.h"

#include "core/localization/TextTranslatable.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"

namespace skyvane {

namespace {

// Built on first use, so a static look-up made before any load finds empty tables and returns the
// empty text.
LocalizationTables& Tables() {
    static LocalizationTables tables;
    return tables;
}

std::optional<std::string> ReadResource(const std::string& path) {
    return engine::Resources::LoadText(path);
}

}  // namespace

engine::Ref<LocalizationManager> LocalizationManager::m_instance;
std::string LocalizationManager::selectedFont;
bool LocalizationManager::showDetailsWhenStringNotFound = true;

LocalizationManager* LocalizationManager::Instance() {
    // The scene is searched only while the cached reference is empty; the result is null when the
    // search finds no manager.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<LocalizationManager>();
    }
    return m_instance.Get();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key,
                                                   TextSizeChange sizeChange) {
    // Copied on each look-up, so a change of the public flag takes effect with the next one.
    Tables().showDetailsWhenStringNotFound = showDetailsWhenStringNotFound;
    return Tables().GetLocalizedValue(key, sizeChange, GetChosenLanguage());
}

bool LocalizationManager::IsLanguageChoosen() {
    return engine::PlayerPrefs::HasKey(languagePrefsKey) &&
           !engine::PlayerPrefs::GetString(languagePrefsKey).empty();
}

std::string LocalizationManager::GetChosenLanguage() {
    return IsLanguageChoosen() ? engine::PlayerPrefs::GetString(languagePrefsKey) : "";
}

void LocalizationManager::SetLanguage(const std::string& language) {
    // Store first: the next line reads the choice back from PlayerPrefs.
    engine::PlayerPrefs::SetString(languagePrefsKey, language);
    LoadTables(GetChosenLanguage());
}

const StringTable& LocalizationManager::originalText() {
    return Tables().originalText();
}

const StringTable& LocalizationManager::localizedText() {
    return Tables().localizedText();
}

std::string LocalizationManager::GetFontForCurrentLanguage() {
    return selectedFont;
}

void LocalizationManager::AddTranslatableTextField(TextTranslatable& text) {
    m_translatableTextField.emplace_back(&text);
}

void LocalizationManager::LoadTables(std::string_view language) {
    selectedFont = defaultFonts;
    Tables().Load(language, ReadResource);
}

void LocalizationManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    // Tests for the key and not IsLanguageChoosen, because English is stored as "" and would
    // otherwise count as unset at each start. A system language "German" is stored as "german".
    if (!engine::PlayerPrefs::HasKey(languagePrefsKey)) {
        engine::PlayerPrefs::SetString(languagePrefsKey,
                                       InitialGameLanguage(engine::Application::systemLanguage()));
    }
    m_languagesList = LoadLanguageList(ReadResource);
    // Has to follow the block above, which may just have stored the language.
    LoadTables(GetChosenLanguage());
}

}  // namespace skyvane
