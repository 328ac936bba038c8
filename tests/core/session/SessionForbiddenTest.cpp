// A 403 from the backend, through the real request layer on the scripted transport, reaches the
// session manager of the loaded "Managers".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/popup/PopupManager.h"
#include "core/requests/CustomRequest.h"
#include "core/session/SessionManager.h"
#include "core/startup/StartupFixture.h"
#include "engine/http/FakeTransport.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"

namespace {

using engine::SceneManager;
using skyvane::CustomRequest;
using skyvane::PopupManager;
using startup_testing::StartupTest;
using ERRORCODE = CustomRequest::ERRORCODE;
using Scenes = std::vector<std::string>;

// The scripted 403 is bound to this address, and the retry test counts its attempts by it.
const std::string kUrl = "http://127.0.0.1:8080/skyvane/user-profile";

// Starts the application on a scripted transport and an in-memory credential store. The test
// bodies call Launch themselves, so they can change the settings first.
class SessionForbiddenTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
        transport.On(engine::HttpMethod::Get, kUrl,
                     engine::FakeAnswer::Text(403, "{\"error\":\"Forbidden\"}"));
        // The profile manager of "Managers" asks for its providers; without them it would end the
        // game with a popup of its own.
        transport.On(engine::HttpMethod::Get, "http://127.0.0.1:8080/authentication/providers*",
                     engine::FakeAnswer::Text(200, "[]"));
        // With units already chosen, Launch brings up "Managers" and its session manager; with 0,
        // 0 the first-run settings come alone.
        SetUnits(1, 1);
    }
    void TearDown() override {
        engine::HttpTransport::SetCurrent(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
        StartupTest::TearDown();
    }

    // Sends one attempt and returns the code its callback got.
    std::optional<ERRORCODE> SendOnce() {
        // Stays empty if the callback never runs, so a missing answer cannot pass for a code. The
        // callback writes to this local by reference, so it has to come within the five frames
        // stepped below.
        std::optional<ERRORCODE> code;
        CustomRequest request(kUrl, CustomRequest::REQUEST_METHOD::GET, std::nullopt);
        Host().StartRoutine(
            request.Send([&code](ERRORCODE c, const engine::WebRequest*) { code = c; }));
        engine.StepFrames(5);
        return code;
    }

    engine::FakeTransport transport;
    engine::MemoryCredentialStore credentials;
};

TEST_F(SessionForbiddenTest, A403WithTheSessionManagerLoadedIsForbidden) {
    Launch();
    int raised = 0;
    // This handler counts beside the one the session manager subscribes when it wakes.
    auto counting =
        skyvane::SessionManager::Instance()->OnRequestForbidden.Subscribe([&raised] { ++raised; });
    // Capturing starts after the launch, so only messages from the request itself are searched.
    engine::LogCapture log;
    EXPECT_EQ(SendOnce(), ERRORCODE::ERRFORBIDDEN);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(log.Has(engine::LogLevel::Warning, "OnRequestForbidden is null"));
}

TEST_F(SessionForbiddenTest, TheExpiryPopupsOkSwapsMainForTheFrontScene) {
    Launch();
    SceneManager::UnloadSceneAsync("AskPermissionsScene");
    SceneManager::LoadScene("Main", engine::LoadSceneMode::Additive);
    // The unload and the load take effect over a frame, so the scene list is checked only after
    // this step.
    engine.Step();
    ASSERT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));

    EXPECT_EQ(SendOnce(), ERRORCODE::ERRFORBIDDEN);
    PopupManager* popups = PopupManager::Instance();
    ASSERT_TRUE(popups->IsPopupActive());
    skyvane::PopupScreen& popup = *popups->popupScreen;
    EXPECT_EQ(popup.textTitle->text(), "Ooops!");
    EXPECT_EQ(popup.textMessage->text(), "Your session has expired, please login again!");
    EXPECT_EQ(skyvane::PopupButtonLabel(*popup.buttonOk)->text(), "OK");
    EXPECT_TRUE(popup.buttonOk->activeSelf());
    // The popup alone changes no scene; the swap waits for the OK button.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));

    popup.Btn_Ok_OnClick();
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));
    EXPECT_FALSE(popups->IsPopupActive());
}

// A forbidden answer does not stop the backoff. The first send and the 6 retries make 7 attempts,
// each raising the event and putting up a new popup in place of the last, while the caller's
// callback runs once, at the end.
TEST_F(SessionForbiddenTest, EveryForbiddenRetryReplacesThePopupAndOneOkSwaps) {
    Launch();
    std::optional<ERRORCODE> code;
    int callbacks = 0;
    CustomRequest request(kUrl, CustomRequest::REQUEST_METHOD::GET, std::nullopt);
    Host().StartRoutine(request.SendLinearBackoff(
        [&](ERRORCODE c, const engine::WebRequest*) {
            code = c;
            ++callbacks;
        },
        6, 0));
    int popupsMade = 0;
    engine::Ref<engine::GameObject> last;
    // 600 frames of 0.01 seconds give the retries 6 seconds of game time to finish.
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step(0.01);
        // A popup is counted when the held object changes to another one. A change to null is
        // remembered but adds nothing, so removal followed by a new popup counts once.
        if (PopupManager::Instance()->instanciatedPopup != last) {
            last = PopupManager::Instance()->instanciatedPopup;
            popupsMade += last != nullptr;
        }
    }
    int attempts = 0;
    // The transport also records the request for the providers, so only those sent to kUrl are
    // counted.
    for (const engine::RecordedRequest& sent : transport.requests()) {
        attempts += sent.url == kUrl;
    }
    EXPECT_EQ(attempts, 7);
    EXPECT_EQ(popupsMade, 7);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(code, ERRORCODE::ERRFORBIDDEN);
    EXPECT_EQ(ObjectsNamed("Popup"), 1);

    PopupManager::Instance()->popupScreen->Btn_Ok_OnClick();
    engine.StepFrames(5);
    // Seven expiries were raised, yet one click adds the front scene a single time.
    EXPECT_EQ(ValidScenesNamed("WeatherApp"), 1);
}

// With nobody listening for the event, the 403 reaches the callback as NOERROR and only a warning
// is logged, so the caller has to look at the answer itself.
TEST_F(SessionForbiddenTest, A403WithoutASessionManagerIsAnOrdinaryAnswer) {
    // Overrides the units chosen in SetUp, and must come before Launch to have an effect.
    SetUnits(0, 0);
    Launch();  // the first-run settings come alone, without the session manager
    ASSERT_EQ(skyvane::SessionManager::Instance(), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(SendOnce(), ERRORCODE::NOERROR);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "OnRequestForbidden is null"));
}

}  // namespace
