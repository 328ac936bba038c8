/*
 * Launches the start-up chain and follows which scenes are present as the loader manager moves
 * from the first-run settings or the permission scene to the location check, the front scene and
 * the main scene. The shared fixture supplies the launch, the stored units and the walk to the
 * front scene. Two views of the scenes matter: the list of loaded ones, and the count of valid
 * ones, which takes in scenes still loading or held back. Scene changes take frames, so tests step
 * the engine between a call and its check.
 */
#include "core/startup/GameLoaderManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/session/SessionManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/StartupFixture.h"
#include "engine/device/Application.h"

namespace {

using engine::SceneManager;
using skyvane::GameLoaderManager;
using startup_testing::StartupTest;
using Scenes = std::vector<std::string>;

// Stored units and the scenes expected after launch. A 0 counts as a unit that is not set yet.
struct UnitsCase {
    int temperature;
    int wind;
    Scenes loaded;
};

class StartupDecisionTest : public StartupTest, public ::testing::WithParamInterface<UnitsCase> {};

TEST_P(StartupDecisionTest, TheFirstRunSettingsComeAloneUntilBothUnitsAreSet) {
    SetUnits(GetParam().temperature, GetParam().wind);
    Launch();
    EXPECT_EQ(LoadedScenes(), GetParam().loaded);
    ASSERT_NE(GameLoaderManager::Instance(), nullptr);
    EXPECT_EQ(GameLoaderManager::Instance()->gameObject().name, "GameLoaderManager");
}

// One unit at 0 is enough for the first-run settings: {0, 3} ends there just as {0, 0} does, and
// without the Managers scene. With both above 0, the permission scene comes up beside Managers.
INSTANTIATE_TEST_SUITE_P(Units, StartupDecisionTest,
                         ::testing::Values(UnitsCase{0, 0, {"InitialSettings"}},
                                           UnitsCase{1, 0, {"InitialSettings"}},
                                           UnitsCase{0, 3, {"InitialSettings"}},
                                           UnitsCase{2, 4, {"Managers", "AskPermissionsScene"}},
                                           UnitsCase{1, 1, {"Managers", "AskPermissionsScene"}}));

TEST_F(StartupTest, TheFirstRunKeepsOnlyThePersistentManagers) {
    // No units are stored, so this launch takes the first-run branch.
    Launch();
    EXPECT_EQ(skyvane::SettingsManager::Instance(), nullptr);
    EXPECT_EQ(skyvane::SessionManager::Instance(), nullptr);
    for (const char* name : {"GameLoaderManager", "LocalizationManager", "DontDestroy",
                             "LocationManager", "UserProfileManager", "WeatherDataManager"}) {
        // Exactly one of each: 0 would mean that the object did not last into the settings scene,
        // 2 that a second copy came in.
        EXPECT_EQ(ObjectsNamed(name), 1) << name;
    }
    EXPECT_EQ(ObjectsNamed("AudioController"), 0);
}

TEST_F(StartupTest, TheForwardChainSwapsPermissionForLocationForTheFrontScene) {
    SetUnits(1, 1);
    Launch();
    GameLoaderManager& loader = *GameLoaderManager::Instance();

    loader.LoadLocationCheckScene();
    engine.Step();
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "LocationServiceScene"}));
    // A repeated call must not add the scene again. The check counts valid scenes, so it would
    // also catch a copy that is still loading.
    loader.LoadLocationCheckScene();
    engine.Step();
    EXPECT_EQ(ValidScenesNamed("LocationServiceScene"), 1);

    loader.LoadWeatherApp();
    engine.Step();
    // After one step the location scene is already gone while the front scene is valid but not
    // loaded. For a moment Managers is the only loaded scene, and a few more frames finish the
    // front scene.
    EXPECT_EQ(LoadedScenes(), Scenes{"Managers"});
    EXPECT_EQ(ValidScenesNamed("WeatherApp"), 1);
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));
}

TEST_F(StartupTest, TheFrontSceneIsAddedWithoutLookingWhetherItIsThere) {
    SetUnits(1, 1);
    Launch();
    // Unlike the location scene, the front scene is not guarded against a second call. Two calls
    // leave two copies, so a caller that wants one must call once.
    GameLoaderManager::Instance()->LoadWeatherApp();
    GameLoaderManager::Instance()->LoadWeatherApp();
    engine.StepFrames(4);
    EXPECT_EQ(ValidScenesNamed("WeatherApp"), 2);
}

TEST_F(StartupTest, ThePreloadHoldsMainBackAtNinetyPercentAndEndsAfterOneFrame) {
    SetUnits(1, 1);
    Launch();
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    EXPECT_EQ(loader.mainSceneLoadAsync(), nullptr);

    // The routine runs up to its first wait inside StartRoutine, so the load can be queried at
    // once, before a frame has passed.
    engine::RoutineHandle preload = Host().StartRoutine(loader.PreloadMainSceneAsync());
    ASSERT_NE(loader.mainSceneLoadAsync(), nullptr);
    EXPECT_FALSE(loader.mainSceneLoadAsync()->allowSceneActivation);
    EXPECT_TRUE(preload.IsRunning());
    engine.Step();
    // The routine is finished after one frame, but the load it started goes on by itself.
    EXPECT_FALSE(preload.IsRunning());

    engine.StepFrames(10);
    EXPECT_TRUE(SceneManager::GetSceneByName("Main").IsValid());
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").isLoaded());
    // With activation held back, progress stops at 0.9 however many frames pass. The scene then
    // exists without being loaded.
    EXPECT_FLOAT_EQ(loader.mainSceneLoadAsync()->progress(), 0.9f);
}

