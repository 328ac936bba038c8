/*
 * Lays out styled text in a box and draws it word by word as textures. Spans are cut into pieces,
 * pieces are gathered into lines, and lines are aligned into placed words and sprites. Measuring,
 * fitting and layout share the first two steps and their scratch lists m_pieces and m_lines, which
 * each call overwrites. Measured widths and rendered words are cached by style and text, words by
 * colour as well, and EndFrame lets go of words that have not been drawn for a while.
 */
#include "engine/render/TextPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/math/Color32.h"
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Words not drawn for this many frames are released.
constexpr int kUnusedFramesBeforeRelease = 300;
// Measured widths are forgotten all at once beyond this many, so that a label counting down
// every second cannot fill memory with the widths of numbers long gone.
constexpr std::size_t kMeasuredWidthLimit = 20000;

// Rounds to a whole pixel size and never goes below 1: size 24 at scale 1.5 gives 36, and a label
// shrunk almost to nothing still asks for a valid font size.
int PixelSizeOf(float size, float pixelScale) {
    return std::max(1, static_cast<int>(std::lround(size * pixelScale)));
}

}  // namespace

TextPainter::TextPainter(Painter& painter, Fonts& fonts) : m_painter(painter), m_fonts(fonts) {}

TextPainter::~TextPainter() = default;

// Runs when the last holder lets go, be it the cache or a layout. SDL frees a renderer's textures
// along with it, so words must be gone before the target's renderer is.
TextPainter::Word::~Word() {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
    }
}

// Bold "Go" at 36 pixels becomes "36b-Go". The digits end at the first flag and the flags have
// fixed places, so two different styles or texts cannot give the same key.
std::string TextPainter::KeyOf(const std::string& text, const GlyphStyle& style) {
    std::string key;
    key.reserve(text.size() + 8);
    key += std::to_string(style.pixelSize);
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    key += text;
    return key;
}

// The width is in pixels at the style's size. A word that cannot be measured counts as 0, and that
// is remembered too, so it is not tried again until the widths are cleared.
float TextPainter::WordWidth(const std::string& text, const GlyphStyle& style) {
    std::string key = KeyOf(text, style);
    auto found = m_widths.find(key);
    if (found != m_widths.end()) {
        return found->second;
    }
    int width = 0;
    int height = 0;
    TTF_Font* font = m_fonts.Get(style);
    if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        width = 0;
    }
    if (m_widths.size() >= kMeasuredWidthLimit) {
        m_widths.clear();
    }
    m_widths.emplace(std::move(key), static_cast<float>(width));
    return static_cast<float>(width);
}

