/*
 * Draws from the seeded game random and checks its numbers and the edges of its ranges. The
 * generator's state is static, so tests that depend on particular numbers seed it first. Integer
 * ranges leave out their maximum, while float ranges may return it.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

// Reseeding on each call makes the result depend on the arguments alone, so two calls can be
// compared directly.
std::vector<int> Draw(int seed, int count, int min, int max) {
    Random::InitState(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Range(min, max));
    }
    return values;
}

// The expected numbers pin the algorithm (xorshift128, seeded by InitState), so a shuffle
// replayed from a seed stays the same on every build.
TEST(Random, ASeedGivesAFixedSequence) {
    EXPECT_EQ(Draw(42, 8, 0, 100), (std::vector<int>{83, 62, 95, 47, 94, 32, 35, 16}));
    EXPECT_EQ(Draw(-7, 6, -5, 5), (std::vector<int>{-3, -1, -3, -1, -2, -4}));
    Random::InitState(42);
    EXPECT_NEAR(Random::value(), 0.00085771f, 1e-7);
    EXPECT_NEAR(Random::value(), 0.41775446f, 1e-7);
    EXPECT_EQ(Draw(42, 8, 0, 100), Draw(42, 8, 0, 100));
    EXPECT_NE(Draw(1, 8, 0, 1000), Draw(2, 8, 0, 1000));
}

TEST(Random, IntegerRangeExcludesItsMaximum) {
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(1, 5);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    // With 1000 draws over four values, a missing one would mean that the range is wrong.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(Random::Range(7, 8), 7);
    // The width here, 2^32 - 1, does not fit a signed int.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

// No seed is set, since these results must not depend on the generator's state.
TEST(Random, AnEmptyOrInvertedRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-1, -10), -1);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(0.01f, 0.034f);
        ASSERT_GE(r, 0.01f);
        ASSERT_LE(r, 0.034f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
