/*
 * Loads the base table and the chosen language's table through a reader passed in by the caller,
 * and looks keys up in them. Load fills both tables; GetLocalizedValue tries the chosen one, then
 * the base, and applies the letter case last. The class does not remember which language it
 * loaded, so the caller has to pass a look-up the same language that it gave to Load.
 */
#include "core/localization/LocalizationTables.h"

#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"

namespace skyvane {
namespace {

StringTable ReadTable(const std::string& path, std::string_view language,
                      const TextResourceReader& read) {
    // An empty std::function would throw when called, so it is treated as a missing resource.
    std::optional<std::string> xml = read ? read(path) : std::nullopt;
    if (!xml) {
        engine::Log::Warning("Cannot find " + std::string(language) + " language xml file!");
        return {};
    }
    return ReadStringTable(*xml, path);
}

}  // namespace

std::string ApplyTextSizeChange(std::string_view text, TextSizeChange sizeChange) {
    switch (sizeChange) {
        case TextSizeChange::Uppercase:
            return engine::ToUpper(text);
        case TextSizeChange::Lowercase:
            return engine::ToLower(text);
        case TextSizeChange::FirstLetterCapital:
            return engine::UpperFirstLetter(text);
        case TextSizeChange::OnlyFirstLetterCapital:
            return engine::UpperFirstLetterLowerRest(text);
        case TextSizeChange::Default:
            break;
    }
    // Default, and a value outside the enum, return the text unchanged.
    return std::string(text);
}

std::string BaseTablePath() {
    return std::string(languageResourcesPath) + "/strings";
}

std::string LanguageTablePath(std::string_view internalName) {
    return std::string(languageResourcesPath) + "/strings-" + std::string(internalName);
}

std::string LanguageListPath() {
    return std::string(languageResourcesPath) + "/listOfAvailableLanguages";
}

std::vector<LanguageInfoObject> LoadLanguageList(const TextResourceReader& read) {
    std::optional<std::string> xml = read ? read(LanguageListPath()) : std::nullopt;
    // A missing list is not logged, unlike a missing table.
    if (!xml) {
        return {};
    }
    return ReadLanguageList(*xml);
}

std::string InitialGameLanguage(std::string_view systemLanguageName) {
    std::string language = engine::ToLower(systemLanguageName);
    // The empty name makes Load skip the second table, as the base table already holds the English
    // texts.
    return language == "english" ? std::string() : language;
}

void LocalizationTables::Load(std::string_view language, const TextResourceReader& read) {
    m_originalText = ReadTable(BaseTablePath(), language, read);
    // Without this, going from "german" back to "" would keep the German table.
    m_localizedText.clear();
    if (!language.empty()) {
        m_localizedText = ReadTable(LanguageTablePath(language), language, read);
    }
}

std::string LocalizationTables::GetLocalizedValue(std::string_view key, TextSizeChange sizeChange,
                                                  std::string_view chosenLanguage) const {
    // The map is keyed by std::string with the default hash, which cannot search by string_view.
    const std::string wanted(key);
    const bool languageChosen = !chosenLanguage.empty();
    if (languageChosen) {
        // An entry with an empty text still counts as found, so it does not fall back to the base
        // table.
        if (auto it = m_localizedText.find(wanted); it != m_localizedText.end()) {
            return ApplyTextSizeChange(it->second, sizeChange);
        }
    }
    auto it = m_originalText.find(wanted);
    // A key in neither table returns before the warning, so the log names only keys that the base
    // table can answer.
    if (it == m_originalText.end()) {
        return {};
    }
    if (languageChosen) {
        if (showDetailsWhenStringNotFound) {
            engine::Log::Warning("Cannot find string with key <color=yellow>" + wanted +
                                 "</color> in " + std::string(chosenLanguage) + " language xml.");
        } else {
            engine::Log::Warning("Cannot find string in " + std::string(chosenLanguage) +
                                 " language xml.");
        }
    }
    return ApplyTextSizeChange(it->second, sizeChange);
}

}  // namespace skyvane
