#pragma once
// What the bets, odds and notifications tests share: an engine on the manual clock with the
// scripted transport, an in-memory store for the units, a profile the test sets by hand,
// readers of the log and of the requests sent, and the wire records of a bet and a resolved bet.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/requests/RequestFixtures.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/http/FakeTransport.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace test {

class FakeProfileAccess final : public NeighboursOverlay {
public:
    std::optional<Profile> CurrentUserProfile() const override { return profile; }
    void UpdateUserProfile() override { ++profileReads; }

    std::optional<Profile> profile;
    int profileReads = 0;
};

inline std::vector<std::string> LinesOf(const engine::LogCapture& log, engine::LogLevel level) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == level) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// An active bet as the bets service sends it, with every key the record requires.
inline nlohmann::json BetJson(double timeends, const std::string& id = "b1") {
    return nlohmann::json{{"user_id", "u1"},
                          {"bet_id", id},
                          {"timeslotHours", 3},
                          {"timecreated", 1700000000.5},
                          {"timeends", timeends},
                          {"locationID", 3191281},
                          {"overcast", 2},
                          {"tempmin", -3},
                          {"tempmax", 4},
                          {"windspdmin", 5},
                          {"windspdmax", 15},
                          {"cashonbet", 150},
                          {"cashonwin", 345},
                          {"odds", 2.3},
                          {"resolved", false},
                          {"temperatureOddsModifier", 1.1},
                          {"overcastOddsModifier", 0.1},
                          {"windSpeedOddsModifier", 1.5}};
}

// A resolved bet as the notifications service lists it: the twenty required keys, the odds and
// the bet's id.
inline nlohmann::json ResolvedJson(const std::string& id = "n1") {
    return nlohmann::json{{"type", 1},
                          {"user_id", "u1"},
                          {"notification_id", id},
                          {"time_created", 1767276000},
                          {"user_temp_low", 18},
                          {"user_temp_high", 22},
                          {"user_windspd_low", 5},
                          {"user_windspd_high", 15},
                          {"user_overcast", 1},
                          {"bet_resolution_time", 1767279600.5},
                          {"bet_locationID", 3191281},
                          {"actual_overcast", 3},
                          {"actual_temp_low", 20},
                          {"actual_temp_high", 20},
                          {"actual_windspd_low", 18},
                          {"actual_windspd_high", 18},
                          {"bet_cash_won", 250},
                          {"bet_cash_spent", 100},
                          {"claimed", false},
                          {"bet_odds", 2.5},
                          {"totalMistakes", 2},
                          {"bet_id", "b1"}};
}

class BetsFixture : public ::testing::Test {
protected:
    static constexpr const char* kHost = "http://127.0.0.1:8080";

    BetsFixture() {
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&store);
        engine::AppConfig::Current().backendUrl = kHost;
    }
    ~BetsFixture() override {
        engine::HttpTransport::SetCurrent(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    void SignIn(std::string userId = "u1") {
        profile.profile = skyvane::Neighbours::Profile{userId, ""};
    }
    // Runs frames of a tenth of a second for the given seconds.
    void Run(double seconds) { engine.StepSeconds(seconds, 0.1); }
    std::vector<std::string> Warnings() const { return LinesOf(log, engine::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return LinesOf(log, engine::LogLevel::Error); }
    std::vector<std::string> SentUrls(std::string_view prefix = "") const {
        std::vector<std::string> urls;
        for (const engine::RecordedRequest& sent : Sent(prefix)) {
            urls.push_back(sent.url);
        }
        return urls;
    }
    // The requests whose URL begins with the prefix, in the order sent.
    std::vector<engine::RecordedRequest> Sent(std::string_view prefix) const {
        std::vector<engine::RecordedRequest> found;
        for (const engine::RecordedRequest& sent : transport.requests()) {
            if (sent.url.rfind(prefix, 0) == 0) {
                found.push_back(sent);
            }
        }
        return found;
    }

    engine::Engine engine;
    engine::FakeTransport transport;
    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore store;
    FakeRequestContext context;
    FakeProfileAccess profile;
    engine::LogCapture log;
};

}  // namespace test
