// The profile manager's other operations: the provider link and the guest handler, the guest
// registration's repeats, the profile re-reads and the focus changes, and the wager operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileManagerFixture.h"
#include "core/popup/PopupManager.h"
#include "core/session/SessionManager.h"
#include "engine/log/Log.h"
#include "screens/ScreenTestWorld.h"

namespace {

using account_testing::kBackend;
using account_testing::kLogin;
using account_testing::kProfileConn;
using account_testing::kWagerConn;
using account_testing::ProfileJson;
using account_testing::ProfileManagerTest;
using engine::FakeAnswer;
using engine::LogLevel;
using skyvane::TokenStore;
using skyvane::UserProfileManager;

// Everything a link must begin with: the application's identifier, the scheme mark and the login
// path. Tests append the provider, a separator and the token to it, so "google?tok" after this
// prefix stands for provider "google" with token "tok".
const std::string kPrefix = "com.skyvane.game://auth/";

// Adds to the profile manager fixture a default login that names player "p-1", a profile for that
// player, and a way to deliver a link through a focus gain. A test that needs another answer
// scripts it again after SetUp.
class ProfileOperationsTest : public ProfileManagerTest {
protected:
    // The tests that use this call it before their first Profiles(), so the manager already runs
    // on Android when it is first used. Without it a focus gain leaves the activity's link unread,
    // which OffAndroidTheActivityIsNotRead relies on.
    static void ConfigureAndroid() {
        engine::DeviceSettings android;
        android.platform = "android";
        engine::Application::Configure(android);
    }
    // The base prepares the fixture first, then the two default answers are scripted. Both are
    // needed for a complete login: the login answer gives the player's ID, and the profile read
    // that follows asks for that ID.
    void SetUp() override {
        ProfileManagerTest::SetUp();
        AnswerLogin({FakeAnswer::Text(200, R"({"playerId":"p-1"})")});
        AnswerProfile("p-1", ProfileJson());
    }
    // The link must be on the activity before the focus message goes out, because the manager
    // looks for it when focus is gained. The second that follows, eight steps of 0.125, gives the
    // login and the profile read time to finish. The link is not taken off the activity
    // afterwards.
    void FocusWithLink(const std::string& link) {
        activity.SetIntentDataString(link);
        engine.SendApplicationFocus(true);
        engine.StepSeconds(1, 0.125);
    }
};

// The parser is a static function, so it is checked without a manager or an engine. Its result
// holds the token first and the provider second, the reverse of their order in the link.
TEST(ProviderLinkParse, OnlyTheApplicationsOwnLoginLinkGivesATokenAndProvider) {
    // The cases expect "com.skyvane.game" as the application's identifier, so the settings are put
    // back to their defaults in case an earlier test left others.
    engine::Application::Configure({});
    using Pair = std::optional<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        std::string link;
        // No value means that the link is refused as a whole; there is no result with just a
        // provider or just a token.
        Pair expected;
    };
    const Case cases[] = {
        {"the exact prefix", kPrefix + "google?tok.en", Pair{{"tok.en", "google"}}},
        {"a fragment is cut off", kPrefix + "facebook?tok#state", Pair{{"tok", "facebook"}}},
        {"two '?' give the text between them", kPrefix + "google?tok?more",
         Pair{{"tok", "google"}}},
        {"no identifier", "other.app://auth/google?tok", std::nullopt},
        {"the identifier not at the start", "https://evil.example/com.skyvane.game://auth/g?tok",
         std::nullopt},
        {"another path", "com.skyvane.game://login/google?tok", std::nullopt},
        {"fewer than two pieces", kPrefix + "google", std::nullopt},
        {"an empty token", kPrefix + "google?", std::nullopt},
        {"an empty token before a fragment", kPrefix + "google?#x", std::nullopt},
        {"an empty link", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Comparing the optionals checks presence and both strings at once, so a refused link and
        // a link with an empty token cannot be confused.
        EXPECT_EQ(UserProfileManager::GetTokenFromDeepLinkAuth(c.link), c.expected) << c.name;
    }
}

// Follows one link through three states: no login expected, a login expected, and the link already
// used. Just the second may store the token and send a login.
TEST_F(ProfileOperationsTest, AProviderLinkLogsInOnlyWhenExpectedAndOnlyOnce) {
    ConfigureAndroid();
    engine::LogCapture log;
    Profiles();
    PassLocationCheck();
    const std::string link = kPrefix + "google?provider-token#frag";

    // Nothing pending: the link is ignored.
    FocusWithLink(link);
    EXPECT_FALSE(TokenStore::HasToken());
    EXPECT_TRUE(SentTo(kLogin).empty());

    // Expecting a link counts as logging in from this call on, before any link has come.
    Profiles().ExpectProviderLink();
    EXPECT_TRUE(Profiles().IsLoggingIn);
    FocusWithLink(link);
    EXPECT_EQ(TokenStore::GetToken(), "provider-token");
    EXPECT_EQ(Profiles().LoginProvider, "google");
    ASSERT_EQ(SentTo(kLogin).size(), 1u);
    // The token from the link is already the one sent with the login itself, in the
    // "Authentication" header and without the fragment "#frag".
    EXPECT_EQ(SentTo(kLogin)[0].Header("Authentication"), "Bearer provider-token");
    // The login answer names "p-1", and the profile read for that ID has filled the current
    // profile within the same second.
    ASSERT_NE(Profiles().CurrentUserProfile(), nullptr);

    // The activity keeps its link: later focus gains hand it over again, even while another
    // provider page is open.
    TokenStore::SetToken("newer");
    // Two repeats are tried: this one with no login expected, the next with one. The second shows
    // that a used link stays used and that a new expectation does not revive it. "newer" would be
    // overwritten if either were accepted.
    FocusWithLink(link);
    Profiles().ExpectProviderLink();
    FocusWithLink(link);
    EXPECT_EQ(TokenStore::GetToken(), "newer");
    EXPECT_EQ(SentTo(kLogin).size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Deep link received: com.skyvane.game://auth/google"));
    // The capture has run since the start of the test, so this covers the lines of the login and
    // the profile read as well as the line about the link.
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("provider-token"), std::string::npos) << line.text;
    }
}

