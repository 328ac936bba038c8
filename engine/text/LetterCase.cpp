/*
 * Changes the case of UTF-8 text by decoding it to ICU's UTF-16 string, mapping it there and
 * encoding it again. The whole-text functions pass everything through Map, while the first-letter
 * ones cut the text after its first code point and map the pieces apart.
 */
#include "engine/text/LetterCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine {
namespace {

enum class Mapping { Upper, Lower };

std::string Map(std::string_view text, Mapping mapping) {
    if (text.empty()) {
        return {};
    }
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    if (mapping == Mapping::Upper) {
        // The root locale keeps the device's language out of the result: "i" becomes "I" even on a
        // Turkish device.
        unicode.toUpper(icu::Locale::getRoot());
    } else {
        unicode.toLower(icu::Locale::getRoot());
    }
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

// Byte length of the first code point; a broken lead byte counts as one code point, as ICU's
// decoder reads it.
std::size_t FirstCodePointLength(std::string_view text) {
    // U8_NEXT reads a byte before it looks at the length, so callers must rule out empty text.
    std::int32_t offset = 0;
    UChar32 c;
    U8_NEXT(text.data(), offset, static_cast<std::int32_t>(text.size()), c);
    (void)c;
    return static_cast<std::size_t>(offset);
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return Map(text, Mapping::Upper);
}

std::string ToLower(std::string_view text) {
    return Map(text, Mapping::Lower);
}

std::string UpperFirstLetter(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::size_t first = FirstCodePointLength(text);
    // The rest is copied byte for byte without passing through ICU.
    return Map(text.substr(0, first), Mapping::Upper) + std::string(text.substr(first));
}

std::string UpperFirstLetterLowerRest(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::size_t first = FirstCodePointLength(text);
    return Map(text.substr(0, first), Mapping::Upper) + Map(text.substr(first), Mapping::Lower);
}

}  // namespace engine
