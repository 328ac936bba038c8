/*
 * Checks that a Texture turns into PNG bytes and back unchanged, and that Decode accepts PNG and
 * JPEG but answers other or damaged bytes with null. The input is made in memory, by EncodePng or,
 * through SolidPicture, by SDL's writers, so the tests need no picture files. PngSize is checked
 * separately, since it needs just the start of the data.
 */
#include "engine/graphics/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using engine::ImageCodec;
using engine::Texture;

// Writes a solid-colour surface with one of SDL's own writers into memory.
template <typename Save>
std::vector<std::uint8_t> SolidPicture(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                       Save save) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    // A stream over fixed memory can't grow, so the buffer starts far larger than these small
    // pictures need.
    std::vector<std::uint8_t> buffer(64 * 1024);
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(save(surface, stream), 0);
    // After saving, the stream's position equals the number of bytes written. It has to be asked
    // for before the stream is closed.
    buffer.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return buffer;
}

TEST(ImageCodec, APngRoundTripKeepsEveryPixelAndItsAlpha) {
    Texture picture(3, 2);
    // The alpha values differ on purpose: multiplying colours by alpha on the way would turn {0,
    // 0, 255, 0} into black and lose the blue.
    const std::uint8_t pixels[6][4] = {{255, 0, 0, 255}, {0, 255, 0, 128},     {0, 0, 255, 0},
                                       {10, 20, 30, 40}, {255, 255, 255, 255}, {1, 2, 3, 254}};
    for (int i = 0; i < 6; ++i) {
        // Fills row by row: with a width of 3, index 4 lands at x 1, y 1.
        std::copy(pixels[i], pixels[i] + 4, picture.PixelAt(i % 3, i / 3));
    }

    std::vector<std::uint8_t> png = ImageCodec::EncodePng(picture);
    ASSERT_GE(png.size(), 8u);
    // A PNG starts with an eight-byte signature whose second to fourth bytes are these letters.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

    engine::TexturePtr decoded = ImageCodec::Decode(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
}

TEST(ImageCodec, AJpegDecodesToItsColours) {
    auto jpeg = SolidPicture(8, 200, 100, 50, [](SDL_Surface* s, SDL_RWops* out) {
        // The 0 keeps the writer from closing the stream, which SolidPicture still asks for its
        // position and then closes itself.
        return IMG_SaveJPG_RW(s, out, 0, 95);
    });
    engine::TexturePtr decoded = ImageCodec::Decode(jpeg);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 8);
    EXPECT_EQ(decoded->height, 8);
    const std::uint8_t* pixel = decoded->PixelAt(4, 4);
    // JPEG is lossy, so the colours may be off by up to 4. It has no alpha, hence the exact 255
    // below.
    EXPECT_NEAR(pixel[0], 200, 4);
    EXPECT_NEAR(pixel[1], 100, 4);
    EXPECT_NEAR(pixel[2], 50, 4);
    EXPECT_EQ(pixel[3], 255);
}

TEST(ImageCodec, BytesThatAreNoPngOrJpegGiveNull) {
    std::string text = "<html>404 Not Found</html>";
    std::vector<std::uint8_t> garbage(text.begin(), text.end());
    EXPECT_EQ(ImageCodec::Decode(garbage), nullptr);
    EXPECT_EQ(ImageCodec::Decode({}), nullptr);

    // A picture in another format is not accepted either.
    auto bmp = SolidPicture(
        4, 1, 2, 3, [](SDL_Surface* s, SDL_RWops* out) { return SDL_SaveBMP_RW(s, out, 0); });
    EXPECT_EQ(ImageCodec::Decode(bmp), nullptr);
}

TEST(ImageCodec, ATruncatedPngGivesNull) {
    Texture picture(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = picture.PixelAt(x, y);
            p[0] = static_cast<std::uint8_t>(x * 16);
            p[1] = static_cast<std::uint8_t>(y * 16);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = 255;
        }
    }
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(picture);
    ASSERT_GT(png.size(), 40u);
    // With more than 40 bytes, half the file is over 20, more than the 12-byte end chunk, so the
    // cut reaches the data before it.
    png.resize(png.size() / 2);
    EXPECT_EQ(ImageCodec::Decode(png), nullptr);
}

TEST(ImageCodec, APngsSizeIsReadFromItsHeaderAndAnythingElseHasNone) {
    // 300 needs two bytes in the header (1 * 256 + 44); reading just the low one would give 44.
    Texture picture(300, 7);
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(picture);
    EXPECT_EQ(ImageCodec::PngSize(png), (std::pair{300, 7}));
    // The first 24 bytes are enough; fewer are not.
    EXPECT_EQ(ImageCodec::PngSize(std::span(png).first(24)), (std::pair{300, 7}));
    // The signature takes 8 bytes, the chunk's length and type 8, and width and height 4 each, 24
    // in all. One byte less cuts into the height.
    EXPECT_EQ(ImageCodec::PngSize(std::span(png).first(23)), std::nullopt);
    auto jpeg = SolidPicture(
        8, 1, 2, 3, [](SDL_Surface* s, SDL_RWops* out) { return IMG_SaveJPG_RW(s, out, 0, 90); });
    EXPECT_EQ(ImageCodec::PngSize(jpeg), std::nullopt);
    // A header of no pixels is no picture.
    std::vector<std::uint8_t> empty = png;
    // Bytes 16 to 19 hold the width. The height stays 7, so one side of zero is enough for a
    // refusal.
    std::fill(empty.begin() + 16, empty.begin() + 20, 0);
    EXPECT_EQ(ImageCodec::PngSize(empty), std::nullopt);
}

TEST(ImageCodec, AnEmptyTextureEncodesToNothing) {
    // A texture without pixels gives an empty vector, which the caller has to check for before
    // using the bytes.
    EXPECT_TRUE(ImageCodec::EncodePng(Texture()).empty());
}

}  // namespace