// The token may follow "?" or "#", or their escaped forms "%3F" and "%23". In all four the logged
// text has to stop right after "google", including the escaped ones, where a search for the plain
// characters would find nothing to cut at.
TEST_F(ProfileOperationsTest, ALinkIsLoggedOnlyUpToItsPath) {
    ConfigureAndroid();
    engine::LogCapture log;
    Profiles();
    PassLocationCheck();
    for (const std::string& link :
         {kPrefix + "google%3Fprovider-token", kPrefix + "google#provider-token",
          kPrefix + "google%23provider-token", kPrefix + "google?provider-token"}) {
        // Emptied for each link, since all four log the same text and the line of the first would
        // otherwise satisfy the check for the rest.
        log.Clear();
        FocusWithLink(link);
        EXPECT_TRUE(log.Has(LogLevel::Info, "Deep link received: " + kPrefix + "google")) << link;
        for (const engine::LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find("provider-token"), std::string::npos) << line.text;
        }
    }
}

// A login is expected here and the link is well formed, so the platform is the one thing left that
// keeps the token from being stored.
TEST_F(ProfileOperationsTest, OffAndroidTheActivityIsNotRead) {
    Profiles();
    PassLocationCheck();
    Profiles().ExpectProviderLink();
    FocusWithLink(kPrefix + "google?tok");
    EXPECT_FALSE(TokenStore::HasToken());
}

