#pragma once
// Rich text: the markup of the labels, parsed into runs that the renderer draws one after the
// other. A run is either characters in one style or one inline sprite.
//
// The tags understood, with names in any letter case:
//   <color=#RGB>, <color=#RGBA>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=NAME>   ... </color>
//   <size=N>   (N in the label's font units, a decimal number)                       ... </size>
//   <b> ... </b>, <i> ... </i>
//   <sprite=N> (an inline picture of the label's sprite sheet, index N)
//   <noparse> ... </noparse> (everything in between is shown as written)
// Style tags nest: a closing tag goes back to the style that was in force before its opening
// tag, and a closing tag with no opening tag has no effect. A tag not in this list, or with a
// value that does not read (an unknown colour name, a size that is no number), is shown as the
// literal text it is, and so is a "<" with no ">" after it.
//
// Text from outside (other players' names) goes through EscapeRichText before it is put into
// markup, so that nothing in it can change the label's markup.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

enum class RichTextRunKind { Text, Sprite };

struct RichTextRun {
    RichTextRunKind kind = RichTextRunKind::Text;
    // The characters shown (text runs only), line breaks included.
    std::string text;
    // The sprite's index in the label's sprite sheet (sprite runs only).
    int spriteIndex = -1;
    // No colour: the label's own colour; no size: the label's font size.
    std::optional<Color32> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;

    bool operator==(const RichTextRun&) const = default;
};

// Neighbouring characters of one style form one run; empty runs are dropped.
std::vector<RichTextRun> ParseRichText(std::string_view markup);

// The characters a player reads, without tags; inline sprites contribute nothing.
std::string RichTextPlainText(std::string_view markup);

// Wraps text in <noparse> so that it is shown exactly as written. Every "<" of the text is
// followed by a closing and a new opening <noparse>, so that no "</noparse>" inside the text (in
// any letter case) can end the literal part early. Empty text stays empty, so that callers that
// treat an empty name specially still see it as empty.
std::string EscapeRichText(std::string_view text);

// The colours of <color=NAME>: black, blue, green, grey, lightblue, orange, purple, red, white,
// yellow (plain markup colours, so yellow is #FFFF00).
bool TryParseRichTextColor(std::string_view value, Color32& color);

}  // namespace engine
