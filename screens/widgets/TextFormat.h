/*
 * One left-to-right scan copies the text and swaps in the arguments. An inserted argument is not
 * scanned again, so braces inside it stay as they are.
 */
#pragma once
// Fills the numbered places of a localized text ("{0}", "{1}", ...) with its arguments.
#include <initializer_list>
#include <string>
#include <string_view>

namespace skyvane {

inline std::string FormatWithArguments(std::string_view text,
                                       std::initializer_list<std::string_view> arguments) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', from)) {
        const std::size_t close = text.find('}', at);
        std::size_t index = 0;
        bool numbered = close != std::string_view::npos && close > at + 1;
        for (std::size_t i = at + 1; numbered && i < close; ++i) {
            numbered = text[i] >= '0' && text[i] <= '9';
            index = index * 10 + static_cast<std::size_t>(text[i] - '0');
        }
        // Not a place that can be filled: the brace is copied as plain text and the scan resumes
        // right after it. With one argument "A", the text "{x} {1} {0}" becomes "{x} {1} A".
        if (!numbered || index >= arguments.size()) {
            result.append(text.substr(from, at + 1 - from));
            from = at + 1;
            continue;
        }
        result.append(text.substr(from, at - from));
        result.append(arguments.begin()[index]);
        from = close + 1;
    }
    result.append(text.substr(from));
    return result;
}

inline std::string FormatWithArgument(std::string_view text, std::string_view argument) {
    return FormatWithArguments(text, {argument});
}

}  // namespace skyvane
