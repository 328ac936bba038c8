#pragma once
// The selectable languages. The list is an XML text whose "resources" element holds pairs of
// elements: the first of a pair gives the name shown to the player, the second the internal
// name (the stored "game-language", the table suffix and the flag picture's name). An element
// without attributes gives an empty name, so every element of our list carries one.
#include <string>
#include <string_view>
#include <vector>

namespace skyvane {

struct LanguageInfoObject {
    std::string languageDisplayName;
    std::string languageInternalName;

    bool operator==(const LanguageInfoObject&) const = default;
};

// Reads the pairs in document order; an unpaired last element is ignored. Text that is not
// well-formed XML gives an empty list and a warning.
std::vector<LanguageInfoObject> ReadLanguageList(std::string_view xml);

}  // namespace skyvane
