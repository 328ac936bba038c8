#pragma once
// A colour in bytes, as pixels and markup hold it. Converting from Color clamps each channel to
// 0..1 and rounds channel * 255 half to even; converting back divides by 255. Equality is exact.
//
// TryParseHexColor reads the markup forms "#RRGGBB" (opaque) and "#RRGGBBAA", hex digits in
// either case, and nothing else; on failure the output is left as it was.
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr explicit operator Color() const {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Channels are truncated towards the first colour, as the engine's byte lerp does.
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {Channel(x.r, y.r, t), Channel(x.g, y.g, t), Channel(x.b, y.b, t),
                Channel(x.a, y.a, t)};
    }
    static Color32 Lerp(Color32 x, Color32 y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    constexpr bool operator==(const Color32&) const = default;

private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
    static std::uint8_t Channel(std::uint8_t from, std::uint8_t to, float t) {
        // Wraps to a byte like the engine's unchecked cast, without undefined behaviour.
        return static_cast<std::uint8_t>(Mathf::SaturatingToInt(from + (to - from) * t) & 0xFF);
    }
};

bool TryParseHexColor(std::string_view text, Color32& color);
bool TryParseHexColor(std::string_view text, Color& color);

}  // namespace engine
