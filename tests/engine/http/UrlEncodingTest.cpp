/*
 * Checks two percent-encoders over tables of values: a strict one that escapes everything but
 * unreserved characters, and a looser one for query values that leaves harmless punctuation
 * readable.
 */
#include <gtest/gtest.h>

#include "engine/http/UrlEncoding.h"

namespace {

// Encoding works on UTF-8 bytes, so "ó" becomes two escapes, %C3%B3. An existing "%41" is encoded
// again to "%2541", so decoding returns the original text.
TEST(UrlEncoding, OnlyUnreservedCharactersStayLiteral) {
    const std::pair<std::string, std::string> cases[] = {
        {"Warsaw-01_a.b~", "Warsaw-01_a.b~"},
        {"a/b?c=d&e#f", "a%2Fb%3Fc%3Dd%26e%23f"},
        {"Kraków 2", "Krak%C3%B3w%202"},
        {"%41", "%2541"},
        {"", ""},
    };
    for (const auto& [value, encoded] : cases) {
        EXPECT_EQ(engine::PercentEncode(value), encoded) << value;
    }
}

// "&" would start another parameter and "#" would end the query, so both are escaped here, while
// "=", "/" and "?" stay as they are.
TEST(UrlEncoding, AQueryValueKeepsTheQuerysPunctuationButNeverBeginsAnotherParameter) {
    const std::pair<std::string, std::string> cases[] = {
        {"countryCode=PL,platform=android", "countryCode=PL,platform=android"},
        {"2019-04-01T10:00:00", "2019-04-01T10:00:00"},
        {"a/b?c@d!$'()*+;", "a/b?c@d!$'()*+;"},
        {"pl&admin=1", "pl%26admin=1"},
        {"pl#top", "pl%23top"},
        {"Kraków 2", "Krak%C3%B3w%202"},
        {"%41[]\"\n", "%2541%5B%5D%22%0A"},
        {"", ""},
    };
    for (const auto& [value, encoded] : cases) {
        EXPECT_EQ(engine::PercentEncodeQueryValue(value), encoded) << value;
    }
}

}  // namespace
