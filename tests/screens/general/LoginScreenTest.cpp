// The login screen as a player without a profile meets it: the provider buttons the backend
// offers, the guest account with its stored markers, failures, and the popup handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "account/ui/LoginScreen.h"
#include "account/ui/TOSToggle.h"
#include "core/requests/TokenStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/DateTime.h"

namespace {

using skyvane::LoginScreen;

// Drives the login screen through canned backend answers and a clock the tests step by hand. SetUp
// only stores the populate function, which assigns login and guest, so a test registers its
// answers, calls Wake() and touches those pointers only afterwards. OpenLogin then brings the
// screen up, the test presses a button by its provider name, and the outcome is read from the
// opened links, the popup, the stored markers and the profile manager's login state.
class LoginScreenTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        populate = [this] {
            AddMainFloor();
            login = &AddIsolatedScreen<LoginScreen>("LoginScreen");
            auto& root = login->gameObject();
            login->btnLoginFB =
                &engine::AddWidget<engine::Button>(root, "Btn_LoginNew_OnClick facebook");
            login->btnLoginGoogle =
                &engine::AddWidget<engine::Button>(root, "Btn_LoginNew_OnClick google");
            // Both provider buttons start locked, so finding one interactable later proves that
            // the provider list unlocked it.
            login->btnLoginFB->SetInteractable(false);
            login->btnLoginGoogle->SetInteractable(false);
            guest = &engine::AddWidget<engine::Button>(root, "Btn_LoginNew_OnClick guest");
            login->guestLoginButtonText = &engine::AddWidget<engine::Text>(root, "GuestText");
            login->guestInfoText = &engine::AddWidget<engine::Text>(root, "GuestInfo");
            login->tosScript = &root.AddComponent<skyvane::TOSToggle>();
            // The guest button is the one the terms toggle guards here; the provider buttons are
            // left out, so their state depends on the list alone.
            login->tosScript->btnsToToggle.emplace_back(guest);
            Location();
        };
    }
    void Providers(const std::string& body) {
        transport.On(engine::HttpMethod::Get, account_testing::kAuthConn + "/providers*",
                     engine::FakeAnswer::Text(200, body));
    }
    void OpenLogin() {
        JumpTo("LoginScreen");
        PassLocationCheck();
        engine.StepFrames(3);
    }
    // Gives an empty string when no popup is active, so comparing with a title also fails when
    // nothing is shown.
    std::string PopupTitle() {
        auto* popups = skyvane::PopupManager::Instance();
        return popups->IsPopupActive() ? popups->popupScreen->textTitle->text() : "";
    }

    LoginScreen* login = nullptr;
    engine::Button* guest = nullptr;
};

// Facebook is missing from the list, so its button must keep the locked state from SetUp, while
// Google's entry carries the address the press later opens.
TEST_F(LoginScreenTest, AListOfferingOnlyGoogleEnablesOnlyItsButton) {
    Providers(R"([{"name":"guest","displayMethod":"none","redirect":""},)"
              R"({"name":"google","displayMethod":"browser","redirect":"https://example.com/g"}])");
    Wake();
    OpenLogin();
    EXPECT_TRUE(login->btnLoginGoogle->interactable());
    EXPECT_FALSE(login->btnLoginFB->interactable());
    EXPECT_EQ(login->guestLoginButtonText->text().find('*'), std::string::npos);

    login->Btn_LoginNew_OnClick("google");
    EXPECT_EQ(engine::Application::OpenedLinks(),
              std::vector<std::string>{"https://example.com/g"});
    // Opening the browser does not finish the login: it stays pending, with a link expected back
    // from the provider.
    EXPECT_TRUE(Profiles().IsProviderLinkExpected());
    EXPECT_TRUE(Profiles().IsLoggingIn);
}

TEST_F(LoginScreenTest, TheTermsToggledOffLockTheGuardedButtons) {
    Wake();
    OpenLogin();
    EXPECT_TRUE(guest->interactable());
    login->tosScript->Btn_Toggle_OnClick();
    EXPECT_FALSE(guest->interactable());
}

// The answer has status 200 and a device id but no token, so neither the status nor the id is
// enough to count as a registration.
TEST_F(LoginScreenTest, AGuestRegistrationWithoutATokenShowsTheErrorAndStoresNothing) {
    transport.On(engine::HttpMethod::Post, account_testing::kProfileConn + "/register-guest*",
                 engine::FakeAnswer::Text(200, R"({"jwt":"","deviceID":"d1"})"));
    Wake();
    OpenLogin();
    login->Btn_LoginNew_OnClick("guest");
    // A whole minute passes, so a marker written late would be caught as well.
    engine.StepSeconds(60.0);
    EXPECT_EQ(PopupTitle(), "Oops!");
    EXPECT_FALSE(store.HasKey("isGuestAccount"));
    EXPECT_FALSE(store.HasKey("deviceID"));
}

TEST_F(LoginScreenTest, AGuestAccountStoresItsMarkersAndLogsInWithItsToken) {
    transport.On(engine::HttpMethod::Post, account_testing::kProfileConn + "/register-guest*",
                 engine::FakeAnswer::Text(200, R"({"jwt":"guest-token","deviceID":"d1"})"));
    Wake();
    OpenLogin();
    // Taken before the press, so the time that passes while stepping can only raise the stored
    // value above the bound below.
    const auto before = engine::DateTime::UtcNow().ToUnixSeconds();
    login->Btn_LoginNew_OnClick("guest");
    engine.StepSeconds(2.0);
    EXPECT_EQ(store.GetString("deviceID", ""), "d1");
    EXPECT_EQ(store.GetString("loginProvider", ""), "guest");
    EXPECT_EQ(store.GetInt("isGuestAccount", 0), 1);
    // The bound is two minutes ahead less 14 hours of slack: 120 - 50400 = -50280 seconds from the
    // start.
    EXPECT_GE(store.GetInt("showMigrationPopupAfter", 0), before + 120 - 14 * 3600);
    // Setting the values is not enough; they must also have been saved.
    EXPECT_GT(store.saveCount(), 0);
    // The token goes to the credential store, never the general one.
    EXPECT_FALSE(store.HasKey("jwt"));
    EXPECT_EQ(skyvane::TokenStore::GetToken(), std::optional<std::string>("guest-token"));
}

TEST_F(LoginScreenTest, OffTheScreenAProfileReReadLeavesOtherPopupsAlone) {
    Wake();
    OpenLogin();
    JumpTo("HomeScreen");
    // The unrelated popup is up before the profile arrives, so a login screen still reacting after
    // it was left would close or replace it.
    skyvane::PopupManager::Instance()->ShowPopupOk("Other", "", "OK", nullptr);
    Hold("player");
    engine.StepSeconds(1.5);
    EXPECT_EQ(PopupTitle(), "Other");
}

}  // namespace
