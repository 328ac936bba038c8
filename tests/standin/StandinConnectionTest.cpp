// The stand-in's connections: the game keeps one connection for all its requests, and the
// stand-in keeps it open for them.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

#include "standin/Standin.h"

namespace {

size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

TEST(StandinConnection, OneClientsConnectionServesAllItsRequests) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    CURL* easy = curl_easy_init();
    const std::string url = server.Url("/authentication/providers?appId=com.skyvane.game");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    long connections = 0;
    for (int i = 0; i < 30; ++i) {
        long code = 0;
        long opened = 0;
        ASSERT_EQ(curl_easy_perform(easy), CURLE_OK);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &opened);
        EXPECT_EQ(code, 200);
        connections += opened;
    }
    curl_easy_cleanup(easy);
    EXPECT_EQ(connections, 1);
}

}  // namespace
