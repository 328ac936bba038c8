/*
 * Plugs a location device and an activity bridge into the engine's global slots and registers
 * default answers for the station, provider and wager-limit routes, which a test replaces by
 * registering the route again. The two managers are made on the first call of Location() or
 * Profiles(), so a test must store its token and set its answers before that. The device advances
 * through a frame hook and therefore only while the engine is stepped. What the profile manager
 * raises is collected as text in one list, in order.
 */
#pragma once
// A profile manager with the location manager it waits for, on the manual clock and the
// scripted network: the device is running near Warsaw and the closest-station request is
// answered, so the login starts once a test runs the location check.
#include <memory>
#include <string>
#include <vector>

#include "AccountTestFixture.h"
#include "account/UserProfileManager.h"
#include "core/requests/TokenStore.h"
#include "engine/device/ActivityBridge.h"
#include "engine/device/DeviceLocationService.h"
#include "location/LocationManager.h"

namespace account_testing {

inline const std::string kLogin = kProfileConn + "/login";
inline const std::string kProviders = R"([{"name":"guest","displayMethod":"none","redirect":""}])";

// The arguments are pasted into the JSON as they are, so a provider with a quote or backslash
// would break it. The inventory is fixed at two pieces of "watch".
inline std::string ProfileJson(const std::string& provider = "google", long long cash = 100,
                               long long wagerLevel = 1) {
    return R"({"properties":[{"name":"cash","type":"long","value":)" + std::to_string(cash) +
           R"(},{"name":"authprovider","type":"string","value":")" + provider +
           R"("},{"name":"wagerlimitlevel","type":"long","value":)" + std::to_string(wagerLevel) +
           R"(}],"inventory":{"items":[{"itemID":"watch","quantity":2}]}})";
}

class ProfileManagerTest : public AccountTest {
protected:
    // The base comes first: it installs the transport and the stores that the rest relies on.
    void SetUp() override {
        AccountTest::SetUp();
        engine::DeviceLocationService::SetCurrent(&device);
        engine::ActivityBridge::SetCurrent(&activity);
        // Moves the device's script on by one tick in each frame.
        m_hook = engine.AddFrameHook(engine::FramePhase::Network, [this] { device.Tick(); });
        device.SetEnabledByUser(true);
        device.SetStatus(engine::LocationServiceStatus::Running);
        engine::LocationInfo info;
        info.latitude = 52.2297f;
        info.longitude = 21.0122f;
        device.SetLastData(info);
        transport.On(
            engine::HttpMethod::Get, kBackend + "/skyvane/location/closest-location*",
            engine::FakeAnswer::Text(200, R"({"location":{"id":3,"name":"Warsaw","country":"pl",)"
                                          R"("coord":{"lat":52.2297,"lon":21.0122}}})"));
        transport.On(engine::HttpMethod::Get, kAuthConn + "/providers*",
                     engine::FakeAnswer::Text(200, kProviders));
        transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrade-level/*",
                     engine::FakeAnswer::Text(200, "{}"));
    }
    // The hook goes first because it captures this fixture. The global slots are emptied before
    // the members they point to are destroyed.
    void TearDown() override {
        engine.RemoveFrameHook(m_hook);
        engine::DeviceLocationService::SetCurrent(nullptr);
        engine::ActivityBridge::SetCurrent(nullptr);
        AccountTest::TearDown();
    }

    skyvane::LocationManager& Location() {
        if (!m_location) {
            m_location = &engine::GameObject::Create("LocationManager")
                              .AddComponent<skyvane::LocationManager>();
        }
        return *m_location;
    }
    // Runs the location check and lets it report.
    void PassLocationCheck() {
        // Steps at most 40 times 0.125, so 5 seconds. It does not fail if the check is still open
        // then; a test that depends on it has to assert it.
        Location().InitializeLocationService();
        for (int i = 0; i < 40 && !Location().LocationServiceCheckDone(); ++i) {
            engine.Step(0.125);
        }
    }
    // The listeners are added once the component exists, so anything raised while it is being
    // added is not in the list.
    skyvane::UserProfileManager& Profiles() {
        if (!m_profiles) {
            m_profiles = &engine::GameObject::Create("UserProfileManager")
                              .AddComponent<skyvane::UserProfileManager>();
            m_subscriptions.push_back(
                m_profiles->OnLoggingIn.Subscribe([this] { events.push_back("LoggingIn"); }));
            m_subscriptions.push_back(
                m_profiles->OnLoginFailed.Subscribe([this] { events.push_back("LoginFailed"); }));
            m_subscriptions.push_back(m_profiles->OnUserProfileChange.Subscribe(
                [this](const skyvane::UserProfilePtr& profile) {
                    // A profile without an id leaves the text with nothing after the space.
                    events.push_back("UserProfileChange " + profile->UserID.value_or(""));
                }));
        }
        return *m_profiles;
    }
    // A profile held as if a login had produced it.
    skyvane::UserProfilePtr Hold(const std::string& userId, long long wagerLevel = 1) {
        // Only the id and the level are set; the other fields keep their defaults.
        auto profile = std::make_shared<skyvane::UserProfileDataObject>();
        profile->UserID = userId;
        profile->WagerLimitLevel = wagerLevel;
        Profiles().SetCurrentUserProfile(profile);
        return profile;
    }
    // The route is for this one id, without a wildcard.
    void AnswerProfile(const std::string& userId, const std::string& body) {
        transport.On(engine::HttpMethod::Get, kProfileConn + "/profile/" + userId,
                     engine::FakeAnswer::Text(200, body));
    }
    // Answers are used up in order and the last one repeats, so a single refusal is enough for a
    // whole sequence of attempts.
    void AnswerLogin(std::vector<engine::FakeAnswer> answers) {
        transport.On(engine::HttpMethod::Post, kLogin, std::move(answers));
    }

    engine::DeviceLocationService device{engine::GeoPosition{52.2297f, 21.0122f}};
    engine::ActivityBridge activity;
    std::vector<std::string> events;

private:
    int m_hook = 0;
    engine::Ref<skyvane::LocationManager> m_location;
    engine::Ref<skyvane::UserProfileManager> m_profiles;
    // Declared last and so destroyed first, while the managers and the list that the callbacks
    // write to still exist.
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace account_testing
