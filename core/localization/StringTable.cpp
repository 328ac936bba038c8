#include "core/localization/StringTable.h"

#include <pugixml.hpp>

#include <cstdint>
#include <utility>

#include "core/localization/XmlTextContent.h"
#include "engine/log/Log.h"
#include "engine/text/HexDigits.h"

namespace skyvane {
namespace {

// Writes one code point as one to four bytes: the lead byte carries the top bits, each later byte
// six more. U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9. Surrogates are not checked here, so
// the caller must have resolved them.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads exactly count hex digits at text[pos]; -1 when there are fewer.
long ReadHex(std::string_view text, std::size_t pos, int count) {
    if (pos + count > text.size()) {
        return -1;
    }
    long value = 0;
    for (int i = 0; i < count; ++i) {
        int digit = engine::HexDigitValue(text[pos + i]);
        if (digit < 0) {
            return -1;
        }
        // "1F" goes 1, then 1 * 16 + 15 = 31. A result is never negative, which leaves -1 free to
        // mean failure.
        value = value * 16 + digit;
    }
    return value;
}

// Takes a long so that the -1 of ReadHex can be passed in and is simply no surrogate.
bool IsHighSurrogate(long u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(long u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

bool UnescapeRegexLiteral(std::string_view text, std::string& result) {
    // Built apart from result, which is assigned only at the end; this is what leaves it untouched
    // on failure.
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // Other bytes are copied as they are, so multi-byte UTF-8 characters pass through whole.
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            return false;
        }
        char e = text[i + 1];
        // From here i stands just after the escape letter, where the cases below look for their
        // digits.
        i += 2;
        switch (e) {
            case 'a':
                out += '\a';
                break;
            case 'b':
                out += '\b';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'v':
                out += '\v';
                break;
            case 'f':
                out += '\f';
                break;
            case 'r':
                out += '\r';
                break;
            case 'e':
                out += '\x1B';
                break;
            case 'x': {
                long value = ReadHex(text, i, 2);
                if (value < 0) {
                    return false;
                }
                // The value is a code point, not a raw byte: \xE9 adds the two bytes C3 A9.
                AppendUtf8(out, static_cast<char32_t>(value));
                i += 2;
                break;
            }
            case 'u': {
                long unit = ReadHex(text, i, 4);
                if (unit < 0) {
                    return false;
                }
                i += 4;
                char32_t codePoint = static_cast<char32_t>(unit);
                // A character outside the basic plane is written as two escaped UTF-16 halves.
                if (IsHighSurrogate(unit)) {
                    long low = (i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'u')
                                   ? ReadHex(text, i + 2, 4)
                                   : -1;
                    if (IsLowSurrogate(low)) {
                        codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    } else {
                        codePoint = 0xFFFD;
                    }
                } else if (IsLowSurrogate(unit)) {
                    codePoint = 0xFFFD;
                }
                AppendUtf8(out, codePoint);
                break;
            }
            case 'c': {
                if (i >= text.size()) {
                    return false;
                }
                char letter = text[i];
                if (letter >= 'a' && letter <= 'z') {
                    letter = static_cast<char>(letter - 'a' + 'A');
                }
                // The control letters run from '@' to '_', giving codes 0 to 31; \cj and \cJ both
                // give 0x4A - 0x40 = 10, a line feed.
                if (letter < '@' || letter > '_') {
                    return false;
                }
                out += static_cast<char>(letter - '@');
                ++i;
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    // Up to three octal digits, kept to one byte's range.
                    int value = e - '0';
                    // The first digit is already in value, so at most two more are taken: \101
                    // goes 1, 8, 65, which is "A". A shorter run ends at the first character that
                    // is no octal digit.
                    for (int digits = 1; digits < 3 && i < text.size(); ++digits) {
                        char d = text[i];
                        if (d < '0' || d > '7') {
                            break;
                        }
                        value = value * 8 + (d - '0');
                        ++i;
                    }
                    // Three digits reach 511, so the mask matters: \777 becomes 255.
                    AppendUtf8(out, static_cast<char32_t>(value & 0xFF));
                } else {
                    out += e;
                }
                break;
        }
    }
    result = std::move(out);
    return true;
}

std::string ReplaceTableEntities(std::string text) {
    static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;lt;", "<"}, {"&amp;gt;", ">"}, {"&lt;", "<"},
        {"&gt;", ">"},     {"&quot;", "\""},  {"&apos;", "'"},
    };
    // One full pass per entity, in table order. A bare "&amp;" is not in the list and stays.
    for (const auto& [entity, replacement] : kEntities) {
        std::size_t pos = 0;
        while ((pos = text.find(entity, pos)) != std::string::npos) {
            text.replace(pos, entity.size(), replacement);
            // Continues behind the inserted character. No replacement contains "&", so none can
            // begin a new entity.
            pos += replacement.size();
        }
    }
    return text;
}

StringTable ReadStringTable(std::string_view xml, std::string_view resourceName,
                            TableEscapes escapes) {
    StringTable table;
    pugi::xml_document document;
    // parse_fragment allows several top-level elements; it also lets an empty text through as an
    // empty table without a warning.
    pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
    if (!parsed) {
        engine::Log::Warning("Cannot read " + std::string(resourceName) +
                             " language xml file: " + parsed.description());
        return table;
    }
    for (pugi::xml_node resources : document.children("resources")) {
        for (pugi::xml_node entry : resources.children()) {
            pugi::xml_attribute first = entry.first_attribute();
            // Entries without attributes share one key, so only the first of them is kept.
            std::string key = first ? first.value() : std::string(kInvalidStringKey);
            // Checked before the value is read, so a repeated key costs no work and logs no
            // unescape warning. The table spans all "resources" elements, so the first entry wins
            // across them too.
            if (table.contains(key)) {
                continue;
            }
            std::string value = XmlTextContent(entry);
            std::string unescaped;
            if (escapes == TableEscapes::Unescape) {
                if (UnescapeRegexLiteral(value, unescaped)) {
                    value = std::move(unescaped);
                } else {
                    engine::Log::Warning("Cannot unescape string with key " + key + " in " +
                                         std::string(resourceName) + ", it is kept as written.");
                }
            }
            table.emplace(std::move(key), ReplaceTableEntities(std::move(value)));
        }
    }
    return table;
}

}  // namespace skyvane
