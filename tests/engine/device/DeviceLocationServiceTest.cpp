/*
 * Drives the location service through its states on a manual clock, so that no test waits for real
 * time. The fixture registers a frame hook that ticks the service, and each engine step therefore
 * moves both the clock and the service. A service gets its position either from the one it was
 * built with, from a timed script, or from values set directly. Start and Stop act on the status
 * at once, while positions and timed changes arrive with later frames.
 */
#include "engine/device/DeviceLocationService.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::DeviceLocationService;
using engine::Engine;
using engine::FramePhase;
using engine::GeoPosition;
using engine::LocationInfo;
using engine::LocationScriptStep;
using Status = engine::LocationServiceStatus;

// The manual clock starts at 2026-01-01T12:00:00 UTC.
constexpr double kStartUnixSeconds = 1767268800.0;

// An engine on the manual clock whose frames move the service on, as the program's do.
class LocationFixture : public ::testing::Test {
protected:
    // Without a position the service starts switched off, and with one it is switched on. The hook
    // captures this fixture, so frames may be stepped only while the fixture lives.
    explicit LocationFixture(std::optional<GeoPosition> position = std::nullopt)
        : service(position) {
        engine.AddFrameHook(FramePhase::Network, [this] { service.Tick(); });
    }

    // Declared before the service, so the engine is built first and destroyed last.
    Engine engine;
    DeviceLocationService service;
};

class DesktopWithPosition : public LocationFixture {
protected:
    DesktopWithPosition() : LocationFixture(GeoPosition{52.2297f, 21.0122f}) {}
};

class DesktopWithoutPosition : public LocationFixture {};

class ScriptedLocation : public LocationFixture {};

TEST_F(DesktopWithPosition, AStartInitializesAndRunsOnTheNextFrameWithTheConfiguredPosition) {
    EXPECT_TRUE(service.isEnabledByUser());
    EXPECT_EQ(service.status(), Status::Stopped);

    service.Start(10.0f);
    EXPECT_EQ(service.status(), Status::Initializing);
    // Start alone delivers no position: the data stays at zero until a frame has run.
    EXPECT_EQ(service.lastData().latitude, 0.0f);

    engine.Step(0.25);
    EXPECT_EQ(service.status(), Status::Running);
    const LocationInfo& fix = service.lastData();
    EXPECT_FLOAT_EQ(fix.latitude, 52.2297f);
    EXPECT_FLOAT_EQ(fix.longitude, 21.0122f);
    EXPECT_EQ(fix.altitude, 0.0f);
    EXPECT_EQ(fix.horizontalAccuracy, 10.0f);
    EXPECT_EQ(fix.verticalAccuracy, 10.0f);
    // One step of 0.25 s has passed since the clock's start, so the fix is stamped 1767268800.25.
    // The accuracy asked for in Start comes back as the accuracy of the fix.
    EXPECT_NEAR(fix.timestamp, kStartUnixSeconds + 0.25, 1e-3);
    EXPECT_EQ(service.desiredAccuracyInMeters(), 10.0f);
}

TEST_F(DesktopWithPosition, AStartWhileRunningChangesNothingAndStopStops) {
    service.Start(10.0f);
    engine.Step();
    double firstFix = service.lastData().timestamp;

    engine.StepSeconds(2.0);
    // The second start is ignored as a whole: the accuracy stays 10 and not 500, and the fix keeps
    // its first timestamp although two seconds have gone by.
    service.Start(500.0f);
    engine.Step();
    EXPECT_EQ(service.status(), Status::Running);
    EXPECT_EQ(service.desiredAccuracyInMeters(), 10.0f);
    EXPECT_EQ(service.lastData().timestamp, firstFix);

    service.Stop();
    engine.Step();
    EXPECT_EQ(service.status(), Status::Stopped);
    // The last position stays readable after a stop, as on phones.
    EXPECT_FLOAT_EQ(service.lastData().latitude, 52.2297f);
}

TEST_F(DesktopWithPosition, SwitchedOffByTheUserAStartFailsAndStaysFailed) {
    // The user's switch wins over the configured position, and the failure is reported by Start
    // itself without waiting for a frame.
    service.SetEnabledByUser(false);
    service.Start(10.0f);
    EXPECT_EQ(service.status(), Status::Failed);
    engine.StepFrames(3);
    EXPECT_EQ(service.status(), Status::Failed);
    EXPECT_EQ(service.lastData().latitude, 0.0f);
}

TEST_F(DesktopWithoutPosition, TheServiceIsOffAndAStartFails) {
    EXPECT_FALSE(service.isEnabledByUser());
    service.Start(10.0f);
    EXPECT_EQ(service.status(), Status::Failed);
    engine.StepSeconds(1.0);
    EXPECT_EQ(service.status(), Status::Failed);

    // Stop also leads out of the failed state, back to Stopped.
    service.Stop();
    EXPECT_EQ(service.status(), Status::Stopped);
}

