/*
 * Checks the form of the system random source's hex keys, and that they neither repeat nor follow
 * the game's seeded generator.
 */
#include "engine/util/SystemRandom.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/util/Random.h"

namespace {

TEST(SystemRandom, HexGivesTwoLowerCaseDigitsPerByte) {
    EXPECT_EQ(engine::SystemRandom::Hex(0), "");
    // regex_match needs the whole string to match, so this also fixes the length: 16 bytes give 32
    // digits.
    const std::regex pattern("[0-9a-f]{32}");
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(std::regex_match(engine::SystemRandom::Hex(16), pattern));
    }
}

TEST(SystemRandom, KeysDoNotRepeatAndAreNotReplayedBySeedingTheGameRandom) {
    std::set<std::string> keys;
    for (int i = 0; i < 64; ++i) {
        keys.insert(engine::SystemRandom::Hex(16));
    }
    EXPECT_EQ(keys.size(), 64u);

    // Tests seed the game's random source to replay shuffles; that must not replay keys.
    engine::Random::InitState(7);
    // Both keys are drawn just after the same seed, so a key taken from the game's generator would
    // come out equal.
    std::string first = engine::SystemRandom::Hex(16);
    engine::Random::InitState(7);
    EXPECT_NE(engine::SystemRandom::Hex(16), first);
}

}  // namespace
