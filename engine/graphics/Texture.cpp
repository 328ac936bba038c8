/*
 * Holds a picture's pixels, either given at construction or decoded on first read. Pixels() runs
 * the decoder and keeps the result until ReleasePixels clears it; a failure is remembered too, so
 * a bad picture is not decoded again on every read. MutablePixels() drops the decoder, so
 * ReleasePixels then refuses and drawn pixels stay.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>

namespace engine {

namespace {

Texture::PixelBlock NewBlock(std::size_t bytes) {
    return Texture::PixelBlock(new std::uint8_t[bytes](), std::default_delete<std::uint8_t[]>());
}

}  // namespace

// ByteCount() reads width and height, which are declared before m_pixels and so are set first.
Texture::Texture(int w, int h) : width(w), height(h), m_pixels(NewBlock(ByteCount())) {}

Texture::Texture(int w, int h, Decoder decode) : width(w), height(h), m_decode(std::move(decode)) {}

Texture::Texture(int w, int h, PixelBlock pixels)
    : width(w), height(h), m_pixels(std::move(pixels)) {}

Texture::Texture(const Texture& other)
    : width(other.width),
      height(other.height),
      name(other.name),
      m_decode(other.m_decode),
      m_failed(other.m_failed) {
    // An undecoded source is not decoded for the copy, which takes over the decoder and runs it
    // when read.
    if (other.m_pixels) {
        m_pixels = NewBlock(ByteCount());
        std::copy_n(other.m_pixels.get(), ByteCount(), m_pixels.get());
    }
}

Texture& Texture::operator=(const Texture& other) {
    if (this != &other) {
        Texture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    if (!m_pixels && !m_failed && m_decode) {
        m_pixels = m_decode();
        m_failed = !m_pixels;
    }
    if (!m_pixels) {
        return {};
    }
    return {m_pixels.get(), ByteCount()};
}

std::span<std::uint8_t> Texture::MutablePixels() {
    Pixels();
    if (!m_pixels) {
        m_pixels = NewBlock(ByteCount());
    }
    m_decode = nullptr;
    m_failed = false;
    return {m_pixels.get(), ByteCount()};
}

std::uint8_t* Texture::PixelAt(int x, int y) {
    // Four bytes a pixel: with width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    return &MutablePixels()[(static_cast<std::size_t>(y) * width + x) * 4];
}

const std::uint8_t* Texture::PixelAt(int x, int y) const {
    static constexpr std::uint8_t kTransparent[4] = {0, 0, 0, 0};
    std::span<const std::uint8_t> pixels = Pixels();
    if (pixels.empty()) {
        return kTransparent;
    }
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
}

bool Texture::ReleasePixels() const {
    if (!m_decode) {
        return false;
    }
    m_pixels.reset();
    m_failed = false;
    return true;
}

}  // namespace engine
