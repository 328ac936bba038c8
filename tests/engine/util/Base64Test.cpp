/*
 * Encodes byte strings and vectors to Base64 and decodes text back, including text that must be
 * refused.
 */
#include "engine/util/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Base64;

TEST(Base64, EncodesWithPadding) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The last case passes its length, 5, because a plain literal would end at the zero byte.
    const std::vector<Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"{\"a\":1}", "eyJhIjoxfQ=="},
        {std::string("\xff\xfe\x00\x3e\x3f", 5), "//4APj8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes);
    }
    // The bits regroup as 111110 111111 111110 111111, or 62, 63, 62, 63: the alphabet's last two
    // symbols.
    std::vector<std::uint8_t> raw = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(Base64::Encode(raw), "+/+/");
}

TEST(Base64, DecodingIgnoresLineBreaks) {
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), "foobar");
}

// Covers missing and surplus padding, text after padding, the URL alphabet's '-' and a byte
// outside ASCII.
TEST(Base64, MalformedTextDecodesToNothing) {
    for (const char* text :
         {"Zg", "Zg=", "Z===", "====", "Zm9v=YmE", "Zm-v", "Zg==Zg==", "Zm9\x80"}) {
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
    }
}

}  // namespace
