// The stand-in's account area, spoken to by the game's own profile manager and services over the
// real transport: guest registration and login, the provider pages and the migration, the
// wager-limit buy, the outdated-version answer, public profiles, the rating and push tokens.
#include <gtest/gtest.h>

#include <httplib.h>

#include <optional>
#include <regex>
#include <string>

#include "account/UserProfileManager.h"
#include "account/UserProfileService.h"
#include "core/push/PushService.h"
#include "core/requests/TokenStore.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "location/LocationManager.h"
#include "standin/AccountArea.h"
#include "standin/StandinFixture.h"

namespace {

using skyvane::TokenStore;
using skyvane::UserProfileManager;
using standin::AccountState;
using standin::Player;
using standin_testing::StandinTest;

// StandinTest provides the server, and this class puts in-memory credential and preference stores
// under the game's own code before a test creates its managers. The options are passed through so
// that a derived fixture can start the server differently.
class StandinAccountTest : public StandinTest {
protected:
    explicit StandinAccountTest(standin::Options options = {}) : StandinTest(options) {
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&store);
        DeviceAt(52.2297f, 21.0122f);
    }
    ~StandinAccountTest() override {
        engine::CredentialStore::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // The profile manager logs in with the token that TokenStore holds, so a test that wants a
    // logged-in player calls SetToken first. Without one, CurrentUserProfile stays null until a
    // link or a new guest account supplies it.
    UserProfileManager& StartManagers() {
        engine::GameObject::Create("LocationManager").AddComponent<skyvane::LocationManager>();
        return engine::GameObject::Create("UserProfileManager").AddComponent<UserProfileManager>();
    }
    // A player of the stand-in, made as the tests need one.
    Player NewPlayer(const std::string& provider) {
        // The token is derived from the provider, so two players of one provider in the same test
        // would share it. The result is a copy; tests read later changes through PlayerNamed.
        return StandinTest::NewPlayer(provider, "tok-" + provider);
    }
    std::string Fetch(const std::string& url) {
        httplib::Client client("127.0.0.1", server.port());
        // The server's own prefix is cut off by length without being compared, so `url` has to
        // start with server.Url(). A failed request gives an empty page, which then fails the
        // caller's search.
        auto result = client.Get(url.substr(server.Url().size()));
        return result ? result->body : "";
    }

    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore store;
};

TEST_F(StandinAccountTest, AGuestRegistersLogsInAndReadsItsProfileAndWagerLimit) {
    UserProfileManager& profiles = StartManagers();
    std::optional<std::string> jwt;
    profiles.RegisterGuest([&](bool isError, std::optional<std::string> token, auto) {
        EXPECT_FALSE(isError);
        jwt = token;
    });
    ASSERT_TRUE(RunUntil([&] { return jwt.has_value(); }));
    // RegisterGuest hands the token to the callback. The test then stores the provider name and
    // raises OnGuestAccountCreated with that token, which leads to the login; by the end
    // TokenStore holds the same token.
    store.SetString("loginProvider", "guest");
    profiles.OnGuestAccountCreated.Raise(*jwt);
    ASSERT_TRUE(RunUntil([&] {
        return profiles.CurrentUserProfile() && profiles.CurrentUserProfile()->WagerLimit();
    }));
    const skyvane::UserProfileDataObject& profile = *profiles.CurrentUserProfile();
    EXPECT_EQ(profile.AuthProvider, "guest");
    EXPECT_EQ(profile.Cash, AccountState::kStartingCash);
    EXPECT_EQ(profile.Coins, AccountState::kStartingCoins);
    EXPECT_EQ(profile.WagerLimitLevel, 1);
    ASSERT_TRUE(profile.WagerLimit()->CurrentLevel);
    EXPECT_EQ(profile.WagerLimit()->CurrentLevel->MaxWager, 100);
    EXPECT_FALSE(profile.WagerLimit()->NextLevel->IsMaxLevel);
    EXPECT_EQ(store.GetInt("isGuestAccount", 0), 1);
    EXPECT_EQ(TokenStore::GetToken(), jwt);
}

TEST_F(StandinAccountTest, TheLoginIsServedBesideTheProfilesAndNotUnderAuthentication) {
    Player player = NewPlayer("google");
    httplib::Client client("127.0.0.1", server.port());
    // The token goes in a header named Authentication, not HTTP's usual Authorization. The same
    // headers and body are sent to both paths, so the 404 below is down to the path alone.
    httplib::Headers headers = {{"Authentication", "Bearer " + player.token}};
    auto login = client.Post("/skyvane/user-profile/login", headers, "", "application/json");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200);
    EXPECT_EQ(nlohmann::json::parse(login->body), nlohmann::json({{"playerId", player.id}}));
    auto old = client.Post("/authentication/login", headers, "", "application/json");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->status, 404);
}

