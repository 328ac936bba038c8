#include "engine/util/Random.h"

#include <random>

namespace engine {

namespace {

struct State {
    std::uint32_t x, y, z, w;
};

// The seed is spread over the four words with the Mersenne Twister's initialization step,
// so neighbouring seeds start far apart.
State StateFromSeed(std::uint32_t seed) {
    State state{};
    state.x = seed;
    state.y = state.x * 1812433253u + 1u;
    state.z = state.y * 1812433253u + 1u;
    state.w = state.z * 1812433253u + 1u;
    return state;
}

State& SharedState() {
    static State state = StateFromSeed(std::random_device{}());
    return state;
}

}  // namespace

void Random::InitState(int seed) {
    SharedState() = StateFromSeed(static_cast<std::uint32_t>(seed));
}

std::uint32_t Random::Next() {
    State& s = SharedState();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The width may exceed INT_MAX (from INT_MIN to INT_MAX), so it is computed unsigned.
    std::uint32_t width =
        static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
    std::uint32_t offset = Next() % width;
    return static_cast<int>(static_cast<std::uint32_t>(minInclusive) + offset);
}

float Random::value() {
    // 23 bits, the precision of a float between 0 and 1, divided so that both ends occur.
    constexpr std::uint32_t kMask = 0x7FFFFF;
    return static_cast<float>(Next() & kMask) / static_cast<float>(kMask);
}

float Random::Range(float min, float max) {
    float t = value();
    return min + (max - min) * t;
}

}  // namespace engine