TEST_F(StartupTest, WithoutAPopupTheMainSceneComesAfterOneAndAHalfSecondsOfWallClock) {
    SetUnits(1, 1);
    Launch();
    // With the pictures in, the timed wait is what still holds the main scene back.
    CelebrityPicturesIn();
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    ReachTheFrontScene();

    loader.LoadMainScene();
    // The limit of 1.5 seconds lies between the two checks: 1.4 is short of it, and 0.2 more makes
    // 1.6.
    engine.StepSeconds(1.4, 0.05);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));
    EXPECT_FALSE(loader.mainSceneLoadAsync()->allowSceneActivation);
    engine.StepSeconds(0.2, 0.05);
    EXPECT_TRUE(loader.mainSceneLoadAsync()->allowSceneActivation);
    // Allowing activation does not finish the change. These frames let Main become the active
    // scene and the front scene go.
    engine.StepFrames(2);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(StartupTest, TheMainSceneWaitsUntilTheThreeCelebrityPicturesAreIn) {
    SetUnits(1, 1);
    Launch();
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    ReachTheFrontScene();

    loader.LoadMainScene();
    // Three seconds are twice the timed wait, so the missing pictures are what holds the scene
    // here.
    engine.StepSeconds(3.0, 0.05);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));
    skyvane::AssetManager& assets = *skyvane::AssetManager::Instance();
    // The asset manager already reports its loading as finished, yet the main scene is still held.
    // This flag therefore does not cover the three celebrity pictures.
    ASSERT_TRUE(assets.AssetsAsyncLoadFinished());
    assets.UseDefaultCelebritySprite();
    assets.UseDefaultCelebritySpriteMini();
    engine.StepSeconds(3.0, 0.05);
    // Two pictures of three are not enough, even after another three seconds.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));

    assets.UseDefaultCelebritySpriteSplash();
    // The timed wait follows the wait for the pictures, so the test steps 1.6 seconds here and not
    // just a few frames.
    engine.StepSeconds(1.6, 0.05);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));
}

TEST_F(StartupTest, ReturningFromTheGameUnloadsMainAndTheFrontSceneAndAddsThePermissionSceneOnce) {
    SetUnits(1, 1);
    Launch();
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    loader.LoadLocationCheckScene();
    engine.Step();
    SceneManager::LoadScene("WeatherApp", engine::LoadSceneMode::Additive);
    // Loaded directly, Main is fully in. A preload would have left it held back, and returning
    // treats that case differently.
    SceneManager::LoadScene("Main", engine::LoadSceneMode::Additive);
    engine.Step();
    ASSERT_EQ(LoadedScenes(), (Scenes{"Managers", "LocationServiceScene", "WeatherApp", "Main"}));

    loader.BackToLocationScreen();
    // The second call comes before a frame has passed, while the first return is still at work.
    // The result must be one permission scene, not two.
    loader.BackToLocationScreen();
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "LocationServiceScene", "AskPermissionsScene"}));
    EXPECT_EQ(ValidScenesNamed("AskPermissionsScene"), 1);
}

TEST_F(StartupTest, ReturningWhileThePermissionSceneIsLoadedDoesNothing) {
    SetUnits(1, 1);
    Launch();
    SceneManager::LoadScene("Main", engine::LoadSceneMode::Additive);
    engine.Step();
    ASSERT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene", "Main"}));

    // Started by hand so that the test can see the routine end at once: it finds the permission
    // scene loaded, returns before its first wait and leaves Main alone.
    engine::RoutineHandle back =
        Host().StartRoutine(GameLoaderManager::Instance()->BackToLocationScreenAsync());
    EXPECT_FALSE(back.IsRunning());
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene", "Main"}));
}

TEST_F(StartupTest, ReturningLeavesAMainSceneStillHeldBackForTheNextPreloadToCancel) {
    SetUnits(1, 1);
    Launch();
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    // This walk also preloads Main and leaves it held back, which is the state under test.
    ReachTheFrontScene();

    loader.BackToLocationScreen();
    engine.StepFrames(5);
    // A held-back "Main" is not loaded, so it stays valid and held back.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    EXPECT_EQ(ValidScenesNamed("Main"), 1);
}

TEST_F(StartupTest, ASecondPreloadCancelsTheMainSceneLeftHeldBackAndTheNewOneIsShown) {
    SetUnits(1, 1);
    Launch();
    CelebrityPicturesIn();
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    // A failed location check on the front scene leaves the first "Main" held back.
    ReachTheFrontScene();
    loader.BackToLocationScreen();
    engine.StepFrames(5);
    ASSERT_EQ(ValidScenesNamed("Main"), 1);

    // The chain runs again and the new front scene preloads "Main" once more.
    ReachTheFrontScene();
    // One copy, not two: the new preload has cancelled the old load. Otherwise a held-back Main
    // would stay behind beside the new one.
    EXPECT_EQ(ValidScenesNamed("Main"), 1);

    // With the loading popup already up, the main-scene routine skips its 1.5 seconds, so five
    // frames are enough.
    loader.ShowLoadingScreen();
    loader.LoadMainScene();
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));
    EXPECT_EQ(ValidScenesNamed("Main"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(StartupTest, QuittingAsksTheApplicationToQuit) {
    Launch();
    EXPECT_FALSE(engine::Application::isQuitRequested());
    // The request is raised inside the call, so no step is needed before the check.
    GameLoaderManager::Instance()->QuitApp();
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

// Without the fixture nothing has launched the chain. The lookup must give null and not create a
// loader.
TEST(GameLoaderManagerInstance, IsNoneWhenNoLoadedSceneHoldsOne) {
    engine::Engine engine;
    EXPECT_EQ(GameLoaderManager::Instance(), nullptr);
}

}  // namespace
