/*
 * Runs TokenStore against in-memory stores that the fixture installs as the current ones, and
 * reads those stores directly to see where a token ends up.
 */
#include "core/requests/TokenStore.h"

#include <gtest/gtest.h>

#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using skyvane::TokenStore;

class TokenStoreTest : public ::testing::Test {
protected:
    TokenStoreTest() {
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&prefs);
    }
    // This body runs before the members are destroyed, so neither global pointer outlives the
    // store it refers to.
    ~TokenStoreTest() override {
        engine::CredentialStore::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore prefs;
};

TEST_F(TokenStoreTest, TheTokenLivesInTheCredentialStoreUnderJwtAndNeverInThePrefs) {
    EXPECT_FALSE(TokenStore::HasToken());
    EXPECT_EQ(TokenStore::GetToken(), std::nullopt);

    ASSERT_TRUE(TokenStore::SetToken("eyJ.token"));
    EXPECT_EQ(credentials.Get("jwt"), "eyJ.token");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("jwt"));
    EXPECT_EQ(TokenStore::GetToken(), "eyJ.token");

    ASSERT_TRUE(TokenStore::DeleteToken());
    EXPECT_FALSE(TokenStore::HasToken());
    EXPECT_FALSE(credentials.Has("jwt"));
}

// HasToken and GetToken differ here: the first says no, while the second returns an empty string
// and not nullopt, which is kept for a token that was never set.
TEST_F(TokenStoreTest, AnEmptyTokenIsStoredButCountsAsNone) {
    ASSERT_TRUE(TokenStore::SetToken(""));
    EXPECT_FALSE(TokenStore::HasToken());
    EXPECT_EQ(TokenStore::GetToken(), "");
}

}  // namespace
