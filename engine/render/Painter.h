#pragma once
// The drawing primitives of the renderer: filled and textured quads and triangle lists, clipped
// to a stack of rectangles, onto one render target. Positions are screen pixels as the engine
// counts them (from the bottom left, y upwards, over Screen::width() x Screen::height()); the
// painter scales them onto the target and turns them upside down for SDL. Texture coordinates
// are pixels of the texture, y from the top, as sprite rects are.
//
// A frame is recorded between Begin and End and drawn at End. On a target that keeps its pixels
// from one frame to the next (an offscreen one), only what changed is drawn again: each drawing
// of the frame is compared with the last frame's, and the rectangles that a changed, new or gone
// drawing covers are cleared and drawn again from everything that touches them, clipped to
// them. A drawing that SDL would not draw pixel for pixel the same through a smaller clip (a
// stretched copy, whose source pixels SDL picks anew for the clipped part) is never cut: a
// rectangle that cuts it grows to hold it. So a frame drawn in part is the same, pixel for
// pixel, as the same frame drawn whole.
//
// Textures are uploaded to the renderer the first time they are drawn and kept while their
// engine texture lives; a texture that has not been drawn for a while is released. Once
// uploaded, a picture read from a file lets its own pixels go (it decodes them again when they
// are next wanted), so the renderer holds its only copy; a target drawn once holds each
// picture only from the first to the last drawing of it in its frame. On a
// software target an upright picture drawn at another size or with a tint is drawn from a copy
// made at that size and colour and kept while it is drawn, because SDL's software blitters
// stretch and modulate several times slower than they copy.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderTarget;

// Four corners on the screen: bottom left, bottom right, top right, top left.
using Quad = std::array<Vector2, 4>;

struct PaintVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // texture pixels, y from the top
    Color color;
};

// How often a target is drawn: a screenshot's once, so that it holds each picture only while
// it draws it, or frame after frame, keeping the pictures it shows.
enum class DrawnFrames { One, Many };

class Painter {
public:
    explicit Painter(RenderTarget& target, DrawnFrames frames = DrawnFrames::Many);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    RenderTarget& target() const { return m_target; }

    // Starts a frame in which screenWidth x screenHeight screen pixels cover the whole target.
    void Begin(int screenWidth, int screenHeight);
    // Ends the frame and draws it; textures unused for a while are released.
    void End();

    void Clear(Color color);
    void FillQuad(const Quad& quad, Color color);
    // The quad blended from the bottom colour at its first two corners to the top colour at its
    // last two.
    void FillVerticalGradient(const Quad& quad, Color bottom, Color top);
    // The source rect of the texture stretched over the quad, tinted (colour times pixels).
    void DrawQuad(const std::shared_ptr<const Texture>& texture, const SpriteRect& source,
                  const Quad& quad, Color tint);
    // Triangles by index; without a texture the vertex colours alone fill them.
    void DrawTriangles(const std::shared_ptr<const Texture>& texture,
                       std::span<const PaintVertex> vertices, std::span<const int> indices);
    // Many quads of one picture (particles), the source rect stretched over each and tinted by
    // its colour; without a texture each is filled with its colour. On a software target a
    // batch of upright quads is blended by the painter itself, many times faster than SDL's
    // textured triangles, taking the nearest source pixel as they do.
    void DrawQuads(const std::shared_ptr<const Texture>& texture, const SpriteRect& source,
                   std::span<const Quad> quads, std::span<const Color> colors);
    // An SDL texture made by other drawing code (text) of textureWidth x textureHeight pixels,
    // its source rect stretched over the quad. The content id names what the texture shows:
    // the same id, the same pixels, for as long as the texture lives.
    void DrawSdlTexture(SDL_Texture* texture, std::uint64_t contentId, int textureWidth,
                        int textureHeight, const SpriteRect& source, const Quad& quad, Color tint);