TEST_F(ScriptedLocation, EveryStateArrivesAtItsTimeAfterTheStart) {
    // The values are latitude, longitude, altitude, horizontal accuracy, vertical accuracy and
    // timestamp, in that order.
    LocationInfo warsaw{52.23f, 21.01f, 110.0f, 25.0f, 8.0f, 1767268801.0};
    LocationInfo rome{41.9f, 12.5f, 20.0f, 5.0f, 3.0f, 1767268810.0};
    service.SetEnabledByUser(true);
    service.SetScript({
        {0.0, Status::Initializing, std::nullopt},
        {1.0, Status::Running, warsaw},
        {3.0, Status::Running, rome},
        {5.0, Status::Failed, std::nullopt},
    });
    engine.StepSeconds(2.0);  // time before the start does not count
    EXPECT_EQ(service.status(), Status::Stopped);

    service.Start(10.0f);
    EXPECT_EQ(service.status(), Status::Initializing);

    struct Check {
        double until;
        Status status;
        float latitude;
    };
    // The checks sit just before and just after each script time, to pin the change down to about
    // one frame. The failed step at 5.0 s carries no position, so the latitude of the step before
    // it, 41.9, stays readable.
    const std::vector<Check> checks = {
        {0.9, Status::Initializing, 0.0f}, {1.05, Status::Running, 52.23f},
        {2.9, Status::Running, 52.23f},    {3.05, Status::Running, 41.9f},
        {4.9, Status::Running, 41.9f},     {5.05, Status::Failed, 41.9f},
        {8.0, Status::Failed, 41.9f},
    };
    double startTime = engine.clock().realtimeSinceStartup();
    for (const Check& check : checks) {
        // Time is measured from the start of the service and carries on from one check to the
        // next. The small tolerance keeps rounding in the summed 0.05 s steps from adding a frame,
        // which could carry the 0.9 s check closer to the change at 1.0 s.
        while (engine.clock().realtimeSinceStartup() - startTime < check.until - 1e-9) {
            engine.Step(0.05);
        }
        EXPECT_EQ(service.status(), check.status) << "at " << check.until << " s";
        EXPECT_FLOAT_EQ(service.lastData().latitude, check.latitude) << "at " << check.until;
    }
    EXPECT_FLOAT_EQ(service.lastData().altitude, 20.0f);
    EXPECT_FLOAT_EQ(service.lastData().horizontalAccuracy, 5.0f);
    EXPECT_FLOAT_EQ(service.lastData().verticalAccuracy, 3.0f);
    // A scripted fix keeps the timestamp written in the script and is not stamped from the
    // engine's clock.
    EXPECT_EQ(service.lastData().timestamp, 1767268810.0);
}

TEST_F(ScriptedLocation, AStopEndsTheScriptAndAStartRunsItAgainFromTheBeginning) {
    LocationInfo fix{45.0f, 9.0f, 0.0f, 10.0f, 10.0f, 1.0};
    service.SetEnabledByUser(true);
    service.SetScript({{0.0, Status::Initializing, std::nullopt}, {1.0, Status::Running, fix}});

    service.Start();
    engine.StepSeconds(0.5);
    // Stopped at 0.5 s, half a second before the script would run. The two seconds that follow
    // pass that point, yet neither the status nor the position changes.
    service.Stop();
    engine.StepSeconds(2.0);
    EXPECT_EQ(service.status(), Status::Stopped);
    EXPECT_EQ(service.lastData().latitude, 0.0f);

    service.Start();
    EXPECT_EQ(service.status(), Status::Initializing);
    // Script time counts from the second start: 0.9 s is still before the step at 1.0 s, and 0.2 s
    // more makes 1.1 s. Were the first 0.5 s counted as well, the service would already be running
    // here.
    engine.StepSeconds(0.9);
    EXPECT_EQ(service.status(), Status::Initializing);
    engine.StepSeconds(0.2);
    EXPECT_EQ(service.status(), Status::Running);
    EXPECT_FLOAT_EQ(service.lastData().latitude, 45.0f);
}

TEST_F(ScriptedLocation, AnEmptyScriptKeepsAStartedServiceInitializing) {
    service.SetEnabledByUser(true);
    // An empty script is not the same as no script: nothing ever moves the service on from
    // Initializing.
    service.SetScript({});
    service.Start();
    engine.StepSeconds(20.0);
    EXPECT_EQ(service.status(), Status::Initializing);
}

TEST_F(ScriptedLocation, TestsCanSetEveryValueDirectly) {
    service.SetStatus(Status::Running);
    service.SetLastData(LocationInfo{1.5f, -2.5f, 3.0f, 4.0f, 5.0f, 6.0});
    // The frames show that ticking does not overwrite values set by hand.
    engine.StepFrames(2);
    EXPECT_EQ(service.status(), Status::Running);
    EXPECT_EQ(service.lastData().longitude, -2.5f);
    EXPECT_EQ(service.lastData().timestamp, 6.0);
}

TEST(LocationServiceStatus, NamesAreTheStatusWords) {
    EXPECT_EQ(engine::LocationServiceStatusName(Status::Stopped), "Stopped");
    EXPECT_EQ(engine::LocationServiceStatusName(Status::Initializing), "Initializing");
    EXPECT_EQ(engine::LocationServiceStatusName(Status::Running), "Running");
    EXPECT_EQ(engine::LocationServiceStatusName(Status::Failed), "Failed");
}

TEST(DeviceLocationServiceCurrent, WithoutACurrentServiceTheDesktopDefaultIsOff) {
    EXPECT_FALSE(DeviceLocationService::Current().isEnabledByUser());
    DeviceLocationService configured(GeoPosition{1.0f, 2.0f});
    DeviceLocationService::SetCurrent(&configured);
    EXPECT_EQ(&DeviceLocationService::Current(), &configured);
    // The service is registered by address and lives on this test's stack, so it is taken out
    // before it goes away. Current then falls back to another service and still returns a valid
    // reference.
    DeviceLocationService::SetCurrent(nullptr);
    EXPECT_NE(&DeviceLocationService::Current(), &configured);
}

}  // namespace
