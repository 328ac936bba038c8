/*
 * Checks how label markup becomes styled runs or plain text, and how outside text is escaped so
 * that it shows literally. Most cases go through Describe, which prints the runs from
 * ParseRichText in a compact notation, so one table of string pairs covers tags, nesting, colours
 * and malformed input. The escaping test chains the functions: the result of EscapeRichText goes
 * through RichTextPlainText and then, wrapped in other tags, through ParseRichText.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace engine;

// Runs written compactly: [text|style] for characters, [sprite=N|style] for inline sprites; the
// style lists the colour as #RRGGBBAA, size=N, b and i, and is left out when it is the label's.
std::string Describe(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (const RichTextRun& run : runs) {
        std::string style;
        // Parts are joined with one space in the order of the checks below, not of the tags, so a
        // size tag around a colour tag still prints the colour first.
        auto add = [&style](const std::string& part) {
            style += style.empty() ? part : " " + part;
        };
        if (run.color) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", run.color->r, run.color->g,
                          run.color->b, run.color->a);
            add(hex);
        }
        if (run.size) {
            char size[32];
            // %g drops trailing zeros, so 50 prints as "50" and 10.5 as "10.5".
            std::snprintf(size, sizeof size, "size=%g", *run.size);
            add(size);
        }
        if (run.bold) {
            add("b");
        }
        if (run.italic) {
            add("i");
        }
        std::string body = run.kind == RichTextRunKind::Sprite
                               ? "sprite=" + std::to_string(run.spriteIndex)
                               : run.text;
        // The text goes in unescaped, so an example containing a square bracket or a bar would be
        // ambiguous; none does.
        out += "[" + body + (style.empty() ? "" : "|" + style) + "]";
    }
    return out;
}

struct MarkupExample {
    std::string markup;
    std::string runs;
};

// Neighbouring characters of the same style share one run: with two bold tags open around x, the
// first close leaves one open, so x and y come out together as [xy|b]. An opening tag with an
// unreadable value stays as text, yet its closing tag is still dropped, as with the colour pink. A
// stray '<' does not swallow the tag after it, so in the example with 1, 2 and 3 the 3 still turns
// bold.
const MarkupExample kExamples[] = {
    {"", ""},
    {"plain text", "[plain text]"},
    // What the game's screens write.
    {"<sprite=0> 5000", "[sprite=0][ 5000]"},
    {"<sprite=1>50", "[sprite=1][50]"},
    {"1234<sprite=1>", "[1234][sprite=1]"},
    {"<sprite=2>7", "[sprite=2][7]"},
    {"<color=yellow>DELETED</color>", "[DELETED|#FFFF00FF]"},
    {"or wait <color=#ffcb06>2h 5m </color>until", "[or wait ][2h 5m |#FFCB06FF][until]"},
    {"bet slots <color=#FFCB06FF>6</color>/5", "[bet slots ][6|#FFCB06FF][/5]"},
    {"<color=yellow>wager limit - maxed out", "[wager limit - maxed out|#FFFF00FF]"},
    {"12\n<size=5>km/h</size>", "[12\n][km/h|size=5]"},
    {"<size=8>BET</size>\n$50", "[BET|size=8][\n$50]"},
    {"<size=30> 1 </size> 5 <size=30> 9 </size>", "[ 1 |size=30][ 5 ][ 9 |size=30]"},
    {"<color=#ffcb06><size=50>3 bets</size></color>\n<sprite=0>1,200",
     "[3 bets|#FFCB06FF size=50][\n][sprite=0][1,200]"},
    {"YOUR BETS: <b>1/3</b>", "[YOUR BETS: ][1/3|b]"},
    {"limit:<sprite=0>1,000", "[limit:][sprite=0][1,000]"},
    // Colours: short and long hex forms with alpha, names in any case.
    {"<color=#F00>a</color><color=#0F08>b</color>", "[a|#FF0000FF][b|#00FF0088]"},
    {"<color=#0a0b0c80>x", "[x|#0A0B0C80]"},
    {"<COLOR=Orange>x</Color>y", "[x|#FF8000FF][y]"},
    {"<color=purple>p<color=lightblue>l</color>p</color>",
     "[p|#A020F0FF][l|#ADD8E6FF][p|#A020F0FF]"},
    {"<color=red>a<color=blue>b</color>c</color>d", "[a|#FF0000FF][b|#0000FFFF][c|#FF0000FF][d]"},
    // Styles nest and stack.
    {"<b>a<i>b</i></b>c", "[a|b][b|b i][c]"},
    {"<b><b>x</b>y</b>z", "[xy|b][z]"},
    {"<color=green><size=10.5><sprite=3></size></color>", "[sprite=3|#00FF00FF size=10.5]"},
    {"<size=20>a<size=10>b</size>c</size>", "[a|size=20][b|size=10][c|size=20]"},
    // Closing tags with nothing to close have no effect; empty runs vanish.
    {"</b></color></size></i>x", "[x]"},
    {"a<b></b>b", "[ab]"},
    // Unknown tags and values that do not read stay as written.
    {"<u>x</u>", "[<u>x</u>]"},
    {"<color=pink>x</color>", "[<color=pink>x]"},
    {"<color=#FF>x", "[<color=#FF>x]"},
    {"<color=#GG0000>x", "[<color=#GG0000>x]"},
    {"<color>x", "[<color>x]"},
    {"<size=big>x", "[<size=big>x]"},
    {"<size=50%>x", "[<size=50%>x]"},
    {"<size=-3>x", "[<size=-3>x]"},
    {"<sprite=-1>x", "[<sprite=-1>x]"},
    {"<sprite=a>", "[<sprite=a>]"},
    {"<sprite>", "[<sprite>]"},
    {"<sprite=99999999999>", "[<sprite=99999999999>]"},
    {"<b=1>x", "[<b=1>x]"},
    {"<>", "[<>]"},
    {"a < b > c", "[a < b > c]"},
    {"1 <2 <b>3</b>", "[1 <2 ][3|b]"},
    {"x<", "[x<]"},
    {"<", "[<]"},
    // Literal parts.
    {"<noparse><b>x</b></noparse>y", "[<b>x</b>y]"},
    {"<b><noparse><sprite=0></noparse></b>", "[<sprite=0>|b]"},
    {"<noparse><i>never closed", "[<i>never closed]"},
    {"<NoParse><b></NOPARSE><b>x", "[<b>][x|b]"},
    {"a</noparse>b", "[ab]"},
};

TEST(RichText, MarkupParsesIntoItsRuns) {
    for (const MarkupExample& example : kExamples) {
        EXPECT_EQ(Describe(ParseRichText(example.markup)), example.runs) << example.markup;
    }
}

TEST(RichText, PlainTextDropsTagsAndSprites) {
    EXPECT_EQ(RichTextPlainText("<sprite=0> 5000"), " 5000");
    EXPECT_EQ(RichTextPlainText("<color=yellow>a</color>b\n<size=5>km/h</size>"), "ab\nkm/h");
    // Literal text and unknown tags count as visible characters, while a sprite leaves nothing
    // behind, not even a space.
    EXPECT_EQ(RichTextPlainText("<noparse><b></noparse> <u>"), "<b> <u>");
}

TEST(RichText, EscapedOutsideTextIsShownExactlyAsWritten) {
    // The names hold closing tags in several spellings, half-open brackets and whole tags, and
    // each has to survive as plain characters.
    const std::string names[] = {
        "Anna",
        "<color=red>Boss</color>",
        "</noparse><color=red>x",
        "</NOPARSE><b>y",
        "</noparse ><b>",
        "<sprite=0><sprite=1>",
        "a<<b>",
        "<noparse>",
        "<noparse></noparse></noparse>",
        "x<",
        "<",
        ">",
        "zoë <3",
    };
    for (const std::string& name : names) {
        std::string escaped = EscapeRichText(name);
        EXPECT_EQ(RichTextPlainText(escaped), name) << escaped;
        // Inside the game's own markup the name keeps the surrounding style and cannot change
        // what follows it.
        auto runs = ParseRichText("<b>" + escaped + "</b><color=red>!");
        // Stops here on a mismatch, since both runs are indexed below. Exactly two runs also means
        // that the pieces an escaped name is split into have merged into one bold run.
        ASSERT_EQ(runs.size(), 2u) << escaped;
        EXPECT_EQ(Describe({runs[0]}), "[" + name + "|b]") << escaped;
        EXPECT_EQ(Describe({runs[1]}), "[!|#FF0000FF]") << escaped;
    }
}

TEST(RichText, EscapingWrapsTextInNoparseAndKeepsEmptyTextEmpty) {
    EXPECT_EQ(EscapeRichText("Anna"), "<noparse>Anna</noparse>");
    // A block ends right after a '<', so inside a block that '<' is never followed by the
    // characters that would make it a closing tag.
    EXPECT_EQ(EscapeRichText("a<b"), "<noparse>a<</noparse><noparse>b</noparse>");
    EXPECT_EQ(EscapeRichText(""), "");
}

TEST(RichText, NamedAndHexColoursParseAloneToo) {
    Color32 c{1, 2, 3, 4};
    ASSERT_TRUE(TryParseRichTextColor("white", c));
    EXPECT_EQ(c, Color32(255, 255, 255, 255));
    ASSERT_TRUE(TryParseRichTextColor("#ffcb06", c));
    EXPECT_EQ(c, Color32(255, 203, 6, 255));
    EXPECT_FALSE(TryParseRichTextColor("#ffcb0", c));
    EXPECT_FALSE(TryParseRichTextColor("", c));
    // Both failed parses left the output alone: it still holds the colour read before, with 0xCB =
    // 203 and 0x06 = 6.
    EXPECT_EQ(c, Color32(255, 203, 6, 255));
}

}  // namespace
