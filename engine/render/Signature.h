#pragma once
// A 64-bit signature of values (FNV-1a over their bytes, in the order given): two drawings, or
// two label blocks, with the same signature are taken to be the same.
#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class Signature {
public:
    template <typename T>
    Signature& Add(const T& value) {
        return AddBytes(&value, sizeof value);
    }
    Signature& AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_hash = (m_hash ^ bytes[i]) * 1099511628211ull;
        }
        return *this;
    }
    // The characters and their count, so that "ab" + "c" differs from "a" + "bc".
    Signature& Add(std::string_view text) {
        return Add(text.size()).AddBytes(text.data(), text.size());
    }
    Signature& Add(const SDL_Rect& rect) { return Add(rect.x).Add(rect.y).Add(rect.w).Add(rect.h); }
    Signature& Add(const SDL_FRect& rect) {
        return Add(rect.x).Add(rect.y).Add(rect.w).Add(rect.h);
    }
    Signature& Add(const SDL_Color& color) {
        return Add(color.r).Add(color.g).Add(color.b).Add(color.a);
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

}  // namespace engine
