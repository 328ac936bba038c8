/*
 * Launches the start-up chain, destroys the persistent objects and lets the managers load again,
 * then counts what is left. The first test makes the destroy and the reload itself, as the
 * settings screen would; the others go through RestartApp and the restart scene. The units in the
 * store steer the chain: with none stored it stops at "InitialSettings", with both stored it goes
 * on to the permission scene, so a test sets them before it loads "Managers". Time moves only when
 * a test steps the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/GameLoaderManager.h"
#include "core/startup/RestartScreen.h"
#include "core/startup/StartupFixture.h"
#include "engine/device/PushClient.h"
#include "engine/log/Log.h"

namespace {

using skyvane::GameLoaderManager;
using skyvane::RestartScreen;
using startup_testing::StartupTest;
using Scenes = std::vector<std::string>;

// The push client keeps its own persistent object, ticked once per frame as in the program.
class RestartTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::PushClient::SetCurrent(&push);
        // The hook captures this fixture, whose push client is destroyed before the base's engine,
        // so TearDown removes it while both are alive.
        m_pushHook = engine.AddFrameHook(engine::FramePhase::Network, [this] { push.Tick(); });
    }
    void TearDown() override {
        engine.RemoveFrameHook(m_pushHook);
        engine::PushClient::SetCurrent(nullptr);
        StartupTest::TearDown();
    }

    void ExpectOneOfEachPersistentObject() {
        // Exactly one: zero means an object did not come back after the reload, two means an old
        // copy survived beside the new one.
        for (std::string_view name : RestartScreen::kPersistentObjectNames) {
            EXPECT_EQ(ObjectsNamed(name), 1) << name;
        }
    }

    engine::PushClient push;

private:
    int m_pushHook = 0;
};

TEST_F(RestartTest, TheFirstRunEndsWithOneCopyOfEachPersistentObjectAndThePermissionScene) {
    Launch();
    ASSERT_EQ(LoadedScenes(), Scenes{"InitialSettings"});
    ExpectOneOfEachPersistentObject();

    // The first-run settings screen's last choice, then its reload of the managers.
    skyvane::SettingsManager::SetPreferenceTemperatureUnits(
        skyvane::SettingsManager::TemperatureUnits::Celsius);
    skyvane::SettingsManager::SetPreferenceWindSpeedUnits(
        skyvane::SettingsManager::WindSpeedUnits::KPH);
    // Destroying comes before the load, so the managers built by the reload do not meet the
    // earlier ones.
    RestartScreen::DestroyPersistentObjects();
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
    engine.StepFrames(3);

    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    ExpectOneOfEachPersistentObject();
}

TEST_F(RestartTest, TheRestartDestroysThePersistentObjectsAndReloadsTheManagersOneSecondLater) {
    SetUnits(1, 1);
    Launch();
    ASSERT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    ExpectOneOfEachPersistentObject();
    // The reference compares equal to null once its object is destroyed, which the check after the
    // second step relies on.
    engine::Ref<GameLoaderManager> oldLoader = GameLoaderManager::Instance();

    // A change of unit, then the restart.
    SetUnits(2, 4);
    oldLoader->RestartApp();
    engine.Step();
    EXPECT_EQ(LoadedScenes(), Scenes{"RestartScene"});
    engine.Step();  // the restart screen's first frame destroys by name
    EXPECT_EQ(oldLoader, nullptr);
    for (const char* name : {"GameLoaderManager", "LocationManager", "LocalizationManager",
                             "UserProfileManager", "WeatherDataManager", "DontDestroy"}) {
        EXPECT_EQ(ObjectsNamed(name), 0) << name;
    }

    // 0.9 s stays short of the one-second wait; 0.15 s more makes 1.05 s and passes it.
    engine.StepSeconds(0.9);
    EXPECT_EQ(LoadedScenes(), Scenes{"RestartScene"});
    engine.StepSeconds(0.15);
    engine.StepFrames(2);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    ExpectOneOfEachPersistentObject();
    ASSERT_NE(skyvane::SettingsManager::Instance(), nullptr);
    // The 2 stored before the restart is what the new settings manager reads.
    EXPECT_EQ(skyvane::SettingsManager::Instance()->Temperature(),
              skyvane::SettingsManager::TemperatureUnits::Fahrenheit);
    ASSERT_NE(GameLoaderManager::Instance(), nullptr);
    EXPECT_FALSE(GameLoaderManager::Instance()->IsDestroyRequested());
}

TEST_F(RestartTest, TheRestartSkipsManagersThatTheGameDoesNotHave) {
    scenes::RegisterScenes();  // the game's own "Managers", without the stand-ins
    // The permission scene stays empty, so the chain stops there.
    engine::SceneManager::Register("AskPermissionsScene", [] {});
    SetUnits(1, 1);
    Launch();
    // Capturing starts after the launch, so only errors logged from the restart on are counted.
    engine::LogCapture log;
    GameLoaderManager::Instance()->RestartApp();
    engine.StepSeconds(1.2);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    for (const char* name :
         {"GameLoaderManager", "LocalizationManager", "DontDestroy", "PushMessagingService",
          "LocationManager", "UserProfileManager", "WeatherDataManager"}) {
        EXPECT_EQ(ObjectsNamed(name), 1) << name;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
