// The guest migration screen: the migration address from the backend opened in the browser,
// the failure popup, the provider link's result with the stored guest marker, and the loading
// popup the screen closes itself when the profile arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "account/ui/MigrateFromGuestScreen.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using account_testing::kProfileConn;
using account_testing::ProfileJson;
using engine::FakeAnswer;
using engine::LogLevel;
using skyvane::MigrateFromGuestScreen;

// The provider list names this address for Google, and the transport answers it with a redirect to
// the page below. The state value in that page's query is what the log check searches for.
const std::string kMigrateGoogle = kProfileConn + "/migrate/google";
const std::string kProviderPage = "https://accounts.example/auth?state=s3cr3t";
const std::string kPrefix = "com.skyvane.game://auth/";

// Plays a guest who links the account to a provider. SetUp registers the provider list, the
// redirect, the profile and the login answer, and stores the guest markers; the usual path is then
// OpenMigration, Migrate and LinkArrives, in that order. The migrate pointer is assigned by
// populate and is usable only after Wake(). A test that needs another backend answer registers it
// before opening the screen.
class MigrateFromGuestScreenTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // Facebook is listed with a null redirect on purpose: it is the provider that is known but
        // cannot be migrated to.
        transport.On(
            engine::HttpMethod::Get, account_testing::kAuthConn + "/providers*",
            FakeAnswer::Text(200,
                             R"([{"name":"google","displayMethod":"browser",)"
                             R"("redirect":")" +
                                 kMigrateGoogle +
                                 R"("},{"name":"facebook","displayMethod":"x","redirect":null}])"));
        transport.On(engine::HttpMethod::Get, kMigrateGoogle,
                     FakeAnswer::Redirect(302, kProviderPage));
        AnswerProfile("p-1", ProfileJson("guest"));
        // The linked account's token logs in before it replaces the guest's.
        transport.On(engine::HttpMethod::Post, kProfileConn + "/login",
                     FakeAnswer::Text(200, R"({"playerId":"p-1"})"));
        store.SetInt("isGuestAccount", 1);
        store.SetString("loginProvider", "guest");
        populate = [this] {
            AddMainFloor();
            migrate = &AddIsolatedScreen<MigrateFromGuestScreen>("MigrateFromGuestScreen");
            // A second place to return to, for the tests that must not end on the home screen.
            AddWaitingIsolatedScreen("OtherScreen", skyvane::ScreenScriptBase::Balances::Hidden);
            Location();
        };
    }
    // A guest with a held profile and the provider list, on the migration screen.
    void OpenMigration() {
        Wake();
        PassLocationCheck();
        Hold("p-1");
        // The migration button works from the list already held and does not fetch one, so the
        // list is requested here and given a second to arrive.
        Profiles().GetAvailableProviders([](skyvane::ProvidersPtr) {});
        engine.StepSeconds(1.0);
        JumpTo("MigrateFromGuestScreen");
    }
    void Migrate() {
        migrate->Btn_MigrateFromGuest("google");
        engine.StepSeconds(1.0);
    }
    // Builds the link the provider's page would send back: for google the prefix is followed by
    // google?token-google. The two seconds cover the login with that token and the return to
    // another screen.
    void LinkArrives(const std::string& provider) {
        Profiles().DeepLinkReceived(kPrefix + provider + "?token-" + provider);
        engine.StepSeconds(2.0);
    }
    std::string PopupTitle() {
        auto* popups = skyvane::PopupManager::Instance();
        return popups->IsPopupActive() ? popups->popupScreen->textTitle->text() : "";
    }

    MigrateFromGuestScreen* migrate = nullptr;
};

TEST_F(MigrateFromGuestScreenTest, TheBackendsRedirectOpensInTheBrowserAndAwaitsTheLink) {
    OpenMigration();
    // The capture begins after the screen is open, so the lines checked come from the migration
    // itself.
    engine::LogCapture log;
    Migrate();
    // The last request is still the backend's own address. Had the redirect been followed by the
    // transport, the provider's page would stand here instead; the limit of 0 keeps the target for
    // the browser.
    ASSERT_EQ(transport.requests().back().url, kMigrateGoogle);
    EXPECT_EQ(transport.requests().back().redirectLimit, 0);
    EXPECT_EQ(engine::Application::OpenedLinks(), std::vector<std::string>{kProviderPage});
    EXPECT_TRUE(Profiles().IsProviderLinkExpected());
    EXPECT_TRUE(Profiles().IsLoggingIn);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "URL received! https://accounts.example/auth"));
    // The warning may name the page but not its query, so the state value must not appear in a
    // captured line.
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    }
}