// Three links arrive in turn: one naming "guest", one whose token is refused, one that is
// accepted. Results are collected in order, so the final list false, false, true ties each outcome
// to its link.
TEST_F(ProfileOperationsTest, ALinkEndingAGuestMigrationKeepsTheGuestsTokenUntilTheNewOneLogsIn) {
    ConfigureAndroid();
    // The guest state is stored before the first Profiles() call, so that the manager finds it
    // from the start and treats a later link as the end of a migration.
    store.SetInt("isGuestAccount", 1);
    store.SetString("loginProvider", "guest");
    Profiles();
    PassLocationCheck();
    std::vector<bool> results;
    auto subscription = Profiles().OnGuestMigrationResult.Subscribe(
        [&](bool success) { results.push_back(success); });
    Hold("p-1");
    // Stored after the profile is held, this is the token that a failed migration must leave in
    // place.
    TokenStore::SetToken("guest-token");

    // A "guest" link migrates nothing; a link whose token the backend refuses (or never
    // answers) neither. The guest's token stays stored and held through both.
    AnswerLogin({FakeAnswer::Text(200, R"({"error":"UNKNOWNERROR"})")});
    Profiles().ExpectProviderLink();
    FocusWithLink(kPrefix + "guest?guest-link-token");
    Profiles().ExpectProviderLink();
    FocusWithLink(kPrefix + "google?refused-token");
    // The first false comes from the "guest" link, the second from the refused token. Neither
    // outcome is left unreported, so a listener is not kept waiting.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(TokenStore::GetToken(), "guest-token");
    // The token exists in two places, the store and the manager. Both are checked, because
    // restoring one alone would let later requests go out with the refused token.
    EXPECT_EQ(Profiles().AuthToken(), "guest-token");
    // A single login for two links: the "guest" link was turned down before a request was made,
    // and the other was sent with its own token, not the guest's.
    ASSERT_EQ(SentTo(kLogin).size(), 1u);
    EXPECT_EQ(SentTo(kLogin)[0].Header("Authentication"), "Bearer refused-token");

    // The same kind of link now meets an accepting backend, and the stored token changes with that
    // acceptance.
    AnswerLogin({FakeAnswer::Text(200, R"({"playerId":"p-1"})")});
    Profiles().ExpectProviderLink();
    FocusWithLink(kPrefix + "google?google-token");
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(TokenStore::GetToken(), "google-token");
    // The stored provider wins over the link's.
    EXPECT_EQ(Profiles().LoginProvider, "guest");
    // Each link re-read the profile (as does each focus change), the last with the new token.
    std::vector<engine::RecordedRequest> reads = SentTo(kProfileConn + "/profile/p-1");
    EXPECT_GE(reads.size(), 6u);
    EXPECT_EQ(reads.back().Header("Authentication"), "Bearer google-token");
}

// The event is raised directly, with no registration request before it, to show that its token
// alone is enough: it is stored and then sent with a login, as a provider link's token is.
TEST_F(ProfileOperationsTest, AGuestAccountLogsInWithItsToken) {
    store.SetString("loginProvider", "guest");
    Profiles();
    PassLocationCheck();
    Profiles().OnGuestAccountCreated.Raise("guest-jwt");
    engine.StepSeconds(1, 0.125);
    EXPECT_EQ(TokenStore::GetToken(), "guest-jwt");
    EXPECT_EQ(Profiles().LoginProvider, "guest");
    ASSERT_EQ(SentTo(kLogin).size(), 1u);
    EXPECT_EQ(SentTo(kLogin)[0].Header("Authentication"), "Bearer guest-jwt");
}

// An answer of 200 with an empty "jwt" counts as no token yet, so the registration is sent again.
// One call gives six requests, the first and five repeats, and the callback waits for the last of
// them.
TEST_F(ProfileOperationsTest, AGuestRegistrationRepeatsAsOneRegistrationAndCallsBackOnce) {
    const std::string url = kProfileConn + "/register-guest";
    transport.On(engine::HttpMethod::Post, url, FakeAnswer::Text(200, R"({"jwt":""})"));
    engine::LogCapture log;
    int calls = 0;
    bool lastError = false;
    Profiles().RegisterGuest([&](bool isError, std::optional<std::string>, auto) {
        ++calls;
        lastError = isError;
    });
    // The pauses 1, 1, 2, 3 and 5 add up to 12 seconds, so 20 leave room for all the repeats and
    // would also show a seventh request if there were one.
    engine.StepSeconds(20, 0.125);
    std::vector<engine::RecordedRequest> sent = SentTo(url);
    ASSERT_EQ(sent.size(), 6u);
    const double pauses[] = {1, 1, 2, 3, 5};
    // The repeats fall on 0.125 second steps, so a pause may run a little long but not short: half
    // a second is allowed above and nothing below.
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(sent[i + 1].sentAt - sent[i].sentAt, pauses[i]) << i;
        EXPECT_LE(sent[i + 1].sentAt - sent[i].sentAt, pauses[i] + 0.5) << i;
        // The key is what lets the backend take six requests for one registration. A new key on a
        // repeat could create a second guest.
        EXPECT_EQ(sent[i + 1].Header("Idempotency-Key"), sent[0].Header("Idempotency-Key"));
    }
    EXPECT_EQ(calls, 1);
    // Running out of repeats with an empty token is reported without the error flag, so a caller
    // has to look at the token too.
    EXPECT_FALSE(lastError);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Repeating request, times left: 5, url "));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Repeating request, times left: 1, url "));

    // An answer with a token ends the repeats at once; a new registration has a new key.
    transport.On(engine::HttpMethod::Post, url,
                 FakeAnswer::Text(200, R"({"jwt":"t","deviceID":"d"})"));
    std::optional<std::string> jwt;
    Profiles().RegisterGuest([&](bool, std::optional<std::string> token, auto) { jwt = token; });
    engine.StepSeconds(1, 0.125);
    EXPECT_EQ(jwt, "t");
    // Six requests from the first registration and one from this. A repeat would make it eight.
    EXPECT_EQ(SentTo(url).size(), 7u);
    EXPECT_NE(SentTo(url)[6].Header("Idempotency-Key"), sent[0].Header("Idempotency-Key"));
}

