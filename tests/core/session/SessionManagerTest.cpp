/*
 * Tests when SessionManager ends a session and which scenes the swap touches. The tests move a
 * manual wall clock and send pause and resume events, then compare the loaded scenes after a few
 * frames. A resume measures the time since the last noted pause, and from 600 seconds on it leads
 * to the same swap that HandleSessionExpired performs directly: an activated "Main" goes and
 * "WeatherApp" comes, unless it is already there.
 */
#include "core/session/SessionManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/popup/PopupManager.h"
#include "core/startup/StartupFixture.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;
using skyvane::SessionManager;
using startup_testing::StartupTest;
using Scenes = std::vector<std::string>;

class SessionManagerTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        SetUnits(1, 1);
    }

    // The game scene as the player sees it: "Managers" and "Main".
    void EnterTheGame() {
        Launch();
        SceneManager::UnloadSceneAsync("AskPermissionsScene");
        SceneManager::LoadScene("Main", LoadSceneMode::Additive);
        engine.Step();
        ASSERT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));
    }

    // The wall clock jumps while the application is in the background, as on a phone.
    void PauseFor(std::int64_t seconds) {
        // The order matters: the pause must note its moment before the clock jumps, and the resume
        // must come after, or the measured time would be 0.
        engine.SendApplicationPause(true);
        SkipWallClock(seconds);
        engine.SendApplicationPause(false);
    }
    void SkipWallClock(std::int64_t seconds) {
        auto* manual = engine.clock().Manual();
        manual->SetUtcNowTicks(manual->UtcNowTicks() + seconds * engine::kTicksPerSecond);
    }
};

TEST_F(SessionManagerTest, WakingNotesTheSessionStartInWholeUnixSecondsAndListensFor403) {
    // The extra .75 shows that the fraction is dropped: the start reads 1767268800.0. The pause
    // moment begins at the same value, before any pause has happened.
    engine.clock().Manual()->SetUtcNowUnixSeconds(1767268800.75);
    Launch();
    SessionManager* session = SessionManager::Instance();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->gameObject().name, "SessionManager");
    EXPECT_DOUBLE_EQ(session->SessionStart(), 1767268800.0);
    EXPECT_DOUBLE_EQ(session->SessionPause(), 1767268800.0);
    EXPECT_TRUE(session->OnRequestForbidden.HasHandlers());
}

TEST_F(SessionManagerTest, APauseNotesItsMoment) {
    Launch();
    SkipWallClock(42);
    engine.SendApplicationPause(true);
    SessionManager* session = SessionManager::Instance();
    EXPECT_DOUBLE_EQ(session->SessionPause() - session->SessionStart(), 42.0);
}

// One absence in seconds and the scenes expected after coming back.
struct PauseCase {
    std::int64_t seconds;
    Scenes loaded;
};

class SessionPauseTest : public SessionManagerTest,
                         public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SessionPauseTest, ComingBackFromTenMinutesOrMoreSwapsMainForTheFrontSceneWithoutAPopup) {
    EnterTheGame();
    PauseFor(GetParam().seconds);
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), GetParam().loaded);
    EXPECT_FALSE(skyvane::PopupManager::Instance()->IsPopupActive());
}

// 599 and 600 sit on either side of the limit, which itself already counts as expired.
INSTANTIATE_TEST_SUITE_P(Pauses, SessionPauseTest,
                         ::testing::Values(PauseCase{0, {"Managers", "Main"}},
                                           PauseCase{599, {"Managers", "Main"}},
                                           PauseCase{600, {"Managers", "WeatherApp"}},
                                           PauseCase{86400, {"Managers", "WeatherApp"}}));

// The second resume comes without a new pause, so the time still runs from the first one: 300 +
// 300 = 600 seconds, which expires the session. Had the first resume reset the moment, only 300
// would be measured and "Main" would stay.
TEST_F(SessionManagerTest, AResumeDoesNotMoveThePauseMoment) {
    EnterTheGame();
    PauseFor(300);
    engine.Step();
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "Main"}));
    SkipWallClock(300);
    engine.SendApplicationPause(false);
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));
}

// The front scene is loaded before the pause, so the expiry finds it present and must not load a
// second copy.
TEST_F(SessionManagerTest, ALongPauseOnTheFrontSceneDoesNotAddItTwice) {
    Launch();
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    engine.Step();
    PauseFor(600);
    engine.StepFrames(5);
    EXPECT_EQ(ValidScenesNamed("WeatherApp"), 1);
}

// Only "Main" is swapped out. Another scene stays loaded, and the front scene is added after it.
TEST_F(SessionManagerTest, ALongPauseOnTheLocationSceneAddsTheFrontSceneBesideIt) {
    Launch();
    SceneManager::UnloadSceneAsync("AskPermissionsScene");
    SceneManager::LoadScene("LocationServiceScene", LoadSceneMode::Additive);
    engine.Step();
    PauseFor(600);
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "LocationServiceScene", "WeatherApp"}));
}

// The front scene's own preload must survive: the front scene is still there, so nothing
// would add "Main" again and play would wait for ever.
TEST_F(SessionManagerTest, TheSwapLeavesAMainSceneStillHeldBackBehindTheFrontScene) {
    Launch();
    SceneManager::LoadSceneAsync("WeatherApp", LoadSceneMode::Additive);
    auto preload = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    // Must be set before any frame is stepped, so that the scene is held back before activation.
    preload->allowSceneActivation = false;
    engine.StepFrames(5);
    SessionManager::Instance()->HandleSessionExpired();
    engine.StepFrames(5);
    // The held-back scene already counts as valid, so this shows that the swap did not discard it.
    EXPECT_EQ(ValidScenesNamed("Main"), 1);
    EXPECT_EQ(ValidScenesNamed("WeatherApp"), 1);
    // Releasing the preload proves it still works: "Main" finishes loading and joins the list
    // last.
    preload->allowSceneActivation = true;
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene", "WeatherApp", "Main"}));
}

// The counterpart of the held-back case: once "Main" is active, the same call removes it.
TEST_F(SessionManagerTest, TheSwapUnloadsAnActivatedMainScene) {
    EnterTheGame();
    SessionManager::Instance()->HandleSessionExpired();
    engine.StepFrames(5);
    EXPECT_EQ(ValidScenesNamed("Main"), 0);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "WeatherApp"}));
}

}  // namespace
