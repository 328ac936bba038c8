/*
 * Parses label markup into styled runs in a single pass from left to right. Parser::Run() hands
 * plain stretches to AddText() and tag bodies to ApplyTag(), which changes the open style state
 * that CurrentStyle() stamps on later runs. A tag that is refused changes no state and goes out as
 * text, so malformed markup still yields a result and no error. EscapeRichText() relies on how the
 * parser treats noparse parts, so the two must be changed together.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <limits>

#include "engine/text/HexDigits.h"

namespace engine {

namespace {

constexpr std::string_view kNoparseOpen = "<noparse>";
constexpr std::string_view kNoparseClose = "</noparse>";

// Folds ASCII letters only, whatever the locale, so bytes of multi-byte characters compare as they
// are.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The short forms #RGB and #RGBA repeat each digit, as in web colours.
bool TryParseShortHexColor(std::string_view value, Color32& color) {
    if ((value.size() != 4 && value.size() != 5) || value[0] != '#') {
        return false;
    }
    // Alpha starts opaque and is overwritten only when a fourth digit is present.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < value.size(); ++i) {
        int digit = HexDigitValue(value[i]);
        if (digit < 0) {
            return false;
        }
        // Multiplying by 17 repeats the hex digit: A is 10, and 10 * 17 = 170, which is AA.
        channels[i - 1] = static_cast<std::uint8_t>(digit * 17);
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A plain decimal number: digits with at most one point, at least one digit.
std::optional<float> ParseSize(std::string_view value) {
    bool digit = false;
    bool point = false;
    // This check comes first because from_chars would also take a minus sign, an exponent or words
    // such as "inf". Here "-2" and "1e3" fail on a character, "1.2.3" on its second point, and "."
    // for want of a digit.
    for (char c : value) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) {
        return std::nullopt;
    }
    float size = 0.0f;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size()) {
        return std::nullopt;
    }
    return size;
}

std::optional<int> ParseSpriteIndex(std::string_view value) {
    if (value.empty()) {
        return std::nullopt;
    }
    // Rules out the minus sign that from_chars accepts for an int, so an index is never negative.
    for (char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    int index = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    // A number too large for int ends here as an error, and its sprite tag then stays visible as
    // text.
    if (error != std::errc() || end != value.data() + value.size()) {
        return std::nullopt;
    }
    return index;
}

// Good for one Run(), which moves the runs out at its end. The parser keeps only a view, so the
// markup must outlive it.
class Parser {
public:
    explicit Parser(std::string_view markup) : m_markup(markup) {}

    std::vector<RichTextRun> Run() {
        std::size_t i = 0;
        while (i < m_markup.size()) {
            if (m_noparse) {
                // Inside a literal part nothing but the closing tag is looked for. If there is
                // none, the rest of the markup is literal, and close equals the size, so nothing
                // is skipped after it.
                std::size_t close = FindNoparseClose(i);
                AddText(m_markup.substr(i, close - i));
                i = close == m_markup.size() ? close : close + kNoparseClose.size();
                m_noparse = false;
                continue;
            }
            std::size_t open = m_markup.find('<', i);
            if (open == std::string_view::npos) {
                AddText(m_markup.substr(i));
                break;
            }
            AddText(m_markup.substr(i, open - i));
            // Stopping at another "<" as well as ">" keeps a lone "<" from swallowing a later tag:
            // in "a < b <b>c" the first one becomes text and "<b>" still works.
            std::size_t end = m_markup.find_first_of("<>", open + 1);
            if (end != std::string_view::npos && m_markup[end] == '>' &&
                ApplyTag(m_markup.substr(open + 1, end - open - 1))) {
                i = end + 1;
            } else {
                // Only the "<" is put out, and scanning resumes right behind it. AddText() joins
                // the pieces, so a refused tag does not split its run.
                AddText(m_markup.substr(open, 1));
                i = open + 1;
            }
        }
        return std::move(m_runs);
    }

private:
    // Finds the first closing tag at or after from, in any letter case, and returns the markup's
    // size when there is none. Opening tags inside are not counted, so literal parts do not nest.
    std::size_t FindNoparseClose(std::size_t from) const {
        for (std::size_t i = m_markup.find('<', from); i != std::string_view::npos;
             i = m_markup.find('<', i + 1)) {
            if (StartsWithIgnoreCase(m_markup.substr(i), kNoparseClose)) {
                return i;
            }
        }
        return m_markup.size();
    }

    // Applies the tag between "<" and ">"; false when it is not one of ours, so it stays text.
    bool ApplyTag(std::string_view tag) {
        if (!tag.empty() && tag[0] == '/') {
            return ApplyClosingTag(tag.substr(1));
        }
        std::size_t equals = tag.find('=');
        std::string_view name = tag.substr(0, equals);
        std::string_view value =
            equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
        bool hasValue = equals != std::string_view::npos;
        // Having "=" decides which names are possible: "<b=1>" and "<color>" are both refused.
        // Names are compared whole, so "<b >" is refused as well.
        if (!hasValue) {
            if (EqualsIgnoreCase(name, "b")) {
                // A depth rather than a flag, so in "<b><b>x</b>y</b>" the y is still bold.
                ++m_bold;
                return true;
            }
            if (EqualsIgnoreCase(name, "i")) {
                ++m_italic;
                return true;
            }
            if (EqualsIgnoreCase(name, "noparse")) {
                m_noparse = true;
                return true;
            }
            return false;
        }
        if (EqualsIgnoreCase(name, "color")) {
            Color32 color;
            // The value is read before anything is pushed, so a refused tag leaves no entry for a
            // later closing tag to pop.
            if (!TryParseRichTextColor(value, color)) {
                return false;
            }
            m_colors.push_back(color);
            return true;
        }
        if (EqualsIgnoreCase(name, "size")) {
            std::optional<float> size = ParseSize(value);
            if (!size) {
                return false;
            }
            m_sizes.push_back(*size);
            return true;
        }
        if (EqualsIgnoreCase(name, "sprite")) {
            std::optional<int> index = ParseSpriteIndex(value);
            if (!index) {
                return false;
            }
            // A sprite carries the style in force and always gets its own run; text after it
            // starts a new one, because AddText() merges only into text runs.
            RichTextRun run = CurrentStyle();
            run.kind = RichTextRunKind::Sprite;
            run.spriteIndex = *index;
            m_runs.push_back(std::move(run));
            return true;
        }
        return false;
    }

    // Each kind of tag closes independently of the others, so overlapping tags work: in
    // "<b><i>x</b>y" the y is italic but not bold. Depths stop at zero and empty stacks are left
    // alone, so an extra closing tag disappears without effect.
    bool ApplyClosingTag(std::string_view name) {
        if (EqualsIgnoreCase(name, "b")) {
            m_bold = m_bold > 0 ? m_bold - 1 : 0;
        } else if (EqualsIgnoreCase(name, "i")) {
            m_italic = m_italic > 0 ? m_italic - 1 : 0;
        } else if (EqualsIgnoreCase(name, "color")) {
            if (!m_colors.empty()) {
                m_colors.pop_back();
            }
        } else if (EqualsIgnoreCase(name, "size")) {
            if (!m_sizes.empty()) {
                m_sizes.pop_back();
            }
        } else if (!EqualsIgnoreCase(name, "noparse")) {
            // NOTE: a stray </noparse> outside a literal part is swallowed like the other
            // closing tags; anything else is not ours and stays text.
            return false;
        }
        return true;
    }

    RichTextRun CurrentStyle() const {
        RichTextRun run;
        // The innermost open tag wins. With none open the optional stays empty, which leaves the
        // choice to the label.
        if (!m_colors.empty()) {
            run.color = m_colors.back();
        }
        if (!m_sizes.empty()) {
            run.size = m_sizes.back();
        }
        run.bold = m_bold > 0;
        run.italic = m_italic > 0;
        return run;
    }

    void AddText(std::string_view text) {
        if (text.empty()) {
            return;
        }
        RichTextRun style = CurrentStyle();
        if (!m_runs.empty()) {
            RichTextRun& last = m_runs.back();
            // Merging depends on the resulting style and not on the tags between, so "a<b></b>b"
            // gives the single run "ab".
            if (last.kind == RichTextRunKind::Text && last.color == style.color &&
                last.size == style.size && last.bold == style.bold && last.italic == style.italic) {
                last.text.append(text);
                return;
            }
        }
        style.text.assign(text);
        m_runs.push_back(std::move(style));
    }

    std::string_view m_markup;
    std::vector<RichTextRun> m_runs;
    std::vector<Color32> m_colors;
    std::vector<float> m_sizes;
    int m_bold = 0;
    int m_italic = 0;
    bool m_noparse = false;
};

struct NamedColor {
    std::string_view name;
    Color32 color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 255}},           {"blue", {0, 0, 255, 255}},
    {"green", {0, 255, 0, 255}},         {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"orange", {255, 128, 0, 255}},
    {"purple", {160, 32, 240, 255}},     {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},     {"yellow", {255, 255, 0, 255}},
};

}  // namespace

bool TryParseRichTextColor(std::string_view value, Color32& color) {
    // A leading "#" commits to the hex forms; the names are not tried after it. The short form is
    // tried once the long one has failed.
    if (!value.empty() && value[0] == '#') {
        return TryParseHexColor(value, color) || TryParseShortHexColor(value, color);
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(value, named.name)) {
            color = named.color;
            return true;
        }
    }
    return false;
}

std::vector<RichTextRun> ParseRichText(std::string_view markup) {
    return Parser(markup).Run();
}

std::string RichTextPlainText(std::string_view markup) {
    std::string plain;
    for (const RichTextRun& run : ParseRichText(markup)) {
        // Sprite runs have empty text, so they need no test here.
        plain += run.text;
    }
    return plain;
}

std::string EscapeRichText(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // For "a<b" the result is "<noparse>a<</noparse><noparse>b</noparse>", which parses back to
    // the one run "a<b". It has to be inserted where tags are being read: inside another noparse
    // part its own opening tag would show as text.
    std::string escaped(kNoparseOpen);
    for (char c : text) {
        escaped += c;
        if (c == '<') {
            // The "<" just written cannot start a tag: the next characters close the literal
            // part themselves, and the rest of the text is in a new one.
            escaped += kNoparseClose;
            escaped += kNoparseOpen;
        }
    }
    escaped += kNoparseClose;
    return escaped;
}

}  // namespace engine