// Covers three re-reads: with no profile held, with an answer that lacks the player's ID, and with
// a full answer after a delay. The callback, the held profile and the inventory are followed
// separately, because they do not change together.
TEST_F(ProfileOperationsTest, AReReadReplacesOnlyWithAProfileThatNamesItsPlayer) {
    int calls = 0;
    Profiles().UpdateUserProfile([&](auto, auto) { ++calls; });
    engine.StepSeconds(1, 0.125);
    // With nothing held there is no ID to ask for, so no request goes out and the callback is not
    // called at all, not even with null.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(SentTo(kProfileConn + "/profile/").empty());

    skyvane::UserProfilePtr held = Hold("p-1");
    // Drops what holding the profile may have raised, so that the list shows the re-reads alone.
    events.clear();
    AnswerProfile("p-1", R"({"inventory":{"items":[{"itemID":"star","quantity":1}]}})");
    skyvane::UserProfilePtr received;
    Profiles().UpdateUserProfile([&](skyvane::UserProfilePtr profile, auto) {
        ++calls;
        received = profile;
    });
    engine.StepSeconds(1, 0.125);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(received, nullptr);
    EXPECT_FALSE(received->HasUserID());
    // The callback gets the nameless profile, yet the held object stays and no change is
    // announced. The inventory from the same answer is taken over all the same, hence the one
    // "star".
    EXPECT_EQ(Profiles().CurrentUserProfile(), held);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Profiles().CurrentUserInventory()->GetItemCountWithId("star"), 1);

    AnswerProfile("p-1", ProfileJson("google", 900));
    Profiles().UpdateUserProfileDelayed(2.0f);
    // The delay is 2 seconds: after 1.5 the old profile must still be held, and after 2.5 the new
    // one with 900 cash is there.
    engine.StepSeconds(1.5, 0.125);
    EXPECT_EQ(Profiles().CurrentUserProfile(), held);
    engine.StepSeconds(1, 0.125);
    EXPECT_EQ(Profiles().CurrentUserProfile()->Cash, 900);
    EXPECT_EQ(events, std::vector<std::string>{"UserProfileChange p-1"});
}

// A 403 still comes back through the callback, leaves the held profile in place and opens a popup.
// The session manager and the screen managers are added first, since the popup is shown on them.
TEST_F(ProfileOperationsTest, AForbiddenReReadShowsTheSessionExpiryAndTheGameRunsOn) {
    screens_testing::AddScreenManagers();
    engine::GameObject::Create("SessionManager").AddComponent<skyvane::SessionManager>();
    skyvane::UserProfilePtr held = Hold("p-1");
    transport.On(engine::HttpMethod::Get, kProfileConn + "/profile/p-1",
                 FakeAnswer::Text(403, R"({"message":"token expired"})"));
    int calls = 0;
    // The log switch is static and outlives the test, so it has to be turned on again after the
    // expected errors.
    engine::Log::SetEnabled(false);
    Profiles().UpdateUserProfile([&](auto, auto) { ++calls; });
    engine.StepSeconds(10, 0.125);
    engine::Log::SetEnabled(true);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine::Application::isQuitRequested());
    EXPECT_EQ(Profiles().CurrentUserProfile(), held);
    skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
    ASSERT_TRUE(popups->IsPopupActive());
    EXPECT_EQ(popups->popupScreen->textTitle->text(), "Ooops!");
    EXPECT_EQ(popups->popupScreen->textMessage->text(),
              "Your session has expired, please login again!");
}

