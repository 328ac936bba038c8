// The location-service check and the position reads on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/startup/StartupFixture.h"
#include "engine/core/Scene.h"
#include "location/LocationFixture.h"

namespace {

using engine::LocationScriptStep;
using engine::LocationServiceStatus;
using engine::LogLevel;
using location_testing::kClosest;
using location_testing::LocationTest;
using skyvane::LocationManager;

// Frames of a quarter second: every 0.2-s poll of the check ends on the next frame.
constexpr double kFrame = 0.25;

// One row of the check table. The lines in infos must each be logged at Info level, in whatever
// order; further lines do not fail the row.
struct CheckCase {
    const char* name;
    // Runs on a fresh device before the manager exists, because the check starts while the manager
    // is being created and a row of 0 frames is already decided by then.
    std::function<void(engine::DeviceLocationService&)> prepare;
    // Frames after the manager woke until the check reported.
    int frames;
    bool enabled;
    std::vector<std::string> infos;
};

// The budget is 15 s and each poll takes 0.2 s from it. With frames of 0.25 s one poll ends on
// each frame, so counting frames counts polls: 15 / 0.2 is 75, and the rows that use up the budget
// expect one more, 76. That is 19 s of frame time, since the budget is charged the nominal 0.2 s
// and not the time that passed.
TEST_F(LocationTest, TheCheckPollsWithinItsBudgetAndReportsOnce) {
    const std::vector<CheckCase> cases = {
        {"a service stuck initializing is polled 76 times and then given up",
         [](auto& device) {
             device.SetEnabledByUser(true);
             // With no step in its script a started service stays at Initializing, so the end of
             // the budget is what stops the polling.
             device.SetScript({});
         },
         76,
         false,
         {"Location status: Initializing", "Starting location service for permissions testing",
          "Location service is not running after waiting for it to initialize: Initializing"}},
        {"a service that fails while polled is polled to the end of the budget",
         [](auto& device) {
             device.SetEnabledByUser(true);
             // Failed arrives at 1 s, on the fourth frame, yet the row still expects 76 polls: a
             // failure during the polling does not cut it short.
             device.SetScript({{1.0, LocationServiceStatus::Failed, std::nullopt}});
         },
         76,
         false,
         {"Location status: Initializing",
          "Location service is not running after waiting for it to initialize: Failed"}},
        {"a service that fails at the start is given up at once",
         [](auto&) {},  // switched off: its start fails
         0,
         false,
         {"Location status: Failed", "Location is disabled: Failed"}},
        {"a running service is enabled at once",
         [](auto& device) {
             device.SetEnabledByUser(true);
             // The status is set directly, so the check finds the service running at its first
             // look and needs no poll.
             device.SetStatus(LocationServiceStatus::Running);
         },
         0,
         true,
         {"Location status: Running", "Location is enabled!"}},
        {"a service that starts running after two seconds ends the polling then",
         [](auto& device) {
             device.SetEnabledByUser(true);
             // 2.0 s are eight frames of 0.25 s, and the status set on the eighth is seen on that
             // same frame.
             device.SetScript({{2.0, LocationServiceStatus::Running, std::nullopt}});
         },
         8,
         true,
         {"Location status: Initializing", "Starting location service for permissions testing"}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Assignment keeps the address of the fixture's device, which is registered as the current
        // service, and drops the switch, status and script that the last row left.
        device = engine::DeviceLocationService();
        c.prepare(device);
        log.Clear();
        LocationManager& manager = CreateManager();
        int frames = 0;
        // The limit of 200 frames is 50 s, far past the longest row, so a check that never reports
        // fails the count below instead of hanging the test.
        while (!manager.LocationServiceCheckDone() && frames < 200) {
            engine.Step(kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(manager.IsLocationServiceEnabled(), c.enabled);
        for (const std::string& info : c.infos) {
            EXPECT_TRUE(log.Has(LogLevel::Info, info)) << info;
        }
        // Comparing with the negation also proves that the warning is absent in the rows that end
        // enabled.
        EXPECT_EQ(log.Has(LogLevel::Warning,
                          "Location permission is not grantend, going to location service "
                          "error scene"),
                  !c.enabled);
        // The old manager goes, and a frame passes, before the next row replaces the device and
        // creates another manager.
        engine::Destroy(manager.gameObject());
        engine.Step(kFrame);
    }
}

TEST_F(LocationTest, ARecheckResetsTheFlagsAndTheBudget) {
    DeviceRunningAt(52.2297f, 21.0122f);
    LocationManager& manager = CreateManager();
    ASSERT_TRUE(manager.LocationServiceCheckDone());
    // Initializing keeps the new check open. With the service still running it would be done again
    // at once, and the reset of the flags could not be seen.
    device.SetStatus(LocationServiceStatus::Initializing);
    // A value other than the full budget: without the reset the call would leave 0.8 and not 14.8.
    manager.actualTimeLeftForLocationEstablish = 1.0f;
    manager.InitializeLocationService();
    EXPECT_FALSE(manager.LocationServiceCheckDone());
    EXPECT_FALSE(manager.IsLocationServiceEnabled());
    // The first poll's 0.2 s is charged inside the call, before a frame has run.
    EXPECT_FLOAT_EQ(manager.actualTimeLeftForLocationEstablish, 15.0f - 0.2f);
}

TEST_F(LocationTest, ThePeriodicReadRunsEveryMinuteByTheLocalClockAndFocusChangesReadAtOnce) {
    DeviceRunningAt(52.2297f, 21.0122f);
    CreateManager();   // the check passes and reads at once
    engine.Step(0.5);  // the first frame's read is that one: the station is a moment old
    engine.Step(0.5);
    EXPECT_EQ(SentTo(kClosest).size(), 1u);
    engine.StepSeconds(58.5, 0.5);  // 59.5 s after the first frame
    EXPECT_EQ(SentTo(kClosest).size(), 1u);
    engine.StepSeconds(1.0, 0.5);  // the read at 60.5 s, sent on the next frame
    engine.Step(0.5);
    EXPECT_EQ(SentTo(kClosest).size(), 2u);
    engine.Step(0.5);

    // Losing the focus and gaining it each cause a read, which takes the count from 2 to 4. The
    // two frames after each change let its request be sent and answered, so that the second read
    // does not join the first.
    engine.SendApplicationFocus(false);
    engine.StepFrames(2, 0.5);
    engine.SendApplicationFocus(true);
    engine.StepFrames(2, 0.5);
    EXPECT_EQ(SentTo(kClosest).size(), 4u);
    // The focus reads leave the timer alone: the next periodic read comes at two minutes.
    engine.StepSeconds(57.0, 0.5);
    // The clock stands at 120.5 s, 60 s after the periodic read at 60.5 s; the new read's request
    // leaves on the next frame. Had the focus reads, made after 61.5 s, restarted the timer, the
    // count at 121 s would still be 4.
    EXPECT_EQ(SentTo(kClosest).size(), 4u);
    engine.Step(0.5);
    EXPECT_EQ(SentTo(kClosest).size(), 5u);
}

// A returning player's start: the wake-up check, the first tick and the location screen's new
// check each ask for a read within a second; they send one request, and one station is raised.
TEST_F(LocationTest, TheReadsAskedForAtTheStartSendOneRequest) {
    DeviceRunningAt(52.2297f, 21.0122f);
    LocationManager& manager = CreateManager();
    // The service is running, so each check passes inside the call and asks for a read. The calls
    // fall at 0, 0.1 and 0.4 s, which covers both a request still open and a station just
    // received.
    manager.InitializeLocationService();  // the location screen, before the answer
    engine.Step(0.1);
    manager.InitializeLocationService();
    engine.StepFrames(3, 0.1);
    manager.InitializeLocationService();  // after the answer
    engine.StepSeconds(2.0, 0.1);
    EXPECT_EQ(SentTo(kClosest).size(), 1u);
    EXPECT_EQ(raised.size(), 1u);
}

// Without a station the location screen's retry asks again at once.
TEST_F(LocationTest, ACheckAfterAStationRequestThatFoundNoneReadsAgain) {
    // An answer without a location yields no station. A station received a moment ago is what lets
    // a check skip its request, so here nothing holds the second one back.
    transport.On(engine::HttpMethod::Get, kClosest, engine::FakeAnswer::Text(200, "{}"));
    DeviceRunningAt(52.2297f, 21.0122f);
    LocationManager& manager = CreateManager();
    engine.StepSeconds(1.0, 0.1);
    ASSERT_EQ(SentTo(kClosest).size(), 1u);
    manager.InitializeLocationService();
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(SentTo(kClosest).size(), 2u);
    EXPECT_TRUE(raised.empty());
}

TEST_F(LocationTest, ThePeriodicReadGoesOnWhenTheServiceIsOff) {
    LocationManager& manager = CreateManager();  // switched off: the check fails
    ASSERT_TRUE(manager.LocationServiceCheckDone());
    engine.StepSeconds(61.0, 0.5);
    EXPECT_TRUE(SentTo(kClosest).empty());
    // The reads so far found no service, and each must still end; a flag left set would mean a
    // read that never finished.
    EXPECT_FALSE(manager.IsLocationInfoUpdating());
    // The player switches the service on: the next minute's read finds the position.
    DeviceRunningAt(45.4642f, 9.19f);
    // No new check is run: the periodic read goes by the device's state and not by the result of
    // the failed check. The whole list is compared below, so exactly one request may leave in
    // these 60 s.
    engine.StepSeconds(60.0, 0.5);
    EXPECT_EQ(SentTo(kClosest), std::vector<std::string>{kClosest + "?lat=45.4642&lon=9.19"});
}

TEST_F(LocationTest, AReadWaitsUpToThreeSecondsForAStartingService) {
    DeviceRunningAt(1.5f, 2.5f);
    LocationManager& manager = CreateManager();
    // Lets the start's own read send its request and finish, so that the rows below see just the
    // reads they ask for.
    engine.StepFrames(2, 0.5);
    ASSERT_EQ(SentTo(kClosest).size(), 1u);
    engine::LocationInfo fresh;
    fresh.latitude = 10.25f;
    fresh.longitude = -20.5f;

    // runningAfter counts from the start that the read makes on the stopped device. The two values
    // lie on either side of the end of the third 1-s wait: at 3 s the service of the first row is
    // running and that of the second is not.
    struct ReadCase {
        const char* name;
        double runningAfter;
        std::string expectedQuery;
        const char* lastLine;
    };
    const ReadCase cases[] = {
        {"running before the third wait ends gives the fresh position", 2.5, "?lat=10.25&lon=-20.5",
         "Got fresh location data"},
        {"still starting after three waits gives the last position", 3.5, "?lat=1.5&lon=2.5",
         "Out of time for location service to start"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        device.Stop();
        // Set again for each row, because the first leaves the fresh position in the device and
        // the second must fall back on 1.5 and 2.5.
        device.SetLastData(engine::LocationInfo{1.5f, 2.5f});
        device.SetScript({{c.runningAfter, LocationServiceStatus::Running, fresh}});
        transport.ClearRequests();
        log.Clear();
        manager.UpdateLocationInformation();
        EXPECT_TRUE(manager.IsLocationInfoUpdating());
        // Long enough for 3 s of waits and the sending. In the second row the service starts
        // running at 3.5 s, after the read gave up, and the single expected URL shows that this
        // sends nothing more.
        engine.StepSeconds(4.0, 0.5);
        EXPECT_EQ(SentTo(kClosest), std::vector<std::string>{kClosest + c.expectedQuery});
        int waits = 0;
        for (const engine::LogLine& line : log.Lines()) {
            // The comparison adds 1 for each matching line.
            waits += line.text == "Waiting for additional second for location service to start";
        }
        EXPECT_EQ(waits, 3);
        EXPECT_TRUE(log.Has(LogLevel::Info, c.lastLine));
        EXPECT_FALSE(manager.IsLocationInfoUpdating());
    }
}

TEST_F(LocationTest, AServiceThatStopsWhileStartingGivesNoPosition) {
    DeviceRunningAt(1.5f, 2.5f);
    LocationManager& manager = CreateManager();
    engine.StepFrames(2, 0.5);
    device.Stop();
    // The failure comes during the second wait. Unlike a service still starting after three waits,
    // a failed one does not lead to the last position being used, so no request is sent.
    device.SetScript({{1.5, LocationServiceStatus::Failed, std::nullopt}});
    transport.ClearRequests();
    manager.UpdateLocationInformation();
    engine.StepSeconds(4.0, 0.5);
    EXPECT_TRUE(SentTo(kClosest).empty());
    EXPECT_FALSE(manager.IsLocationInfoUpdating());
}

TEST_F(LocationTest, AReadThatEndsWithoutAFixSendsNothingAndKeepsTheLastPosition) {
    // Latitude 0 and longitude 0 together count as no fix, even though the service is running.
    DeviceRunningAt(0.0f, 0.0f);
    LocationManager& manager = CreateManager();
    engine.StepFrames(2, 0.5);
    EXPECT_TRUE(SentTo(kClosest).empty());
    EXPECT_FALSE(manager.WeatherStationLocation());
    EXPECT_FALSE(manager.IsLocationInfoUpdating());

    DeviceRunningAt(45.4642f, 9.19f);
    manager.UpdateLocationInformation();
    engine.Step(0.5);
    ASSERT_EQ(SentTo(kClosest), std::vector<std::string>{kClosest + "?lat=45.4642&lon=9.19"});

    // The fix is lost, once while running and once after three waits for a starting service.
    for (const std::vector<LocationScriptStep>& script :
         {std::vector<LocationScriptStep>{},
          std::vector<LocationScriptStep>{{0.0, LocationServiceStatus::Initializing, {}}}}) {
        DeviceRunningAt(0.0f, 0.0f);
        // The empty script leaves the device running at the zero position. The other needs the
        // stop, so that the read starts the service and meets Initializing until its waits run
        // out.
        if (!script.empty()) {
            device.Stop();
            device.SetScript(script);
        }
        transport.ClearRequests();
        manager.UpdateLocationInformation();
        engine.StepSeconds(4.0, 0.5);
        EXPECT_TRUE(SentTo(kClosest).empty());
        EXPECT_FALSE(manager.IsLocationInfoUpdating());
        EXPECT_EQ(manager.LocationInfo().latitude, 45.4642f);
        EXPECT_EQ(manager.LocationInfo().longitude, 9.19f);
    }
}

// The expected texts carry at most seven significant digits: 40.7127837 becomes 40.71278. Negative
// zero loses its sign, a very small value takes the exponent form, and a single zero coordinate
// still counts as a fix.
TEST_F(LocationTest, TheClosestStationQueryWritesEachCoordinateAsAShortFloat) {
    // The start finds no fix and sends nothing, so the first row's request is the first of the
    // test.
    DeviceRunningAt(0.0f, 0.0f);
    LocationManager& manager = CreateManager();
    engine.StepFrames(2, 0.5);
    const std::pair<engine::LocationInfo, std::string> cases[] = {
        {{52.2297f, 21.0122f}, "?lat=52.2297&lon=21.0122"},
        {{-33.8688f, -151.2093f}, "?lat=-33.8688&lon=-151.2093"},
        {{40.7127837f, -74.0059413f}, "?lat=40.71278&lon=-74.00594"},
        {{-0.0f, 12.5f}, "?lat=0&lon=12.5"},
        {{0.00001234567f, 180.0f}, "?lat=1.234567E-05&lon=180"},
    };
    for (const auto& [position, query] : cases) {
        SCOPED_TRACE(query);
        device.SetLastData(position);
        transport.ClearRequests();
        manager.UpdateLocationInformation();
        engine.Step(0.5);
        ASSERT_EQ(SentTo(kClosest).size(), 1u);
        EXPECT_EQ(SentTo(kClosest)[0], kClosest + query);
        const engine::RecordedRequest& sent = transport.requests().back();
        EXPECT_EQ(sent.method, engine::HttpMethod::Get);
        EXPECT_TRUE(sent.body.empty());
        engine.Step(0.5);  // answered: the next read is one of its own
    }
}

// The check against the game's own scenes: a failed check brings the permission scene back.
class LocationCheckStartupTest : public startup_testing::StartupTest {};

TEST_F(LocationCheckStartupTest, AFailedCheckFromTheGameGoesBackToThePermissionScene) {
    SetUnits(1, 1);
    Launch();
    engine::SceneManager::UnloadSceneAsync("AskPermissionsScene");
    engine::SceneManager::LoadScene("Main", engine::LoadSceneMode::Additive);
    engine.StepSeconds(1.0);  // the first check has passed by now
    ASSERT_EQ(LoadedScenes(), (std::vector<std::string>{"Managers", "Main"}));

    // The first check left the service running. It has to be stopped for the new check to start it
    // and so meet the empty script.
    location.Stop();
    location.SetScript({});  // the next start never gets past initializing
    LocationManager* manager = LocationManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name, "LocationManager");
    manager->InitializeLocationService();
    // 75 polls of 0.2 s add up to the 15 s of the budget, yet the check must still be open and the
    // scenes untouched; the 76th poll closes it.
    engine.StepFrames(75, kFrame);  // 75 polls
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Managers", "Main"}));
    EXPECT_FALSE(manager->LocationServiceCheckDone());
    engine.StepFrames(1, kFrame);
    EXPECT_TRUE(manager->LocationServiceCheckDone());
    EXPECT_FALSE(manager->IsLocationServiceEnabled());
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Managers", "AskPermissionsScene"}));
    EXPECT_EQ(ValidScenesNamed("AskPermissionsScene"), 1);
}

TEST_F(LocationCheckStartupTest, AFailedFirstCheckLeavesOnePermissionScene) {
    SetUnits(1, 1);
    // Replaced before Launch, since the first check runs as the game starts.
    location = engine::DeviceLocationService();  // switched off
    Launch();
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Managers", "AskPermissionsScene"}));
    // The launch opens the permission scene and the failed check asks for it as well, so the count
    // guards against a second copy.
    EXPECT_EQ(ValidScenesNamed("AskPermissionsScene"), 1);
}

}  // namespace
