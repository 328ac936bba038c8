#pragma once
// The stand-in backend in process on a free port, and the game's real transport speaking to it
// on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceLocationService.h"
#include "engine/http/CurlTransport.h"
#include "standin/AccountArea.h"
#include "standin/Standin.h"

namespace standin_testing {

// Where the game's manual clock starts, 2026-01-01 12:00:00 UTC.
constexpr double kManualClockStart = 1767268800.0;

// The stand-in's clock starting with the game's manual clock, so that both sides agree on which
// slots, bets and bonuses have come.
inline standin::Options AlignedWithTheManualClock() {
    standin::Options options;
    options.startTime = kManualClockStart;
    return options;
}

class StandinTest : public ::testing::Test {
protected:
    explicit StandinTest(standin::Options options = {}) : server(options) {
        EXPECT_TRUE(server.Start());
        engine::AppConfig::Current().backendUrl = server.Url();
        engine::HttpTransport::SetCurrent(&transport);
        engine::DeviceLocationService::SetCurrent(&device);
        engine.AddFrameHook(engine::FramePhase::Network, [this] { device.Tick(); });
    }
    ~StandinTest() override {
        engine::HttpTransport::SetCurrent(nullptr);
        engine::DeviceLocationService::SetCurrent(nullptr);
        engine::AppConfig::Current() = savedConfig;
    }

    // Steps frames of 0.05 s, waiting for the network between them, until done holds.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            transport.WaitForActivity(0.005);
            engine.Step(0.05);
        }
        return done();
    }

    void DeviceAt(float latitude, float longitude) {
        device.SetEnabledByUser(true);
        device.SetStatus(engine::LocationServiceStatus::Running);
        engine::LocationInfo info;
        info.latitude = latitude;
        info.longitude = longitude;
        device.SetLastData(info);
    }

    // A new player of the stand-in, copied out under the server's lock.
    standin::Player NewPlayer(const std::string& provider, const std::string& token) {
        standin::Player copy;
        server.context().Locked([&] {
            copy = server.context().State<standin::AccountState>().NewPlayer(provider, token);
        });
        return copy;
    }
    // The stand-in's player of that id as it is now; an empty one when there is none.
    standin::Player PlayerNamed(const std::string& id) {
        standin::Player copy;
        server.context().Locked([&] {
            if (standin::Player* player =
                    server.context().State<standin::AccountState>().FindPlayer(id)) {
                copy = *player;
            }
        });
        return copy;
    }

    engine::AppConfig savedConfig = engine::AppConfig::Current();
    standin::Standin server;
    engine::Engine engine;
    engine::CurlTransport transport;
    engine::DeviceLocationService device;
};

}  // namespace standin_testing