// Returns the cached word or renders it. Null means that there was no font or that SDL failed;
// failures are not cached, so the next call tries again.
std::shared_ptr<const TextPainter::Word> TextPainter::RenderWord(const std::string& text,
                                                                 const GlyphStyle& style,
                                                                 Color color) {
    // Letters are rendered in their colour: SDL's software renderer draws a colour-modulated
    // texture several times slower than a plain one. Only the alpha is applied when drawn.
    Color32 bytes(Color(color.r, color.g, color.b, 1.0f));
    std::string key = KeyOf(text, style);
    // Three raw bytes go in front of the key, and they may be zero, which std::string holds like
    // any other character. Their fixed number keeps the key unambiguous.
    key.insert(
        0, {static_cast<char>(bytes.r), static_cast<char>(bytes.g), static_cast<char>(bytes.b)});
    auto found = m_words.find(key);
    if (found != m_words.end()) {
        found->second->lastFrame = m_frame;
        return found->second;
    }
    TTF_Font* font = m_fonts.Get(style);
    if (font == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{bytes.r, bytes.g, bytes.b, 255});
    if (surface == nullptr) {
        return nullptr;
    }
    auto word = std::make_shared<Word>();
    word->texture = SDL_CreateTextureFromSurface(m_painter.target().renderer(), surface);
    word->contentId = Painter::NewContentId();
    word->width = surface->w;
    word->height = surface->h;
    word->lastFrame = m_frame;
    // The texture has its own copy of the pixels, so the surface is released before the texture is
    // checked, and both outcomes free it.
    SDL_FreeSurface(surface);
    if (word->texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(word->texture, SDL_BLENDMODE_BLEND);
    return m_words.emplace(std::move(key), std::move(word)).first->second;
}

// Cuts each span into words, runs of spaces, line breaks and sprites: "Buy  now\n" gives a word,
// one space piece two spaces wide, a word and a break. Pieces do not cross spans, so a word whose
// halves are styled differently is two pieces, and a line may wrap between them.
void TextPainter::BuildPieces(const TextBlock& block, float pixelScale) {
    m_pieces.clear();
    for (const TextSpan& span : block.spans) {
        GlyphStyle style{PixelSizeOf(span.size, pixelScale), span.bold, span.italic};
        FontMetrics metrics = m_fonts.Metrics(style);
        if (span.spriteIndex >= 0) {
            Piece piece;
            piece.kind = Piece::Kind::Sprite;
            piece.spriteIndex = span.spriteIndex;
            piece.style = style;
            piece.metrics = metrics;
            piece.color = span.color;
            const Sprite* sprite =
                block.sprites != nullptr &&
                        static_cast<std::size_t>(span.spriteIndex) < block.sprites->size()
                    ? (*block.sprites)[static_cast<std::size_t>(span.spriteIndex)].get()
                    : nullptr;
            // Sprites stand as high as a capital letter and keep their proportions: a 64 x 32
            // picture at a cap height of 20 is 40 wide. A missing one gets width 0, which LayOut
            // leaves out.
            piece.height = metrics.capHeight;
            piece.width = sprite != nullptr && sprite->rect.height > 0
                              ? piece.height * sprite->rect.width / sprite->rect.height
                              : 0;
            m_pieces.push_back(std::move(piece));
            continue;
        }
        const std::string& text = span.text;
        std::size_t at = 0;
        while (at < text.size()) {
            Piece piece;
            piece.style = style;
            piece.metrics = metrics;
            piece.color = span.color;
            std::size_t end = at;
            if (text[at] == '\n') {
                piece.kind = Piece::Kind::Break;
                end = at + 1;
            } else if (text[at] == ' ') {
                piece.kind = Piece::Kind::Space;
                end = text.find_first_not_of(' ', at);
            } else {
                piece.kind = Piece::Kind::Word;
                end = text.find_first_of(" \n", at);
            }
            // No further delimiter means the piece runs to the end of the span. In every branch
            // end lies beyond at, so the loop moves forward.
            if (end == std::string::npos) {
                end = text.size();
            }
            if (piece.kind != Piece::Kind::Break) {
                piece.text = text.substr(at, end - at);
                piece.width = WordWidth(piece.text, style);
            }
            m_pieces.push_back(std::move(piece));
            at = end;
        }
    }
}

// Fills lines greedily. A line is a range of indices into m_pieces, begin included and end not, so
// it is valid only until the pieces are built again.
void TextPainter::BreakLines(float maxWidth, bool wrap, float lineSpacing) {
    m_lines.clear();
    Line line;
    auto finish = [&](std::size_t end) {
        line.end = end;
        // Spaces at the end of a line take no room for its alignment.
        float trailing = 0;
        for (std::size_t i = line.end; i > line.begin; --i) {
            const Piece& piece = m_pieces[i - 1];
            if (piece.kind != Piece::Kind::Space) {
                break;
            }
            trailing += piece.width;
        }
        line.width -= trailing;
        line.lineSkip *= lineSpacing;
        m_lines.push_back(line);
        line = Line{};
        line.begin = end;
    };
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const Piece& piece = m_pieces[i];
        line.ascent = std::max(line.ascent, piece.metrics.ascent);
        line.lineSkip = std::max(line.lineSkip, piece.metrics.lineSkip);
        if (piece.kind == Piece::Kind::Break) {
            finish(i + 1);
            continue;
        }
        // In a box 100 wide, a line at 60 wraps before a word of 50. A word of 150 at the start of
        // a line stays there and sticks out, since wrapping it would only leave an empty line
        // behind. Spaces do not wrap, so they stay at the end of the line they follow.
        bool wraps = wrap && maxWidth > 0 && piece.kind != Piece::Kind::Space &&
                     line.width + piece.width > maxWidth && line.width > 0;
        if (wraps) {
            finish(i);
            // finish() has just reset the line, after this piece's metrics had been counted, so
            // the new line has to be given them again.
            line.ascent = piece.metrics.ascent;
            line.lineSkip = piece.metrics.lineSkip;
        }
        line.width += piece.width;
    }
    // Text that ends in a break gets no extra line after it, while a block without pieces still
    // gets one line, of no height.
    if (line.begin < m_pieces.size() || m_lines.empty()) {
        finish(m_pieces.size());
    }
}