TEST_F(StandinAccountTest, ABuyOfLevelsChangesTheLevelAndTheCash) {
    Player player = NewPlayer("google");
    TokenStore::SetToken(player.token);
    UserProfileManager& profiles = StartManagers();
    ASSERT_TRUE(RunUntil([&] { return profiles.CurrentUserProfile() != nullptr; }));

    // The outer optional tells whether an answer came, the pointer inside whether it holds
    // anything. Waiting on has_value() and then asserting the pointer keeps a null answer apart
    // from no answer.
    std::optional<skyvane::WagerLimitUpgradeTransactionResponsePtr> bought;
    profiles.UpgradeWagerLimit(false, 2, [&](auto response) { bought = response; });
    // The response and the refreshed profile need not arrive together, so the wait asks for both.
    // Level 1 plus the 2 levels bought makes 3.
    ASSERT_TRUE(RunUntil(
        [&] { return bought.has_value() && profiles.CurrentUserProfile()->WagerLimitLevel == 3; }));
    ASSERT_TRUE(*bought && (*bought)->Current);
    EXPECT_EQ((*bought)->Current->Level, 3);
    // Levels 2 and 3 cost 800 and 1200.
    EXPECT_EQ(profiles.CurrentUserProfile()->Cash, AccountState::kStartingCash - 2000);

    // More gems than the player has: refused, nothing changes.
    bought.reset();
    profiles.UpgradeWagerLimit(true, 10, [&](auto response) { bought = response; });
    ASSERT_TRUE(RunUntil([&] { return bought.has_value(); }));
    ASSERT_TRUE(*bought);
    // A refusal is a non-null response without Current. The level and the coins are then read from
    // the server's own record, not from the client's profile.
    EXPECT_FALSE((*bought)->Current);
    EXPECT_EQ(PlayerNamed(player.id).wagerLimitLevel, 3);
    EXPECT_EQ(PlayerNamed(player.id).coins, AccountState::kStartingCoins);

    std::optional<skyvane::WagerUpgradesPtr> tier;
    profiles.GetUpgradeInTierDetails(1, [&](auto levels) { tier = levels; });
    ASSERT_TRUE(RunUntil([&] { return tier.has_value(); }));
    ASSERT_TRUE(*tier && (*tier)->wagerUpgrades);
    EXPECT_EQ((*tier)->wagerUpgrades->size(), 5u);
}

TEST_F(StandinAccountTest, AProviderPageShowsTheLinkThatLogsItsPlayerIn) {
    UserProfileManager& profiles = StartManagers();
    ASSERT_TRUE(RunUntil([&] { return profiles.AvailableProviders() != nullptr; }));
    const auto& providers = profiles.AvailableProviders()->providers;
    ASSERT_EQ(providers.size(), 3u);
    EXPECT_EQ(providers[0].name, "guest");
    ASSERT_EQ(providers[1].name, "google");
    ASSERT_TRUE(providers[1].redirect);

    // `match` keeps iterators into `page`, so the page has to stay a named string for as long as
    // the match is read.
    std::string page = Fetch(*providers[1].redirect);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(page, match,
                                  std::regex(R"(com\.skyvane\.game://auth/google\?[0-9a-f]{32})")))
        << page;
    EXPECT_NE(page.find("--link"), std::string::npos);

    // The manager is told to expect a link before the link is delivered. The 32 hex digits at its
    // end are the token that logs the player in.
    profiles.ExpectProviderLink();
    profiles.DeepLinkReceived(match.str());
    ASSERT_TRUE(RunUntil([&] { return profiles.CurrentUserProfile() != nullptr; }));
    EXPECT_EQ(profiles.CurrentUserProfile()->AuthProvider, "google");
}

TEST_F(StandinAccountTest, AGuestMigrationKeepsTheGuestsAccount) {
    Player guest = NewPlayer("guest");
    TokenStore::SetToken(guest.token);
    UserProfileManager& profiles = StartManagers();
    // The next call dereferences the provider list, so the wait covers it as well as the profile.
    // Index 2 is facebook, as the link found on its page shows.
    ASSERT_TRUE(RunUntil(
        [&] { return profiles.CurrentUserProfile() != nullptr && profiles.AvailableProviders(); }));
    std::optional<std::pair<bool, std::optional<std::string>>> answer;
    profiles.GetUrlForGuestMigration(*profiles.AvailableProviders()->providers[2].redirect,
                                     [&](bool isError, std::optional<std::string> location) {
                                         answer.emplace(isError, location);
                                     });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    ASSERT_FALSE(answer->first);
    ASSERT_TRUE(answer->second);
    std::string page = Fetch(*answer->second);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        page, match, std::regex(R"(com\.skyvane\.game://auth/facebook\?([0-9a-f]{32}))")))
        << page;
    // The server has already moved the guest's record to the new provider under the same player
    // id, before the game has received the link.
    EXPECT_EQ(PlayerNamed(guest.id).authProvider, "facebook");

    // The link's token logs in, and only then replaces the guest's.
    std::optional<bool> migrated;
    auto subscription =
        profiles.OnGuestMigrationResult.Subscribe([&](bool success) { migrated = success; });
    profiles.ExpectProviderLink();
    profiles.DeepLinkReceived(match.str());
    ASSERT_TRUE(RunUntil([&] { return migrated.has_value(); }));
    EXPECT_TRUE(*migrated);
    EXPECT_EQ(TokenStore::GetToken(), match[1].str());
}

