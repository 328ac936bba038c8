// A 403 from the backend, through the real request layer on the scripted transport, reaches the
// session manager of the loaded "Managers".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/requests/CustomRequest.h"
#include "core/session/SessionManager.h"
#include "core/startup/StartupFixture.h"
#include "engine/http/FakeTransport.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"

namespace {

using skyvane::CustomRequest;
using startup_testing::StartupTest;
using ERRORCODE = CustomRequest::ERRORCODE;

const std::string kUrl = "http://127.0.0.1:8080/skyvane/user-profile";

class SessionForbiddenTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
        transport.On(engine::HttpMethod::Get, kUrl,
                     engine::FakeAnswer::Text(403, "{\"error\":\"Forbidden\"}"));
        SetUnits(1, 1);
    }
    void TearDown() override {
        engine::HttpTransport::SetCurrent(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
        StartupTest::TearDown();
    }

    // Sends one attempt and returns the code its callback got.
    std::optional<ERRORCODE> SendOnce() {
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
    auto counting =
        skyvane::SessionManager::Instance()->OnRequestForbidden.Subscribe([&raised] { ++raised; });
    engine::LogCapture log;
    EXPECT_EQ(SendOnce(), ERRORCODE::ERRFORBIDDEN);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(log.Has(engine::LogLevel::Warning, "OnRequestForbidden is null"));
}

TEST_F(SessionForbiddenTest, A403WithoutASessionManagerIsAnOrdinaryAnswer) {
    SetUnits(0, 0);
    Launch();  // the first-run settings come alone, without the session manager
    ASSERT_EQ(skyvane::SessionManager::Instance(), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(SendOnce(), ERRORCODE::NOERROR);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "OnRequestForbidden is null"));
}

}  // namespace