TEST_F(ProfileOperationsTest, EveryFocusChangeReReadsTheProfile) {
    Hold("p-1");
    for (bool focus : {false, true}) {
        // Cleared for each change, so the count of one belongs to this change alone: losing focus
        // re-reads as gaining it does.
        transport.ClearRequests();
        engine.SendApplicationFocus(focus);
        engine.StepSeconds(1, 0.125);
        EXPECT_EQ(SentTo(kProfileConn + "/profile/p-1").size(), 1u) << focus;
    }
}

TEST_F(ProfileOperationsTest, TheRatingNeedsAProfile) {
    engine::LogCapture log;
    int calls = 0;
    Profiles().SetUserReviewRating(4, [&](auto) { ++calls; });
    engine.StepSeconds(1, 0.125);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cannot get user rating, profile is null"));
    EXPECT_TRUE(SentTo(kProfileConn + "/user-review-rating").empty());

    Hold("p-1");
    transport.On(engine::HttpMethod::Patch, kProfileConn + "/user-review-rating/p-1",
                 FakeAnswer::Text(200, R"({"error":"","errorDescription":""})"));
    Profiles().SetUserReviewRating(4, [&](auto) { ++calls; });
    engine.StepSeconds(1, 0.125);
    // The counter is shared by both calls. One therefore also proves that the call without a
    // profile never reached its callback.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(SentTo(kProfileConn + "/user-review-rating/p-1").size(), 1u);
    EXPECT_EQ(SentTo(kProfileConn + "/user-review-rating/p-1")[0].text(),
              R"({"userReviewRating":4})");
}

// Unlike the rating, these operations do call back when no profile is held. A caller waiting for
// the answer can go on, but must accept null.
TEST_F(ProfileOperationsTest, WithoutAProfileTheWagerOperationsAnswerNullAtOnce) {
    int nulls = 0;
    Profiles().UpdateWagerLimit([&](auto details) { nulls += details == nullptr; });
    Profiles().GetUpgradeInTierDetails(1, [&](auto tier) { nulls += tier == nullptr; });
    Profiles().UpgradeWagerLimit(true, 1, [&](auto bought) { nulls += bought == nullptr; });
    Profiles().GetWagerLimitUpgradeDetails([&](auto next) { nulls += next == nullptr; });
    // Counted before the engine is stepped, which proves that the callbacks ran inside the calls
    // themselves. Each comparison adds 1 when its argument is null.
    EXPECT_EQ(nulls, 4);
    engine.StepSeconds(1, 0.125);
    EXPECT_TRUE(SentTo(kWagerConn).empty());
}

// Holding a profile asks for the details of its level without a further call. Both profiles belong
// to "p-1", so the player's ID cannot tell them apart: an answer has to go to the profile object
// that asked.
TEST_F(ProfileOperationsTest, DetailsAreAttachedOnlyToTheProfileTheyWereAskedFor) {
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrade-level/1",
                 FakeAnswer::Text(200,
                                  R"({"wagerUpgrade":{"current":{"level":1,"maxWager":100,)"
                                  R"("tier":1,"maxWagerCelebrity":50}}})",
                                  1.0));
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrade-level/2",
                 FakeAnswer::Text(200,
                                  R"({"wagerUpgrade":{"current":{"level":2,"maxWager":200,)"
                                  R"("tier":1,"maxWagerCelebrity":50}}})",
                                  3.0));
    skyvane::UserProfilePtr first = Hold("p-1", 1);
    // The first answer takes 1 second and the second 3. The second profile is held at 0.5, so at
    // 1.5 just the first answer is in; the second follows at about 3.5 and is checked at 4.5.
    engine.StepSeconds(0.5, 0.125);
    skyvane::UserProfilePtr second = Hold("p-1", 2);
    // The first profile's answer comes while the second is held.
    engine.StepSeconds(1, 0.125);
    ASSERT_NE(first->WagerLimit(), nullptr);
    EXPECT_EQ(first->WagerLimit()->CurrentLevel->MaxWager, 100);
    EXPECT_EQ(second->WagerLimit(), nullptr);
    engine.StepSeconds(3, 0.125);
    ASSERT_NE(second->WagerLimit(), nullptr);
    EXPECT_EQ(second->WagerLimit()->CurrentLevel->MaxWager, 200);

    // The next-level details read the current level, and an absent one is never read through.
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrade-level/2",
                 FakeAnswer::Text(200, R"({"level":3,"maxWager":300,"upgradeCost":10,)"
                                       R"("playerLevelRequired":1,"tier":1})"));
    skyvane::WagerLimitNextLevelPtr next;
    // The request goes to the current level, 2, and the answer describes level 3, the next one.
    // This answer has its fields at the top, not inside "wagerUpgrade".
    Profiles().GetWagerLimitUpgradeDetails([&](auto level) { next = level; });
    engine.StepSeconds(1, 0.125);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->MaxWager, 300);

    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrade-level/7",
                 FakeAnswer::Text(200, R"({"wagerUpgrade":{}})"));
    skyvane::UserProfilePtr third = Hold("p-1", 7);
    engine.StepSeconds(1, 0.125);
    // An empty "wagerUpgrade" still gives a details object, so testing that object for null does
    // not show whether it has a current level.
    ASSERT_NE(third->WagerLimit(), nullptr);
    int calls = 0;
    Profiles().GetWagerLimitUpgradeDetails([&](auto level) {
        ++calls;
        EXPECT_EQ(level, nullptr);
    });
    // Checked without a step in between: with no current level there is nothing to ask for, and
    // null is given at once.
    EXPECT_EQ(calls, 1);
}

