#pragma once
// The game's pseudo-random source: one shared xorshift128 state, seeded by InitState. The
// algorithm is fixed here rather than taken from the standard library, so a seed gives the
// same numbers on every platform and build; tests seed it to replay a shuffle. Until the first
// InitState the state comes from the operating system's random source.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(int seed);

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number between min and max, both included.
    static float Range(float min, float max);
    // A number in [0, 1], both ends included.
    static float value();

private:
    static std::uint32_t Next();
};

}  // namespace engine
