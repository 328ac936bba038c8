#pragma once
// Random bytes from the operating system's random source (getrandom on Linux), for values that
// must not be guessed or repeated, such as the keys that let the backend drop a repeated
// request. The game's own replayable numbers come from Random, never from here.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

class SystemRandom {
public:
    // Fills the bytes from the operating system's random source.
    static void Fill(std::span<std::uint8_t> bytes);
    // That many random bytes as lower-case hex, two digits per byte.
    static std::string Hex(std::size_t byteCount);
};

}  // namespace engine
