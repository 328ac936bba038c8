#pragma once
// What the account tests share: an engine on the manual clock, the scripted transport, in-memory
// stores, the default device (identifier "com.skyvane.game") and an object to run routines on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/http/FakeTransport.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace account_testing {

inline const std::string kBackend = "http://127.0.0.1:8080";
inline const std::string kProfileConn = kBackend + "/skyvane/user-profile";
inline const std::string kAuthConn = kBackend + "/authentication";
inline const std::string kWagerConn = kBackend + "/skyvane/wager-limit";

struct RoutineHost : engine::Component {};

class AccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppConfig::Current() = engine::AppConfig{};
        engine::Application::Configure({});
        engine::Application::SetLinkOpening(engine::LinkOpening::Record);
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&store);
        analytics.SetClient(std::make_unique<engine::RecordingAnalyticsClient>());
        engine::Analytics::SetCurrent(&analytics);
    }
    void TearDown() override {
        engine::HttpTransport::SetCurrent(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Analytics::SetCurrent(nullptr);
    }

    RoutineHost& Host() {
        if (!m_host) {
            m_host = &engine::GameObject::Create("TestHost").AddComponent<RoutineHost>();
        }
        return *m_host;
    }

    // The requests sent to URLs that begin with the prefix.
    std::vector<engine::RecordedRequest> SentTo(const std::string& prefix) const {
        std::vector<engine::RecordedRequest> sent;
        for (const engine::RecordedRequest& request : transport.requests()) {
            if (request.url.starts_with(prefix)) {
                sent.push_back(request);
            }
        }
        return sent;
    }

    // The addresses of the requests sent to URLs that begin with the prefix, in order.
    std::vector<std::string> SentUrls(const std::string& prefix) const {
        std::vector<std::string> urls;
        for (const engine::RecordedRequest& sent : SentTo(prefix)) {
            urls.push_back(sent.url);
        }
        return urls;
    }

    engine::RecordingAnalyticsClient& Recorder() {
        return static_cast<engine::RecordingAnalyticsClient&>(analytics.client());
    }

    engine::Engine engine;
    engine::FakeTransport transport;
    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore store;
    engine::Analytics analytics;

private:
    engine::Ref<RoutineHost> m_host;
};

}  // namespace account_testing
