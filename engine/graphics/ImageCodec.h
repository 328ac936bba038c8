#pragma once
// Pictures to and from bytes. Decoding takes PNG or JPEG data, as the asset hosts serve it,
// and gives a Texture (RGBA8, straight alpha, top row first); anything else gives null, so a
// broken download is an error the caller can see. Encoding writes PNG, for screenshots and
// for the picture cache. Both work in memory: no temporary files.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

class ImageCodec {
public:
    // Null when the bytes are not a PNG or JPEG picture that decodes.
    static TexturePtr Decode(std::span<const std::uint8_t> bytes);
    // The texture as a PNG file; empty when it has no pixels or encoding failed.
    static std::vector<std::uint8_t> EncodePng(const Texture& texture);
};

}  // namespace engine
