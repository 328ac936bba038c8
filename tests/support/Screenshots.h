#pragma once
// A picture of the frame as the game would draw it, rendered offscreen and written into the
// build folder's test pictures for a look.
#include <fstream>
#include <optional>
#include <string>

#include "engine/graphics/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "support/TestOutput.h"

namespace testing_support {

inline std::optional<engine::Texture> ShootOffscreen(const std::string& fileName) {
    std::optional<engine::Texture> picture = engine::RenderOffscreen();
    if (picture) {
        const std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(*picture);
        std::ofstream(TestOutputPath(fileName), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
    return picture;
}

// The word of a stored language in a picture's name: the base language is stored as none.
inline std::string LanguageWord(const char* storedLanguage) {
    return *storedLanguage != '\0' ? storedLanguage : "english";
}

// The red, green and blue of a pixel of the picture.
inline std::vector<int> ColourAt(const engine::Texture& picture, int x, int y) {
    const std::uint8_t* pixel = picture.PixelAt(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

}  // namespace testing_support
