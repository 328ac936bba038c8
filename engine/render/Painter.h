#pragma once
// The drawing primitives of the renderer: filled and textured quads and triangle lists, clipped
// to a stack of rectangles, onto one render target. Positions are screen pixels as the engine
// counts them (from the bottom left, y upwards, over Screen::width() x Screen::height()); the
// painter scales them onto the target and turns them upside down for SDL. Texture coordinates
// are pixels of the texture, y from the top, as sprite rects are.
//
// Textures are uploaded to the renderer the first time they are drawn and kept while their
// engine texture lives; a texture that has not been drawn for a while is released. On a
// software target an upright picture drawn at another size or with a tint is drawn from a copy
// made at that size and colour and kept while it is drawn, because SDL's software blitters
// stretch and modulate several times slower than they copy.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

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

class Painter {
public:
    explicit Painter(RenderTarget& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    RenderTarget& target() const { return m_target; }

    // Starts a frame in which screenWidth x screenHeight screen pixels cover the whole target.
    void Begin(int screenWidth, int screenHeight);
    // Ends the frame: textures unused for a while are released.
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
    // An SDL texture made by other drawing code (text) of textureWidth x textureHeight pixels,
    // its source rect stretched over the quad.
    void DrawSdlTexture(SDL_Texture* texture, int textureWidth, int textureHeight,
                        const SpriteRect& source, const Quad& quad, Color tint);

    // Limits drawing to the screen rectangle, within the current limit.
    void PushClip(const Rect& screenRect);
    void PopClip();
    // Whether everything drawn now would be clipped away.
    bool ClippedAway() const { return !m_clips.empty() && m_clips.back().width <= 0; }

    // Target pixels per screen pixel, horizontally and vertically.
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }

    // The renderer's copy of an engine texture; null when it cannot be made.
    SDL_Texture* Upload(const std::shared_ptr<const Texture>& texture);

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
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // kept for stretched copies on software targets
        int lastFrame = 0;
        std::unordered_map<ScaledKey, Scaled, ScaledKeyHash> scaled;
    };

    // Screen point to target pixel.
    float ToTargetX(float x) const { return x * m_scaleX; }
    float ToTargetY(float y) const { return (m_screenHeight - y) * m_scaleY; }
    void ApplyClip();
    Uploaded* UploadEntry(const std::shared_ptr<const Texture>& texture);
    // The part stretched and tinted once and kept, so that a software target copies it pixel
    // for pixel without modulation.
    SDL_Texture* ScaledCopy(Uploaded& uploaded, const ScaledKey& key);
    static void Release(Uploaded& uploaded);
    void DrawTrianglesOn(SDL_Texture* texture, float uScale, float vScale,
                         std::span<const PaintVertex> vertices, std::span<const int> indices);

    RenderTarget& m_target;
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
    std::vector<float> m_xy;
    std::vector<float> m_uv;
    std::vector<std::uint8_t> m_colors;  // four bytes a vertex, as SDL_Color
};

}  // namespace engine
