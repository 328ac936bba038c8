/*
 * Replaces the engine's global services with objects the test controls: SetUp points the config at
 * fixed hosts and installs the fixture's transport, credentials and preferences store, and
 * TearDown takes them out again. A test scripts replies with Answer or Fail, creates its manager
 * with Make and then inspects the traffic through Sent or SentUrls. Calls to the neighbours are
 * recorded instead of carried out, and name lookups stay open until the test runs their callbacks.
 */
#pragma once
// What the side modes' manager tests share: the manual clock, the scripted transport, an
// in-memory store, and neighbours whose profile, station and public names the test sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/http/FakeTransport.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/NeighboursOverlay.h"

namespace side_mode_testing {

// Reads return what the test has stored; an empty profile stands for nobody signed in. Update
// requests are only counted or listed.
class FakeNeighbours final : public test::NeighboursOverlay {
public:
    std::optional<Profile> CurrentUserProfile() const override { return profile; }
    void UpdateUserProfile() override { ++profileUpdates; }
    void UpdateUserProfileDelayed(double delay) override { delayedUpdates.push_back(delay); }
    // The callback is kept and not called, so the test decides when the names arrive and what they
    // are. Entries at the same index in namesRequests and pendingNames belong to the same call.
    void GetUsersBasicData(const std::string& usersString, NamesCallback cb) override {
        namesRequests.push_back(usersString);
        pendingNames.push_back(std::move(cb));
    }
    std::optional<Station> WeatherStation() const override { return station; }

    // Signs a player in.
    void SignIn(std::string userID, std::string displayName = "Me") {
        profile = Profile{std::move(userID), std::move(displayName)};
    }

    std::optional<Profile> profile;
    std::optional<Station> station;
    int profileUpdates = 0;
    std::vector<double> delayedUpdates;
    std::vector<std::string> namesRequests;
    std::vector<NamesCallback> pendingNames;
};

inline constexpr const char* kBackend = "http://backend.test";
inline constexpr const char* kAnnouncements = "http://news.test";

class SideModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy must be taken first, because the next lines change the shared config in place.
        m_savedConfig = engine::AppConfig::Current();
        engine::AppConfig::Current().backendUrl = kBackend;
        engine::AppConfig::Current().announcementsUrl = kAnnouncements;
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&store);
    }
    void TearDown() override {
        // The globals point at members of this fixture, so they must be cleared before those
        // members are destroyed.
        engine::PlayerPrefs::SetStore(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
        engine::HttpTransport::SetCurrent(nullptr);
        engine::AppConfig::Current() = m_savedConfig;
    }

    template <typename Manager>
    Manager& Make(const char* name) {
        // Each call makes a new game object. SetUp has already run, so the manager finds the fakes
        // in place from its creation on.
        return engine::GameObject::Create(name).AddComponent<Manager>();
    }

    // The requests sent so far whose URL begins with the text, in order.
    std::vector<engine::RecordedRequest> Sent(const std::string& prefix) const {
        std::vector<engine::RecordedRequest> sent;
        for (const engine::RecordedRequest& request : transport.requests()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. An empty prefix matches every request.
            if (request.url.rfind(prefix, 0) == 0) {
                sent.push_back(request);
            }
        }
        return sent;
    }
    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (const engine::RecordedRequest& request : transport.requests()) {
            urls.push_back(request.url);
        }
        return urls;
    }

    // Only the backend host can be scripted here; a reply from the announcements host has to be
    // set on the transport directly.
    void Answer(engine::HttpMethod method, const std::string& path, const std::string& body,
                long status = 200, double delay = 0.0) {
        transport.On(method, std::string(kBackend) + path,
                     engine::FakeAnswer::Text(status, body, delay));
    }
    // Simulates a connection that never comes about, so there is no status or body. For an HTTP
    // error, use Answer with another status.
    void Fail(engine::HttpMethod method, const std::string& path) {
        transport.On(method, std::string(kBackend) + path,
                     engine::FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    }

    // Built before the fakes and destroyed after them; by then TearDown has already cleared the
    // global pointers to them.
    engine::Engine engine;
    engine::FakeTransport transport;
    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore store;
    FakeNeighbours neighbours;

private:
    engine::AppConfig m_savedConfig;
};

}  // namespace side_mode_testing
