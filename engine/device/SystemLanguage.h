#pragma once
// The device's language as a one-word English name ("Polish", "Italian"), the form the
// localization keys its first choice of table on. A locale ("pl_PL.UTF-8", "it", "en-US") or
// a name in any letter case maps through a small table of the languages the game may meet;
// C, POSIX and anything unknown read as "English".
#include <string>
#include <string_view>

namespace engine {

std::string SystemLanguageName(std::string_view localeOrName);

// The name for the environment's locale: the first set of LC_ALL, LC_MESSAGES and LANG.
std::string SystemLanguageFromEnvironment();

}  // namespace engine
