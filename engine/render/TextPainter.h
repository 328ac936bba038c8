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
// copied from then on. A label that keeps a Layout is laid out again only when its block or the
// size it shows at changes; every other frame places the laid-out words anew.
#include <cstdint>
#include <memory>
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
    struct Word;

public:
    // A block laid out at one size on the target, kept by the label it belongs to.
    class Layout {
        friend class TextPainter;
        // A word or an inline sprite, in box pixels from the top left. A word's texture is
        // made when the word first shows on the target; until then its measured width and line
        // height stand for it.
        struct Placed {
            int spriteIndex = -1;  // -1 for a word
            std::string text;
            GlyphStyle style;
            Color color;
            std::shared_ptr<const Word> word;
            float left = 0, top = 0, width = 0, height = 0;
            float alpha = 1;
        };
        std::uint64_t m_blockKey = 0;
        float m_pixelScale = 0;
        std::vector<Placed> m_placed;
    };

    TextPainter(Painter& painter, Fonts& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the block over the label's rectangle, given by its corners on the screen. With a
    // layout, the block is laid out only when the layout was made for another block key (the
    // caller's signature of everything in the block) or another size on the target.
    void Draw(const TextBlock& block, const Quad& corners, float alpha, Layout* layout = nullptr,
              std::uint64_t blockKey = 0);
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
        Word() = default;
        ~Word();
        Word(const Word&) = delete;
        Word& operator=(const Word&) = delete;
        SDL_Texture* texture = nullptr;
        std::uint64_t contentId = 0;
        int width = 0;
        int height = 0;
        mutable int lastFrame = 0;
    };

    // Splits the block into pieces measured at pixelScale pixels a unit.
    void BuildPieces(const TextBlock& block, float pixelScale);
    void BreakLines(float maxWidth, bool wrap, float lineSpacing);
    float WordWidth(const std::string& text, const GlyphStyle& style);
    std::shared_ptr<const Word> RenderWord(const std::string& text, const GlyphStyle& style,
                                           Color color);
    // Lays the block out at pixelScale target pixels a unit, in box pixels.
    void LayOut(const TextBlock& block, float pixelScale, Layout& layout);
    static std::string KeyOf(const std::string& text, const GlyphStyle& style);

    Painter& m_painter;
    Fonts& m_fonts;
    int m_frame = 0;
    std::vector<Piece> m_pieces;
    std::vector<Line> m_lines;
    std::unordered_map<std::string, float> m_widths;
    // Words stay alive while a layout holds them, even once they are no longer kept here.
    std::unordered_map<std::string, std::shared_ptr<const Word>> m_words;
};

}  // namespace engine
