#pragma once
// Small pictures for rendering tests: a texture of one colour, and the pixel of a rendered frame
// at a screen position counted from the bottom left, as the engine's screen coordinates are.
#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/math/Color32.h"

namespace testing_support {

inline std::shared_ptr<engine::Texture> Solid(int width, int height, engine::Color32 color) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = texture->PixelAt(x, y);
            pixel[0] = color.r, pixel[1] = color.g, pixel[2] = color.b, pixel[3] = color.a;
        }
    }
    return texture;
}

inline engine::Color32 At(const engine::Texture& picture, float x, float y) {
    const std::uint8_t* pixel =
        picture.PixelAt(static_cast<int>(x), picture.height - 1 - static_cast<int>(y));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace testing_support
