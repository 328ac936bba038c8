#pragma once
// Fills the "{0}" places of a localized text with its one argument.
#include <string>
#include <string_view>

namespace skyvane {

inline std::string FormatWithArgument(std::string_view text, std::string_view argument) {
    std::string result;
    constexpr std::string_view place = "{0}";
    std::size_t from = 0;
    for (std::size_t at = text.find(place); at != std::string_view::npos;
         at = text.find(place, from)) {
        result.append(text.substr(from, at - from));
        result.append(argument);
        from = at + place.size();
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace skyvane
