#pragma once
// Pictures in memory. A Texture is a block of straight (not premultiplied) RGBA8 pixels, row by
// row from the top. A Sprite is a rectangle of a texture with a pivot, a scale (pixels per world
// unit) and nine-slice borders; many sprites may share one texture, so textures are shared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, RGBA
    std::string name;

    Texture() = default;
    Texture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    std::uint8_t* PixelAt(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const std::uint8_t* PixelAt(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * width + x) * 4];
    }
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
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, float pivotX = 0.5f,
                                          float pivotY = 0.5f, float pixelsPerUnit = 100.0f,
                                          std::string name = {}) {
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
