/*
 * Turns a locale or a language name into the English name the localization expects. The
 * environment lookup picks one variable and hands its value to the name lookup, which tries full
 * names first and then the language code. Both fall back to "English", so callers get a usable
 * name.
 */
#include "engine/device/SystemLanguage.h"

#include <array>
#include <cstdlib>

namespace engine {

namespace {

struct Language {
    const char* code;
    const char* name;
};

// ISO 639-1 codes of the languages the game may meet.
constexpr std::array<Language, 32> kLanguages = {{
    {"ar", "Arabic"},     {"bg", "Bulgarian"}, {"ca", "Catalan"},    {"cs", "Czech"},
    {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},  {"fi", "Finnish"},    {"fr", "French"},
    {"he", "Hebrew"},     {"hr", "Croatian"},  {"hu", "Hungarian"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "Serbian"},   {"sv", "Swedish"},    {"uk", "Ukrainian"},
}};

// Changes ASCII letters only, so the result does not depend on the process locale; other bytes
// pass through.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace

std::string SystemLanguageName(std::string_view localeOrName) {
    std::string text = Lower(localeOrName);
    for (const Language& language : kLanguages) {
        if (text == Lower(language.name)) {
            return language.name;
        }
    }
    // language[_territory][.codeset][@modifier], or a tag such as en-US.
    std::size_t end = text.find_first_of("_-.@");
    // "pl_PL.UTF-8" is "pl_pl.utf-8" by now and is cut to "pl"; with no separator, as in "it", the
    // whole text is the code.
    std::string code = text.substr(0, end);
    for (const Language& language : kLanguages) {
        if (code == language.code) {
            return language.name;
        }
    }
    return "English";
}

std::string SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first non-empty one decides alone: LC_ALL=C gives
        // "English" even when LANG names another language.
        if (value != nullptr && value[0] != '\0') {
            return SystemLanguageName(value);
        }
    }
    return "English";
}

}  // namespace engine
