#pragma once
// Pictures in memory. A Texture is a block of straight (not premultiplied) RGBA8 pixels, row by
// row from the top. A Sprite is a rectangle of a texture with a pivot, a scale (pixels per world
// unit) and nine-slice borders; many sprites may share one texture, so textures are shared.
//
// A texture made in memory holds its pixels from the start. One read from a file holds only its
// size until its pixels are first read: they are decoded then, once, straight into the block
// they are kept in, and may be released again (the renderer does so once it holds its own copy)
// to be decoded anew when they are next read. So a picture that is never shown is never
// decoded, and one that is shown is held once, by the renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct Texture {
    // Decoded pixels: width * height * 4 bytes in a block that frees itself.
    using PixelBlock = std::shared_ptr<std::uint8_t>;
    // Decodes the pixels; null when they cannot be had.
    using Decoder = std::function<PixelBlock()>;

    int width = 0;
    int height = 0;
    std::string name;

    Texture() = default;
    // Every pixel transparent black, to be drawn on.
    Texture(int w, int h);
    // Pixels that are decoded when first read, and again after ReleasePixels.
    Texture(int w, int h, Decoder decode);
    // The pixels of a block already decoded.
    Texture(int w, int h, PixelBlock pixels);
    // Copies hold pixels of their own.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;

    // The pixels, decoded first if they have to be; empty when they do not decode.
    std::span<const std::uint8_t> Pixels() const;
    // The pixels to write; the picture no longer decodes them anew from then on.
    std::span<std::uint8_t> MutablePixels();
    // A pixel's four bytes; transparent black when the picture does not decode.
    std::uint8_t* PixelAt(int x, int y);
    const std::uint8_t* PixelAt(int x, int y) const;

    // Whether the pixels are in memory now.
    bool decoded() const { return m_pixels != nullptr; }
    // Frees the pixels of a picture that can decode them again; false (and nothing freed) for
    // one that cannot.
    bool ReleasePixels() const;

private:
    std::size_t ByteCount() const { return static_cast<std::size_t>(width) * height * 4; }

    Decoder m_decode;
    mutable PixelBlock m_pixels;
    mutable bool m_failed = false;
};

struct SpriteRect {
    float x = 0, y = 0, width = 0, height = 0;  // in texture pixels, y from the top
};

// Nine-slice borders in pixels: left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct Sprite {
    std::shared_ptr<const Texture> texture;
    SpriteRect rect;
    // Pivot as a fraction of the rect, (0.5, 0.5) is the centre.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
    std::string name;

    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture,
                                          float pivotX = 0.5f, float pivotY = 0.5f,
                                          float pixelsPerUnit = 100.0f, std::string name = {}) {
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0, 0, static_cast<float>(texture ? texture->width : 0),
                        static_cast<float>(texture ? texture->height : 0)};
        sprite->texture = std::move(texture);
        sprite->pivotX = pivotX;
        sprite->pivotY = pivotY;
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->name = std::move(name);
        return sprite;
    }
};

using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
