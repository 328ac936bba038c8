/*
 * Checks the four case-mapping functions on UTF-8 text by running a table of inputs with their
 * expected results, then covers a Greek letter that depends on its position and a byte that is not
 * valid UTF-8.
 */
#include "engine/text/LetterCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaseExample {
    std::string text;
    std::string upper;
    std::string lower;
    // Only the first code point changes: "WEATHER" stays as it is, and "12 km/h" gains no capital
    // because it starts with a digit.
    std::string firstUpper;
    // Lowers what follows the first code point of the input, so "ß" gives "SS" and not "Ss".
    std::string firstUpperRestLower;
};

// Polish and Italian letters, a full mapping that changes the length, and texts of one code
// point of two, three and four bytes.
const CaseExample kExamples[] = {
    {"", "", "", "", ""},
    {"żółć", "ŻÓŁĆ", "żółć", "Żółć", "Żółć"},
    {"ŻÓŁTY ŚNIEG", "ŻÓŁTY ŚNIEG", "żółty śnieg", "ŻÓŁTY ŚNIEG", "Żółty śnieg"},
    {"łódź ąę ńś źż", "ŁÓDŹ ĄĘ ŃŚ ŹŻ", "łódź ąę ńś źż", "Łódź ąę ńś źż", "Łódź ąę ńś źż"},
    {"perché città è così", "PERCHÉ CITTÀ È COSÌ", "perché città è così", "Perché città è così",
     "Perché città è così"},
    {"È PIÙ CALDO", "È PIÙ CALDO", "è più caldo", "È PIÙ CALDO", "È più caldo"},
    {"straße", "STRASSE", "straße", "Straße", "Straße"},
    {"ß", "SS", "ß", "SS", "SS"},
    {"ł", "Ł", "ł", "Ł", "Ł"},
    {"€uro", "€URO", "€uro", "€uro", "€uro"},
    {"weather app", "WEATHER APP", "weather app", "Weather app", "Weather app"},
    {"WEATHER", "WEATHER", "weather", "WEATHER", "Weather"},
    {"12 km/h", "12 KM/H", "12 km/h", "12 km/h", "12 km/h"},
    {"😀 ok", "😀 OK", "😀 ok", "😀 ok", "😀 ok"},
};

TEST(LetterCase, EveryMappingFollowsFullUnicodeCaseRules) {
    for (const CaseExample& example : kExamples) {
        SCOPED_TRACE(example.text);
        EXPECT_EQ(engine::ToUpper(example.text), example.upper);
        EXPECT_EQ(engine::ToLower(example.text), example.lower);
        EXPECT_EQ(engine::UpperFirstLetter(example.text), example.firstUpper);
        EXPECT_EQ(engine::UpperFirstLetterLowerRest(example.text), example.firstUpperRestLower);
    }
}

TEST(LetterCase, GreekFinalSigmaLowerCasesByItsPosition) {
    // The sigma ends the word, so it becomes U+03C2 and not the usual U+03C3.
    EXPECT_EQ(engine::ToLower("ΟΔΟΣ"), "οδο\u03C2");
}

TEST(LetterCase, BrokenUtf8IsReplacedNotCut) {
    // The byte FF never occurs in UTF-8. It becomes U+FFFD, the three bytes EF BF BD, and the z
    // after it is still mapped.
    EXPECT_EQ(engine::ToUpper("a\xFFz"), "A\xEF\xBF\xBDZ");
}

}  // namespace