    // Limits drawing to the screen rectangle, within the current limit.
    void PushClip(const Rect& screenRect);
    void PopClip();
    // Whether everything drawn now would be clipped away.
    bool ClippedAway() const { return !m_clips.empty() && m_clips.back().width <= 0; }
    // Whether anything drawn over the quad would land on the target within the current clip;
    // what lies beyond it (the screens to either side of the one shown) is not even prepared.
    bool Shows(const Quad& quad) const;

    // Target pixels per screen pixel, horizontally and vertically.
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }

    // A fresh id for the content of an SDL texture made by other drawing code.
    static std::uint64_t NewContentId();

    // How many target pixels the last frame drew (all of them when it was drawn whole); for
    // tests and benchmarks.
    long long lastFrameDrawnPixels() const { return m_drawnPixels; }

private:
    // A part of a texture stretched to a size in whole target pixels and tinted.
    struct ScaledKey {
        int x, y, width, height, targetWidth, targetHeight;
        std::uint32_t tint = 0xFFFFFFFFu;  // ARGB
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int lastFrame = 0;
    };
    // A gradient over the whole target, drawn once into a picture of its own and copied from
    // then on: SDL fills a large triangle many times slower than it copies.
    struct GradientPicture {
        SDL_Texture* texture = nullptr;
        int lastFrame = 0;
    };
    // An engine texture as the renderer holds it, uploaded when it is first drawn.
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        std::uint64_t id = 0;  // content id of the upload
        // On a software target, the stretched copies read its pixels.
        SDL_Texture* texture = nullptr;
        bool failed = false;  // it could not be uploaded
        int lastFrame = 0;
        int lastOp = -1;  // the last op of the frame that draws it
        std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled;
    };
    // One drawing of the frame, as SDL is asked for it.
    struct Op {
        enum class Kind : std::uint8_t {
            Clear,
            Fill,
            Copy,
            CopyScaled,
            CopyF,
            Gradient,
            Geometry,
            Quads
        };
        Kind kind = Kind::Clear;
        SDL_Color color{};               // the fill colour, or the tint
        Uploaded* uploaded = nullptr;    // the picture it draws, or
        SDL_Texture* texture = nullptr;  // another SDL texture
        ScaledKey key{};                 // CopyScaled
        SDL_Rect from{};                 // Copy, CopyScaled, CopyF: the source
        SDL_Rect to{};                   // Copy, CopyScaled
        SDL_FRect toF{};                 // Fill, CopyF
        int textureWidth = 0;            // CopyF
        int textureHeight = 0;
        // Geometry: its vertices and indices; Quads: its quads.
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        float uScale = 0, vScale = 0;  // Geometry: texture pixels to texture coordinates
        std::uint64_t gradient = 0;    // Gradient: its picture's key
        bool paintGradient = false;    // Gradient: whether its picture is to be made
        bool clipped = false;
        SDL_Rect clip{};
        // The target pixels it may touch, within its clip.
        SDL_Rect bounds{};
        // Whether drawing it through a smaller clip draws the same pixels inside that clip.
        bool cuttable = true;
        std::uint64_t signature = 0;
        // The signature of all but a Quads op's quads.
        std::uint64_t settings = 0;
    };

    // Screen point to target pixel.
    float ToTargetX(float x) const { return x * m_scaleX; }
    float ToTargetY(float y) const { return (m_screenHeight - y) * m_scaleY; }
    // An upright quad's rectangle on the target.
    SDL_FRect OnTarget(const Quad& quad) const {
        return {ToTargetX(quad[0].x), ToTargetY(quad[3].y), (quad[1].x - quad[0].x) * m_scaleX,
                (quad[3].y - quad[0].y) * m_scaleY};
    }
    // The renderer's entry for the texture; null for a texture of no pixels.
    Uploaded* Entry(const std::shared_ptr<const Texture>& texture);
    // Its upload, made now if it was not; null when it cannot be made.
    SDL_Texture* TextureOf(Uploaded& entry);
    // The part stretched and tinted once and kept, so that a software target copies it pixel
    // for pixel without modulation.
    SDL_Texture* ScaledCopy(Uploaded& uploaded, const ScaledKey& key);
    static void Release(Uploaded& uploaded);
    // What a drawing takes its pixels from: an engine texture's upload, or an SDL texture of
    // other drawing code; neither for a fill.
    struct Source {
        Uploaded* uploaded = nullptr;
        SDL_Texture* texture = nullptr;
        std::uint64_t id = 0;
        int width = 0;
        int height = 0;
    };
    void RecordSdlTexture(const Source& from, const SpriteRect& source, const Quad& quad,
                          Color tint);
    enum class Filling { Triangles, CachedGradient };
    void RecordGeometry(const Source& from, std::span<const PaintVertex> vertices,
                        std::span<const int> indices, Filling filling = Filling::Triangles);
    // Calls draw for each band of rows of the target within the clip (the whole target when
    // there is none), top to bottom.
    void DrawInBands(const SDL_Rect* within,
                     const std::function<void(const SDL_Rect* band)>& draw) const;
    // The gradient op's triangles drawn alone onto a new picture of the target's size.
    SDL_Texture* PaintGradient(const Op& op);
    void DrawGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const Op& op);
    // Blends the op's quads onto the target's pixels within the clip.
    void BlendQuads(SDL_Texture* texture, const Op& op, const SDL_Rect* clip);
    // Adds the op with the current clip, its bounds cut to it, and its signature.
    void Record(Op op, SDL_Rect bounds, std::uint64_t contentId);

    // The rectangles of the target that this frame has to draw again.
    std::vector<SDL_Rect> Damage() const;
    // For a batch of quads that changed only in some of its quads (particles drifting, a few
    // of them a pixel on), adds where each of those was and is, and true; false when the batch
    // changed otherwise or in too many quads, for its bounds to be drawn again.
    bool AddChangedQuads(const Op& now, const Op& before, std::vector<SDL_Rect>& damage) const;
    void DrawOps(const SDL_Rect* limit);
    void Execute(const Op& op, const SDL_Rect* limit);
    void SetClip(const SDL_Rect* clip);

    RenderTarget& m_target;
    DrawnFrames m_frames = DrawnFrames::Many;
    // SDL's software renderer blends a stretched or tinted copy several times slower than a
    // plain copy of the same size, and most pictures of the game stay on the screen at one size
    // and colour for many frames.
    bool m_keepScaledCopies = false;
    float m_screenHeight = 1;
    float m_scaleX = 1;
    float m_scaleY = 1;
    int m_frame = 0;
    std::vector<Rect> m_clips;  // screen rectangles, each inside the one before
    std::unordered_map<const Texture*, Uploaded> m_textures;
    std::unordered_map<std::uint64_t, GradientPicture> m_gradients;

    std::vector<Op> m_ops;
    std::vector<Op> m_lastOps;  // the last frame's, for their signatures and bounds
    bool m_lastFrameDrawn = false;
    std::vector<float> m_xy;
    std::vector<float> m_uv;
    std::vector<std::uint8_t> m_colors;  // four bytes a vertex, as SDL_Color
    std::vector<int> m_indices;
    // A quad of a Quads op, in whole target pixels.
    struct BlendedQuad {
        SDL_Rect to;
        SDL_Color color;
    };
    std::vector<BlendedQuad> m_quads;
    std::vector<BlendedQuad> m_lastQuads;      // the last frame's, for the quads that changed
    std::vector<std::uint32_t> m_sourceTable;  // a quad's source pixels, tinted
    std::vector<int> m_sourceColumns;          // the source column of each drawn column
    // What SDL was last told, so that unchanged state is not sent again.
    bool m_clipSet = false;
    SDL_Rect m_clipRect{};
    long long m_drawnPixels = 0;
};

}  // namespace engine
