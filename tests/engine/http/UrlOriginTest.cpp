/*
 * Covers the URL helpers that read an origin (scheme, host and port), compare two origins, and
 * shorten a link for logging. The comparison cases are mostly lookalikes of one backend address,
 * each differing from it in a single respect.
 */
#include "engine/http/UrlOrigin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UrlOrigin, ReadsSchemeHostAndPortWithTheSchemesDefault) {
    // The host comes back in lower case, and the missing port is filled in as 443 from the scheme.
    EXPECT_EQ(engine::OriginOf("https://Api.Skyvane.TEST/skyvane/bets?x=1"),
              (engine::UrlOrigin{"https", "api.skyvane.test", 443}));
    EXPECT_EQ(engine::OriginOf("http://127.0.0.1:8080"),
              (engine::UrlOrigin{"http", "127.0.0.1", 8080}));
    EXPECT_EQ(engine::OriginOf("http://[::1]:9000/a"), (engine::UrlOrigin{"http", "[::1]", 9000}));
    // Without a scheme and host there is no origin, so the result is empty rather than a partly
    // filled value.
    EXPECT_EQ(engine::OriginOf("/skyvane/bets"), std::nullopt);
    EXPECT_EQ(engine::OriginOf(""), std::nullopt);
}

TEST(UrlOrigin, SameOriginOnlyWhenSchemeHostAndPortAgree) {
    struct Case {
        const char* url;
        bool same;
    };
    const std::string backend = "https://api.skyvane.test";
    // An explicit :443 equals the https default, and a user name before "@" does not count. The
    // host must match as a whole: a longer name that merely begins with the backend's is another
    // origin.
    const std::vector<Case> cases = {
        {"https://api.skyvane.test/skyvane/bets", true},
        {"https://API.skyvane.test:443/skyvane/bets?lat=1", true},
        {"https://user@api.skyvane.test/x", true},
        {"http://api.skyvane.test/skyvane/bets", false},
        {"https://api.skyvane.test:8443/skyvane/bets", false},
        {"https://announce.skyvane.test/list", false},
        {"https://api.skyvane.test.evil.test/", false},
        // The backend's name as a user name goes to another host.
        {"https://api.skyvane.test@evil.test/skyvane/bets", false},
        {"https://evil.test/https://api.skyvane.test/", false},
        {"not a url", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SameOrigin(c.url, backend), c.same) << c.url;
    }
}

TEST(UrlOrigin, ALinkForTheLogEndsBeforeItsQueryFragmentOrAnythingEncoded) {
    // The cut falls at the first "?", "#" or "%". Cutting at "%" matters because "%3F" is an
    // encoded "?", and what follows it may be just as secret as a query.
    const std::pair<std::string, std::string> cases[] = {
        {"https://accounts.example/auth/google", "https://accounts.example/auth/google"},
        {"https://accounts.example/auth?state=secret", "https://accounts.example/auth"},
        {"com.skyvane.game://auth/google?token#frag", "com.skyvane.game://auth/google"},
        {"com.skyvane.game://auth/google#token", "com.skyvane.game://auth/google"},
        {"com.skyvane.game://auth/google%3Ftoken", "com.skyvane.game://auth/google"},
        {"", ""},
    };
    for (const auto& [link, logged] : cases) {
        EXPECT_EQ(engine::LinkForLog(link), logged) << link;
    }
}

}  // namespace
