#pragma once
// Pictures to and from bytes. Decoding takes PNG or JPEG data, as the asset hosts serve it,
// and gives a Texture (RGBA8, straight alpha, top row first); anything else gives null, so a
// broken download is an error the caller can see. Decoded pixels are written once, into the
// block the texture keeps. Encoding writes PNG, for screenshots and for the picture cache. Both
// work in memory: no temporary files.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

class ImageCodec {
public:
    // Null when the bytes are not a PNG or JPEG picture that decodes.
    static TexturePtr Decode(std::span<const std::uint8_t> bytes);
    // The pixels of a PNG or JPEG picture and its size; null when it does not decode.
    static Texture::PixelBlock DecodePixels(std::span<const std::uint8_t> bytes, int& width,
                                            int& height);
    // Width and height of a PNG picture from its first 24 bytes, without decoding it; nothing
    // when they are not the start of a PNG file.
    static std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> start);
    // The texture as a PNG file; empty when it has no pixels or encoding failed.
    static std::vector<std::uint8_t> EncodePng(const Texture& texture);
};

}  // namespace engine