// Works at scale 1, so the result is in label units: the widest line by the sum of the line
// heights. FitSize goes on to read the m_pieces this leaves behind.
Vector2 TextPainter::Measure(const TextBlock& block) {
    BuildPieces(block, 1.0f);
    BreakLines(block.size.x, block.wrap, block.lineSpacing);
    Vector2 size;
    for (const Line& line : m_lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.lineSkip;
    }
    return size;
}

// Tries sizes from the largest, rounded down, in steps of 1 and returns the first that fits. The
// smallest is the answer when none does and is not itself tested.
float TextPainter::FitSize(const TextBlock& block, float size, float smallest, float largest) {
    if (size <= 0) {
        return smallest;
    }
    TextBlock scaled = block;
    for (float candidate = std::floor(largest); candidate > smallest; candidate -= 1.0f) {
        for (std::size_t i = 0; i < block.spans.size(); ++i) {
            // Spans keep their proportions to the label's size: for a label of 40 tried at 30, a
            // span of 20 becomes 15. Scaling starts from the original block each time, so rounding
            // does not build up.
            scaled.spans[i].size = block.spans[i].size * candidate / size;
        }
        Vector2 taken = Measure(scaled);
        bool wordsFit = true;
        for (const Piece& piece : m_pieces) {
            // BreakLines lets an overlong word stick out, so each word's width is checked
            // separately. A box side of 0 or less sets no limit.
            wordsFit = wordsFit && (piece.kind != Piece::Kind::Word || block.size.x <= 0 ||
                                    piece.width <= block.size.x);
        }
        if (wordsFit && (block.size.y <= 0 || taken.y <= block.size.y) &&
            (block.wrap || block.size.x <= 0 || taken.x <= block.size.x)) {
            return candidate;
        }
    }
    return smallest;
}

// Places words and sprites in target pixels from the box's top left, with y running down. Spaces
// and breaks only move the position along.
void TextPainter::LayOut(const TextBlock& block, float pixelScale, Layout& layout) {
    layout.m_placed.clear();
    BuildPieces(block, pixelScale);
    float boxWidth = block.size.x * pixelScale;
    float boxHeight = block.size.y * pixelScale;
    BreakLines(boxWidth, block.wrap, block.lineSpacing);
    float total = 0;
    for (const Line& line : m_lines) {
        total += line.lineSkip;
    }
    float top = (boxHeight - total) * block.alignY;
    for (const Line& line : m_lines) {
        // A line of 120 centred in a box of 200 starts at 40. In a box of 100 it starts at -10,
        // sticking out equally on both sides; the same holds for the height.
        float x = (boxWidth - line.width) * block.alignX;
        float baseline = top + line.ascent;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Piece& piece = m_pieces[i];
            if (piece.kind == Piece::Kind::Word) {
                Layout::Placed placed;
                placed.text = piece.text;
                placed.style = piece.style;
                placed.color = piece.color;
                placed.left = x;
                // All pieces of a line share its baseline. Beside a word with an ascent of 30, one
                // with 20 starts 10 pixels lower.
                placed.top = baseline - piece.metrics.ascent;
                placed.width = piece.width;
                placed.height = piece.metrics.lineSkip;
                placed.alpha = piece.color.a;
                layout.m_placed.push_back(std::move(placed));
            } else if (piece.kind == Piece::Kind::Sprite && piece.width > 0) {
                Layout::Placed placed;
                placed.spriteIndex = piece.spriteIndex;
                placed.left = x;
                // A sprite's bottom edge rests on the baseline.
                placed.top = baseline - piece.height;
                placed.width = piece.width;
                placed.height = piece.height;
                layout.m_placed.push_back(std::move(placed));
            }
            x += piece.width;
        }
        top += line.lineSkip;
    }
}

