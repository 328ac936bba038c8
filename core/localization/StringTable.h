#pragma once
// The string tables: XML texts built into the game, one per language, mapping a string key to
// the text the player reads.
//
// A table is a "resources" element (several are read in document order; other top-level nodes
// are ignored) whose every child node is one entry. The key is the value of the entry's first
// attribute, whatever its name ("name" in our tables); an entry without attributes has the key
// "key.invalid". The value is the entry's text content with the XML entities decoded, then
// unescaped as a regular-expression literal (\n is a line break, \u00e9 an "é", ...), and then
// stripped of the HTML entities that the tables use to write rich-text tags. When a key comes
// twice, the first entry wins.
#include <string>
#include <string_view>
#include <unordered_map>

namespace skyvane {

using StringTable = std::unordered_map<std::string, std::string>;

// The key of an entry without attributes.
inline constexpr std::string_view kInvalidStringKey = "key.invalid";

// Whether the values of a table are unescaped as regular-expression literals. The authoring aid
// reads them as written.
enum class TableEscapes { Unescape, KeepAsWritten };

// Reads a table from its XML text. Text that is not well-formed XML gives an empty table and a
// warning naming resourceName.
StringTable ReadStringTable(std::string_view xml, std::string_view resourceName,
                            TableEscapes escapes = TableEscapes::Unescape);

// Undoes regular-expression escapes: \a \b \t \n \v \f \r \e, \xHH, \uHHHH, octal \nnn, \cX,
// and a backslash before any other character gives that character. Returns false, leaving
// result untouched, when an escape is malformed (a lone trailing backslash, too few hex digits,
// \c without a control letter).
bool UnescapeRegexLiteral(std::string_view text, std::string& result);

// "&amp;lt;" and "&lt;" become "<", "&amp;gt;" and "&gt;" become ">", "&quot;" a double quote and
// "&apos;" a single quote, replaced in that order.
std::string ReplaceTableEntities(std::string text);

}  // namespace skyvane
