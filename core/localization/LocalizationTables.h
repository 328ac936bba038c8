#pragma once
// The texts of the chosen language, with English as the base: the base table answers every key
// that the chosen language's table lacks, and a key in neither gives the empty text. This is the
// logic behind LocalizationManager, which keeps the chosen language in the key-value store and
// passes it to every look-up.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguageInfoObject.h"
#include "core/localization/StringTable.h"

namespace skyvane {

// The letter case of a looked-up text.
enum class TextSizeChange {
    Default = 0,
    Uppercase = 1,
    Lowercase = 2,
    // The first letter upper-cased, the rest kept.
    FirstLetterCapital = 3,
    // The first letter upper-cased, the rest lower-cased.
    OnlyFirstLetterCapital = 4,
};

std::string ApplyTextSizeChange(std::string_view text, TextSizeChange sizeChange);

// Reads a built-in text resource by its path without extension ("Languages/strings"); nullopt
// when there is none.
using TextResourceReader = std::function<std::optional<std::string>(const std::string& path)>;

inline constexpr std::string_view languageResourcesPath = "Languages";
// "Languages/strings", the base table.
std::string BaseTablePath();
// "Languages/strings-" + the internal name.
std::string LanguageTablePath(std::string_view internalName);
// "Languages/listOfAvailableLanguages".
std::string LanguageListPath();

// The selectable languages; empty when the list resource is missing.
std::vector<LanguageInfoObject> LoadLanguageList(const TextResourceReader& read);

// The language stored on the first start of a new installation: the device's one-word English
// language name lower-cased, with English stored as "" (the base table).
std::string InitialGameLanguage(std::string_view systemLanguageName);

class LocalizationTables {
public:
    // Replaces both tables: the base table, and the table of language unless it is "" (then
    // the chosen table stays empty). A missing table logs a warning naming language and stays
    // empty.
    void Load(std::string_view language, const TextResourceReader& read);

    // The text of key for the chosen language ("" when none is chosen): the chosen table's
    // text, else the base table's (with a warning when a language is chosen), else "".
    std::string GetLocalizedValue(std::string_view key, TextSizeChange sizeChange,
                                  std::string_view chosenLanguage) const;

    const StringTable& originalText() const { return m_originalText; }
    const StringTable& localizedText() const { return m_localizedText; }

    // When true, the warning about a key missing from the chosen table names the key.
    bool showDetailsWhenStringNotFound = true;

private:
    StringTable m_originalText;
    StringTable m_localizedText;
};

}  // namespace skyvane