// The list is empty but present, and that counts as an answer: it is stored, announced and handed
// to the callback as the same object.
TEST_F(ProfileOperationsTest, ATierListIsStoredOnTheHeldProfileAndRaisesItsEvent) {
    skyvane::UserProfilePtr held = Hold("p-1");
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrades-in-tier/2",
                 FakeAnswer::Text(200, R"({"wagerUpgrades":[]})"));
    int raised = 0;
    auto subscription = held->OnWagerLimitChange.Subscribe(
        [&](const auto&, const skyvane::WagerUpgradesPtr& upgrades) {
            ++raised;
            EXPECT_TRUE(upgrades && upgrades->wagerUpgrades && upgrades->wagerUpgrades->empty());
        });
    skyvane::WagerUpgradesPtr got;
    Profiles().GetUpgradeInTierDetails(2, [&](auto tier) {
        // The event comes before the callback, so code in the callback already finds the profile
        // updated and its listeners told.
        EXPECT_EQ(raised, 1);
        got = tier;
    });
    engine.StepSeconds(1, 0.125);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(held->UserWagerUpgrades(), got);
}

// The purchase may have gone through although its answer cannot be read, so the profile is fetched
// again in either case and the callback gets null.
TEST_F(ProfileOperationsTest, ABuyReReadsTheProfileEvenWhenItsAnswerIsUnreadable) {
    Hold("p-1");
    transport.On(engine::HttpMethod::Get, kWagerConn + "/buy-wager-upgrade/p-1?premium=true",
                 FakeAnswer::Text(200, "not json"));
    engine::Log::SetEnabled(false);
    int calls = 0;
    Profiles().UpgradeWagerLimit(true, 0, [&](auto bought) {
        ++calls;
        EXPECT_EQ(bought, nullptr);
    });
    engine.StepSeconds(1, 0.125);
    engine::Log::SetEnabled(true);
    EXPECT_EQ(calls, 1);
    // Holding a profile sends no read of it, so the one counted here comes from the purchase.
    EXPECT_EQ(SentTo(kProfileConn + "/profile/p-1").size(), 1u);
}

}  // namespace

namespace {

TEST_F(ProfileOperationsTest, TheRequestLayerSendsTheHeldTokenWhenNoneIsStored) {
    // Set before the profile is held, because holding it sends the level request whose header is
    // checked. Nothing is put in the token store, which leaves the manager's token as the source.
    Profiles().SetAuthToken("held-token");
    Hold("p-1");
    engine.StepSeconds(1, 0.125);
    std::vector<engine::RecordedRequest> reads = SentTo(kWagerConn + "/upgrade-level/1");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].Header("Authentication"), "Bearer held-token");

    // An empty token is none.
    Profiles().SetAuthToken("");
    EXPECT_EQ(Profiles().AuthToken(), std::nullopt);
}

}  // namespace
