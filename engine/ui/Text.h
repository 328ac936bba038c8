#pragma once
// A text label draws a text in its widget's rectangle with a font, a size, an alignment and its
// colour. With richText on (the default) the text is markup: the renderer and the layout turn it
// into styled runs (colours, sizes, bold, italic, inline sprites) with the parser of
// engine/ui/RichText.h, and show tags it does not know as text. With richText off the text is
// shown exactly as it stands.
//
// With enableAutoSizing the label is drawn at the largest size from fontSizeMin to fontSizeMax
// at which the text fits its rectangle; fontSize is then only the size it was authored with.
// Fitting needs the glyphs' measures, which only the renderer has: it reports the size it chose
// through SetFontSizeUsed, and fontSizeUsed() gives fontSize until it has.
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

// Where the text sits in its rectangle, vertically then horizontally.
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    // The font the labels use unless they name another.
    static constexpr const char* kDefaultFont = "DejaVuSans";

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    bool enableAutoSizing() const { return m_autoSizing; }
    void SetEnableAutoSizing(bool value) { m_autoSizing = value; }
    float fontSizeMin() const { return m_fontSizeMin; }
    void SetFontSizeMin(float size) { m_fontSizeMin = size; }
    // The largest size auto-sizing may choose.
    float fontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMax(float size) { m_fontSizeMax = size; }
    // The size the label is drawn at: fontSize, or with auto-sizing the size the renderer chose
    // (fontSize until it has chosen one), never beyond fontSizeMin..fontSizeMax.
    float fontSizeUsed() const;
    void SetFontSizeUsed(float size) { m_fontSizeUsed = size; }

    TextAlignment alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
    // The font's name; the renderer maps names to font files.
    const std::string& font() const { return m_font; }
    void SetFont(std::string font) { m_font = std::move(font); }
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { m_fontStyle = style; }
    bool richText() const { return m_richText; }
    void SetRichText(bool value) { m_richText = value; }
    // Whether long lines break at spaces to fit the rectangle's width.
    bool enableWordWrapping() const { return m_wordWrapping; }
    void SetEnableWordWrapping(bool value) { m_wordWrapping = value; }

private:
    std::string m_text;
    float m_fontSize = 36.0f;
    bool m_autoSizing = false;
    float m_fontSizeMin = 18.0f;
    float m_fontSizeMax = 72.0f;
    float m_fontSizeUsed = 0.0f;  // 0: not chosen yet
    TextAlignment m_alignment = TextAlignment::TopLeft;
    std::string m_font = kDefaultFont;
    FontStyle m_fontStyle = FontStyle::Normal;
    bool m_richText = true;
    bool m_wordWrapping = true;
};

}  // namespace engine
