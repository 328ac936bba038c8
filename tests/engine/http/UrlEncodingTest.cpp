#include <gtest/gtest.h>

#include "engine/http/UrlEncoding.h"

namespace {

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

}  // namespace