// Corners run bottom left, bottom right, top right, top left. A layout passed in is reused between
// calls; the text itself is not compared, so blockKey has to change whenever the block does.
void TextPainter::Draw(const TextBlock& block, const Quad& corners, float alpha, Layout* layout,
                       std::uint64_t blockKey) {
    if (alpha <= 0.0f || block.spans.empty() || m_painter.ClippedAway()) {
        return;
    }
    // Pixels of the target per label unit, along the label's own x axis.
    Vector2 across = corners[1] - corners[0];
    Vector2 upwards = corners[3] - corners[0];
    float widthOnTarget = std::hypot(across.x * m_painter.scaleX(), across.y * m_painter.scaleY());
    float heightOnTarget =
        std::hypot(upwards.x * m_painter.scaleX(), upwards.y * m_painter.scaleY());
    // The larger of the two scales: a label on a card that turns about one axis keeps the scale
    // of the other, so its letters are not rasterized again at every step of the turn.
    float pixelScale = 0.0f;
    if (block.size.x > 0) {
        pixelScale = widthOnTarget / block.size.x;
    }
    if (block.size.y > 0) {
        pixelScale = std::max(pixelScale, heightOnTarget / block.size.y);
    }
    if (pixelScale <= 0.0f) {
        return;  // seen edge on
    }
    Layout fresh;
    if (layout == nullptr) {
        layout = &fresh;
        LayOut(block, pixelScale, fresh);
    } else if (layout->m_blockKey != blockKey || layout->m_pixelScale != pixelScale ||
               layout->m_placed.empty()) {
        // Laying out afresh also drops the words the old layout held. They are looked up again
        // through RenderWord, which finds those still in the cache.
        LayOut(block, pixelScale, *layout);
        layout->m_blockKey = blockKey;
        layout->m_pixelScale = pixelScale;
    }
    float boxWidth = block.size.x * pixelScale;
    float boxHeight = block.size.y * pixelScale;

    // A point of the box in pixels from its top left to the screen.
    auto toScreen = [&](float x, float y) {
        float u = boxWidth > 0 ? x / boxWidth : 0;
        // Box pixels count down from the top while corners[0] is the bottom left, hence the
        // reversal: y = 0 gives v = 1, the upper edge.
        float v = boxHeight > 0 ? 1.0f - y / boxHeight : 0;
        return corners[0] + across * u + upwards * v;
    };
    auto quadOf = [&](float left, float top, float width, float height) {
        return Quad{toScreen(left, top + height), toScreen(left + width, top + height),
                    toScreen(left + width, top), toScreen(left, top)};
    };
    for (Layout::Placed& placed : layout->m_placed) {
        // A negative spriteIndex marks a word.
        if (placed.spriteIndex < 0) {
            // A word is rendered only once it would show: its measured width and line height,
            // with a line's height to spare all round, stand for the letters until then.
            float spare = placed.height;
            if (!placed.word &&
                !m_painter.Shows(quadOf(placed.left - spare, placed.top - spare,
                                        placed.width + 2 * spare, placed.height + 2 * spare))) {
                continue;
            }
            if (!placed.word) {
                // The layout keeps the word, so later draws skip the lookup. One that failed stays
                // null and is tried again at the next draw.
                placed.word = RenderWord(placed.text, placed.style, placed.color);
            }
            if (const Word* word = placed.word.get()) {
                // A word kept by a layout does not pass through RenderWord again, so its use is
                // noted here. Otherwise EndFrame would drop it from the cache while it is still
                // being drawn.
                word->lastFrame = m_frame;
                m_painter.DrawSdlTexture(
                    word->texture, word->contentId, word->width, word->height,
                    {0, 0, static_cast<float>(word->width), static_cast<float>(word->height)},
                    quadOf(placed.left, placed.top, static_cast<float>(word->width),
                           static_cast<float>(word->height)),
                    Color(1, 1, 1, placed.alpha * alpha));
            }
        } else if (block.sprites != nullptr &&
                   static_cast<std::size_t>(placed.spriteIndex) < block.sprites->size()) {
            const SpritePtr& sprite =
                (*block.sprites)[static_cast<std::size_t>(placed.spriteIndex)];
            if (sprite) {
                m_painter.DrawQuad(sprite->texture, sprite->rect,
                                   quadOf(placed.left, placed.top, placed.width, placed.height),
                                   Color(1, 1, 1, alpha));
            }
        }
    }
}

// To be called once per frame, after drawing. A word last drawn in frame 10 is released when the
// count reaches 311. That removes only the cache's hold; a layout that still has the word keeps
// its texture alive.
void TextPainter::EndFrame() {
    ++m_frame;
    for (auto it = m_words.begin(); it != m_words.end();) {
        if (m_frame - it->second->lastFrame > kUnusedFramesBeforeRelease) {
            it = m_words.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
