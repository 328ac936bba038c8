/*
 * Checks conversion between float and byte colours, interpolation, and hex parsing into either
 * type. Conversion rounds while byte interpolation truncates, so the two give different results
 * for the same half-way value.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace {

using namespace engine;

TEST(Color, ConvertingToBytesClampsAndRoundsHalfToEven) {
    // 0.5 * 255 = 127.5 rounds to the even 128; 2.5 / 255 * 255 rounds to 2.
    EXPECT_EQ(Color32(Color(0.5f, 1.5f, -0.2f, 2.5f / 255.0f)), Color32(128, 255, 0, 2));
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    // The way back divides by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    Color back = static_cast<Color>(Color32(255, 51, 0, 102));
    EXPECT_EQ(back, Color(1.0f, 0.2f, 0.0f, 0.4f));
}

TEST(Color, LerpClampsItsFactor) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 3.0f), Color::red);
    // Bytes truncate: 0 + 255 * 0.5 = 127.5 gives 127.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
}

TEST(Color, HexParsingReadsSixAndEightDigitForms) {
    Color32 c;
    ASSERT_TRUE(TryParseHexColor("#FF8000", c));
    // Six digits leave alpha out, and it becomes fully opaque.
    EXPECT_EQ(c, Color32(255, 128, 0, 255));
    ASSERT_TRUE(TryParseHexColor("#0a0B0c80", c));
    EXPECT_EQ(c, Color32(10, 11, 12, 128));
    Color f;
    ASSERT_TRUE(TryParseHexColor("#00FF0080", f));
    EXPECT_EQ(f, Color(0, 1, 0, 128.0f / 255.0f));
}

TEST(Color, HexParsingRejectsOtherFormsAndLeavesTheColourAlone) {
    // A recognisable value that shows whether a failed parse wrote anything, even when the bad
    // digit comes last, as in "#12345z".
    const Color32 before{1, 2, 3, 4};
    for (const char* text : {"", "#", "FF8000", "#FF800", "#FF80000", "#FF8000FF0", "#GG0000",
                             "#12345z", "red", "#FF 000", "##FF0000"}) {
        Color32 c = before;
        EXPECT_FALSE(TryParseHexColor(text, c)) << text;
        EXPECT_EQ(c, before) << text;
    }
}

}  // namespace