class StandinOutdatedTest : public StandinAccountTest {
protected:
    // Static because it runs while the base class is still to be constructed, when no member of
    // this object may be used.
    static standin::Options Minimum() {
        standin::Options options;
        options.minAppVersion = "1.10";
        return options;
    }
    StandinOutdatedTest() : StandinAccountTest(Minimum()) {}
};

TEST_F(StandinOutdatedTest, AnAppBelowTheMinimumVersionIsToldToUpdate) {
    Player player = NewPlayer("google");
    TokenStore::SetToken(player.token);
    // Versions compare part by part as numbers: 1.9.3 is below 1.10 because 9 < 10, although as
    // text it would sort after it. A version equal to the minimum is accepted.
    for (const auto& [version, code] :
         {std::pair{"1.9.3", skyvane::LoginServerResponse::ErrorCode::AppVersionTooLow},
          std::pair{"1.10", skyvane::LoginServerResponse::ErrorCode::None}}) {
        engine::DeviceSettings settings;
        settings.appVersion = version;
        engine::Application::Configure(settings);
        // This manager is here to run the request's routine. It is created after Configure, so the
        // request is made under the version of this pass.
        auto& host = engine::GameObject::Create("Host").AddComponent<UserProfileManager>();
        std::optional<skyvane::LoginServerResponsePtr> response;
        host.StartRoutine(skyvane::UserProfileService::RequestPostLoginUser(
            server.Url("/skyvane/user-profile"), [&](auto answer) { response = answer; }));
        ASSERT_TRUE(RunUntil([&] { return response.has_value(); }));
        ASSERT_TRUE(*response);
        EXPECT_EQ((*response)->errorCode, code) << version;
        engine::Destroy(host.gameObject());
    }
    // The settings are global to the process, so the default ones are put back for the tests that
    // follow.
    engine::Application::Configure({});
}

TEST_F(StandinAccountTest, PublicProfilesTheRatingAndPushTokensAreKept) {
    Player ann = NewPlayer("google");
    Player bob = NewPlayer("facebook");
    TokenStore::SetToken(ann.token);
    UserProfileManager& profiles = StartManagers();
    ASSERT_TRUE(RunUntil([&] { return profiles.CurrentUserProfile() != nullptr; }));

    std::optional<skyvane::UsersBasicDataPtr> users;
    profiles.GetUsersBasicData(ann.id + "," + bob.id, [&](auto data) { users = data; });
    std::optional<skyvane::UserReviewResponsePtr> rating;
    profiles.SetUserReviewRating(5, [&](auto answer) { rating = answer; });
    std::optional<skyvane::PushTokenRegisterResponsePtr> push;
    profiles.StartRoutine(skyvane::PushService::RequestRegisterPushToken(
        "push-1", ann.id, server.Url("/skyvane/push"), [&](auto answer) { push = answer; }));
    // Three requests run side by side, and this waits for an answer to each. The ids were sent in
    // the order ann, bob, and the answer keeps that order, so entry 1 is bob.
    ASSERT_TRUE(RunUntil([&] { return users && rating && push; }));

    ASSERT_TRUE(*users && (*users)->usersTable);
    ASSERT_EQ((*users)->usersTable->size(), 2u);
    EXPECT_EQ((*(*users)->usersTable)[1]->DisplayName, bob.displayName);
    ASSERT_TRUE(*rating);
    EXPECT_EQ((*rating)->error, "");
    EXPECT_EQ(PlayerNamed(ann.id).askForReviewRating, 1);
    ASSERT_TRUE(*push);
    EXPECT_TRUE((*push)->success);
    EXPECT_EQ(PlayerNamed(ann.id).pushTokens, std::vector<std::string>{"push-1"});
}

TEST(StandinAccountState, BalancesAndItemsNeverGoBelowZero) {
    AccountState state;
    Player& player = state.NewPlayer("guest", "t");
    // Spending exactly the balance is allowed and leaves 0; one more is refused with the balance
    // untouched. Items follow the same rule: 2 added and 2 removed is accepted, a further removal
    // is not.
    EXPECT_TRUE(state.ChangeCash(player, -AccountState::kStartingCash));
    EXPECT_FALSE(state.ChangeCash(player, -1));
    EXPECT_EQ(player.cash, 0);
    EXPECT_TRUE(state.ChangeCoins(player, 10));
    EXPECT_EQ(player.coins, AccountState::kStartingCoins + 10);
    EXPECT_FALSE(state.AddItem(player, "watch", -1));
    EXPECT_TRUE(state.AddItem(player, "watch", 2));
    EXPECT_TRUE(state.AddItem(player, "watch", -2));
    EXPECT_FALSE(state.AddItem(player, "watch", -1));
    EXPECT_EQ(state.FindPlayerByToken("t"), &player);
    EXPECT_EQ(state.FindPlayerByToken(""), nullptr);
    EXPECT_EQ(state.FindPlayer(player.id), &player);
}

}  // namespace