TEST_F(MigrateFromGuestScreenTest, AnAnswerWithoutALocationShowsTheMigrationErrorAndOpensNothing) {
    // This answer takes the place of the redirect from SetUp. It succeeds with status 200 but
    // gives no location to open.
    transport.On(engine::HttpMethod::Get, kMigrateGoogle, FakeAnswer::Text(200, "{}"));
    OpenMigration();
    Migrate();
    EXPECT_EQ(PopupTitle(), "Oops!");
    EXPECT_EQ(skyvane::PopupManager::Instance()->popupScreen->textMessage->text(),
              "Your guest account could not be linked. Please try again later.");
    EXPECT_TRUE(engine::Application::OpenedLinks().empty());
    EXPECT_FALSE(Profiles().IsProviderLinkExpected());
    // The player is still a guest after the failure, so the marker must survive.
    EXPECT_EQ(store.GetInt("isGuestAccount", 0), 1);
}

TEST_F(MigrateFromGuestScreenTest, MissingProvidersOrRedirectsRequestNothing) {
    struct Case {
        const char* provider;
        bool withList;
        const char* warning;
    };
    // The order matters: the first case needs the list to be absent, and once the second has
    // fetched it, it stays held for the rest of the test.
    const Case cases[] = {
        {"google", false, "Providers null!"},
        {"facebook", true, "Provider facebook redirect url was null - aborting!"},
    };
    Wake();
    PassLocationCheck();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        if (c.withList) {
            Profiles().GetAvailableProviders([](skyvane::ProvidersPtr) {});
            engine.StepSeconds(1.0);
            // Without this stop, a failed fetch would run into the first case's warning and hide
            // the real cause.
            ASSERT_NE(Profiles().AvailableProviders(), nullptr);
        }
        engine::LogCapture log;
        migrate->Btn_MigrateFromGuest(c.provider);
        engine.StepSeconds(1.0);
        EXPECT_TRUE(log.Has(LogLevel::Warning, c.warning));
        EXPECT_TRUE(SentTo(kMigrateGoogle).empty());
        EXPECT_FALSE(skyvane::PopupManager::Instance()->IsPopupActive());
    }
}

// Both entries store their own time plus 120 seconds. With 60 seconds between them the values
// differ by (60 + 120) - 120 = 60, and one second is allowed for rounding.
TEST_F(MigrateFromGuestScreenTest, EveryEntryMovesTheMigrationPopupTwoMinutesAhead) {
    OpenMigration();
    const int first = store.GetInt("showMigrationPopupAfter", 0);
    EXPECT_GE(first, engine::DateTime::UtcNow().ToUnixSeconds() + 120 - 14 * 3600);
    // Only a fresh entry moves the time, so the screen has to be left before it is opened again.
    JumpTo("HomeScreen");
    engine.StepSeconds(60.0);
    JumpTo("MigrateFromGuestScreen");
    EXPECT_NEAR(store.GetInt("showMigrationPopupAfter", 0) - first, 60, 1);
}

TEST_F(MigrateFromGuestScreenTest, TheLinksResultSetsTheGuestMarkerAndReturnsHome) {
    struct Case {
        const char* provider;
        int guestMarker;
    };
    // A guest link first: the account stays a guest's and may migrate again.
    const Case cases[] = {{"guest", 1}, {"google", 0}};
    OpenMigration();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider);
        // The previous link ended on the home screen, so each pass opens the migration screen
        // anew.
        JumpTo("MigrateFromGuestScreen");
        Migrate();
        LinkArrives(c.provider);
        // The default of -1 tells a missing marker from a stored 0.
        EXPECT_EQ(store.GetInt("isGuestAccount", -1), c.guestMarker);
        // Without a home screen set in the scene, the scene's home screen.
        EXPECT_EQ(ActiveName(), "HomeScreen");
    }
}

// The home screen shows its own loading popup on entry, so these return to another screen.
TEST_F(MigrateFromGuestScreenTest, TheLoadingPopupClosesWhenTheProfileArrives) {
    OpenMigration();
    migrate->homeScreen = Screen("OtherScreen");
    Migrate();
    // The popup must be seen open first; otherwise the last check would pass without anything
    // having been closed.
    ASSERT_TRUE(skyvane::PopupManager::Instance()->IsPopupActive());
    LinkArrives("google");
    EXPECT_EQ(ActiveName(), "OtherScreen");
    EXPECT_FALSE(skyvane::PopupManager::Instance()->IsPopupActive());
}

TEST_F(MigrateFromGuestScreenTest, APopupShownSinceStaysWhenTheProfileArrives) {
    OpenMigration();
    migrate->homeScreen = Screen("OtherScreen");
    Migrate();
    // Shown while the link is awaited, this popup takes over from the loading popup. The screen
    // may close only its own, so the arriving profile must leave this one up.
    skyvane::PopupManager::Instance()->ShowPopupOk("Other", "", "OK", nullptr);
    LinkArrives("google");
    EXPECT_EQ(PopupTitle(), "Other");
}

}  // namespace
