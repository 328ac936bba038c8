#pragma once
// Draws labels: styled spans of text and inline sprites, laid out in lines inside the label's
// rectangle. Text wraps at spaces when the label asks for it, and at line breaks always; each
// line is placed by the horizontal alignment and the block of lines by the vertical one. An
// inline sprite stands on the baseline and is as high as a capital letter of its span.
//
// Layout is done in the pixels the label shows at, so that the letters are rasterized at the
// size they appear; the label's rectangle may lie turned on the screen (a card's label), and
// every piece is mapped through its corners. Rendered words are kept as textures between frames,
// one for each colour they are drawn in: labels rarely change, and a word drawn once is only
// copied from then on.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"

namespace engine {

struct TextSpan {
    std::string text;
    int spriteIndex = -1;  // an inline sprite instead of text
    Color color = Color::white;
    float size = 14;  // in the label's units
    bool bold = false;
    bool italic = false;
};

struct TextBlock {
    std::vector<TextSpan> spans;
    // The label's rectangle, in its own units.
    Vector2 size;
    // 0 left, 0.5 centre, 1 right; 0 top, 0.5 middle, 1 bottom.
    float alignX = 0;
    float alignY = 0;
    bool wrap = true;
    float lineSpacing = 1;
    // The pictures of <sprite=N>, by index.
    const std::vector<SpritePtr>* sprites = nullptr;
};

class TextPainter {
public:
    TextPainter(Painter& painter, Fonts& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the block over the label's rectangle, given by its corners on the screen.
    void Draw(const TextBlock& block, const Quad& corners, float alpha);
    // The width and height the text takes, in label units, at one label unit per pixel.
    Vector2 Measure(const TextBlock& block);
    // The largest whole size from largest down to smallest at which the block fits its
    // rectangle; the spans' sizes are scaled from `size`. Gives smallest when none fits.
    float FitSize(const TextBlock& block, float size, float smallest, float largest);
    // Releases words not drawn for a while; called once a frame.
    void EndFrame();

private:
    struct Piece {
        enum class Kind { Word, Space, Sprite, Break } kind = Kind::Word;
        std::string text;
        GlyphStyle style;
        Color color;
        int spriteIndex = -1;
        float width = 0;
        float height = 0;  // sprites: their drawn height
        FontMetrics metrics;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float ascent = 0;
        float lineSkip = 0;
    };
    struct Word {
        SDL_Texture* texture = nullptr;
        std::uint64_t contentId = 0;
        int width = 0;
        int height = 0;
        int lastFrame = 0;
    };

    // Splits the block into pieces measured at pixelScale pixels a unit.
    void BuildPieces(const TextBlock& block, float pixelScale);
    void BreakLines(float maxWidth, bool wrap, float lineSpacing);
    float WordWidth(const std::string& text, const GlyphStyle& style);
    Word* RenderWord(const std::string& text, const GlyphStyle& style, Color color);
    static std::string KeyOf(const std::string& text, const GlyphStyle& style);

    Painter& m_painter;
    Fonts& m_fonts;
    int m_frame = 0;
    std::vector<Piece> m_pieces;
    std::vector<Line> m_lines;
    std::unordered_map<std::string, float> m_widths;
    std::unordered_map<std::string, Word> m_words;
};

}  // namespace engine
