/*
 * Registers scenes as named builder functions and checks what loading, adding, unloading and
 * merging do to the live objects. Loads and unloads are asked for by a call and carried out by
 * later engine steps, so a test asks, steps and then looks; merging acts at once. The fixture
 * registers its four scenes anew for each test. Awakened counts activations, while Persistent
 * takes its object out of reach of scene changes from its Awake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

struct Awakened : engine::Component {
    // Static, so it outlives the engine and SetUp has to reset it; a value left by an earlier test
    // would spoil the checks.
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

struct Marker : engine::Component {};

struct Persistent : engine::Component {
    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Awakened::awakened = 0;
        SceneManager::Register("Managers", [] {
            // One persistent and one ordinary object in the same scene, so a test can tell which
            // of them survives a later load.
            GameObject::Create("GameLoaderManager").AddComponent<Persistent>();
            GameObject::Create("SettingsManager");
        });
        SceneManager::Register("InitialSettings", [] { GameObject::Create("SettingsScreen"); });
        SceneManager::Register("Main", [] { GameObject::Create("Home").AddComponent<Awakened>(); });
        SceneManager::Register("WeatherApp", [] { GameObject::Create("Front"); });
    }
    // Counts roots and not their children. Unlike GameObject::Find, which returns one object, it
    // reveals duplicates.
    int CountNamed(const std::string& name) {
        int count = 0;
        for (auto* object : AllObjects()) {
            count += object->name == name ? 1 : 0;
        }
        return count;
    }
    std::vector<GameObject*> AllObjects() {
        std::vector<GameObject*> all;
        // The persistent scene is not among Scenes(), so it is walked separately. The pointers
        // gathered here are borrowed and go stale once their objects are destroyed.
        for (auto& root : engine.PersistentScene().roots) {
            all.push_back(root.get());
        }
        for (auto& scene : engine.Scenes()) {
            for (auto& root : scene->roots) {
                all.push_back(root.get());
            }
        }
        return all;
    }
    Engine engine;
};

TEST_F(SceneTest, ALoadTakesEffectAtTheEndOfTheFrameItWasAskedIn) {
    SceneManager::LoadScene("Scenes/Managers", LoadSceneMode::Single);
    EXPECT_FALSE(SceneManager::GetSceneByName("Managers").IsValid());
    engine.Step();
    EXPECT_TRUE(SceneManager::GetSceneByName("Managers").isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Managers");
    EXPECT_NE(GameObject::Find("SettingsManager"), nullptr);
}

TEST_F(SceneTest, LoadingAloneKeepsOnlyPersistentObjects) {
    SceneManager::LoadScene("Managers");
    engine.Step();
    // With no mode given the load replaces the scenes present, taking SettingsManager with it;
    // GameLoaderManager has left for the persistent scene.
    SceneManager::LoadScene("InitialSettings");
    engine.Step();
    EXPECT_EQ(CountNamed("GameLoaderManager"), 1);
    EXPECT_EQ(CountNamed("SettingsManager"), 0);
    EXPECT_FALSE(SceneManager::GetSceneByName("Managers").IsValid());
    EXPECT_TRUE(SceneManager::GetSceneByName("InitialSettings").isLoaded());
}

TEST_F(SceneTest, ReloadingWithoutDestroyingPersistentObjectsDuplicatesThem) {
    SceneManager::LoadScene("Managers");
    engine.Step();
    SceneManager::LoadScene("Managers");
    engine.Step();
    EXPECT_EQ(CountNamed("GameLoaderManager"), 2);
}

TEST_F(SceneTest, DestroyingPersistentObjectsByNameBeforeAReloadLeavesExactlyOneCopy) {
    SceneManager::LoadScene("Managers");
    engine.Step();
    // Asked for in the same frame as the reload, and still the old copy is gone by the end of the
    // step. Without this line the count would be 2.
    engine::Destroy(GameObject::Find("GameLoaderManager"));
    SceneManager::LoadScene("Managers");
    engine.Step();
    EXPECT_EQ(CountNamed("GameLoaderManager"), 1);
    EXPECT_EQ(CountNamed("SettingsManager"), 1);
}

TEST_F(SceneTest, AnAsyncAddHeldBackStopsAtNineTenthsAndWakesOnlyWhenReleased) {
    auto operation = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    // Set before the first step, so the load cannot activate ahead of it. Progress then climbs to
    // 0.9 and stays there, with the scene valid but not loaded and no Awake run, until the flag is
    // true and one more step finishes it.
    operation->allowSceneActivation = false;
    engine::Scene main = SceneManager::GetSceneByName("Main");
    EXPECT_TRUE(main.IsValid());
    EXPECT_FALSE(main.isLoaded());
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine.Step();
        progress.push_back(operation->progress());
    }
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FALSE(main.isLoaded());
    EXPECT_EQ(Awakened::awakened, 0);
    operation->allowSceneActivation = true;
    engine.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(main.isLoaded());
    EXPECT_EQ(Awakened::awakened, 1);
    EXPECT_TRUE(SceneManager::SetActiveScene(main));
}

TEST_F(SceneTest, UnloadingAHeldBackSceneCancelsItsLoad) {
    auto load = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    load->allowSceneActivation = false;
    engine.StepFrames(4);
    auto unload = SceneManager::UnloadSceneAsync("Main");
    EXPECT_TRUE(SceneManager::GetSceneByName("Main").IsValid());
    engine.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());
    // Releasing the load after the unload must not revive it: three more frames leave the Awake
    // count at 0.
    load->allowSceneActivation = true;
    engine.StepFrames(3);
    EXPECT_EQ(Awakened::awakened, 0);
    // Game code waits for done; the cancel mark tells a cancelled load from a finished one.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->isCancelled());
    EXPECT_FALSE(unload->isCancelled());
}

TEST_F(SceneTest, AnUnloadingSceneStaysValidUntilItsUnloadIsDone) {
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    engine.Step();
    auto unload = SceneManager::UnloadSceneAsync("WeatherApp");
    engine::Scene scene = SceneManager::GetSceneByName("WeatherApp");
    EXPECT_TRUE(scene.IsValid());
    EXPECT_TRUE(scene.isLoaded());
    engine.Step();
    EXPECT_FALSE(scene.IsValid());
    EXPECT_EQ(GameObject::Find("Front"), nullptr);
}

TEST_F(SceneTest, AddingAValidSceneAgainAddsASecondCopy) {
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    engine.Step();
    EXPECT_EQ(CountNamed("Front"), 2);
}

TEST_F(SceneTest, FindingSeesTheScenesInTheOrderTheyWereLoaded) {
    // The asynchronous add is asked for first but loads only at its activation, after the
    // plain add of the same frame.
    SceneManager::Register("Late", [] { GameObject::Create("Shared").AddComponent<Marker>(); });
    SceneManager::Register("Early", [] { GameObject::Create("Shared").AddComponent<Marker>(); });
    auto late = SceneManager::LoadSceneAsync("Late", LoadSceneMode::Additive);
    SceneManager::LoadScene("Early", LoadSceneMode::Additive);
    // Five frames are enough for the asynchronous load to end. Late then stands behind Early
    // although it was asked for first, and the searches by type and by name follow that order.
    engine.StepFrames(5);
    ASSERT_TRUE(late->isDone());
    Marker* found = engine::FindObjectOfType<Marker>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().scene()->name, "Early");
    EXPECT_EQ(GameObject::Find("Shared")->scene()->name, "Early");
    auto all = engine::FindObjectsOfType<Marker>(false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->gameObject().scene()->name, "Late");
}

TEST_F(SceneTest, MergingMovesTheObjectsAndRemovesTheSource) {
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    SceneManager::LoadScene("Main", LoadSceneMode::Additive);
    engine.Step();
    // The first argument is the source, the second the target. No step follows, so the move has to
    // be complete when the call returns.
    SceneManager::MergeScenes(SceneManager::GetSceneByName("WeatherApp"),
                              SceneManager::GetSceneByName("Main"));
    EXPECT_FALSE(SceneManager::GetSceneByName("WeatherApp").IsValid());
    EXPECT_EQ(GameObject::Find("Front")->scene()->name, "Main");
}

TEST_F(SceneTest, MergingASceneStillLoadingCancelsItsLoad) {
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    engine.Step();
    auto load = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    // Main has not built its objects yet, so there is nothing to move: the source goes and its
    // load ends as done and cancelled. Home is not created in the five frames that follow.
    SceneManager::MergeScenes(SceneManager::GetSceneByName("Main"),
                              SceneManager::GetSceneByName("WeatherApp"));
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());
    engine.StepFrames(5);
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->isCancelled());
    EXPECT_EQ(Awakened::awakened, 0);
    EXPECT_EQ(GameObject::Find("Home"), nullptr);
    EXPECT_NE(GameObject::Find("Front"), nullptr);
}

TEST_F(SceneTest, MergingIntoASceneStillLoadingIsRefusedWithAnError) {
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    engine.Step();
    auto load = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    engine::LogCapture log;
    // With the loading scene as target the call moves nothing: Front stays in WeatherApp and the
    // load of Main runs to its end, waking one component.
    SceneManager::MergeScenes(SceneManager::GetSceneByName("WeatherApp"),
                              SceneManager::GetSceneByName("Main"));
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, "'Main'"));
    EXPECT_TRUE(SceneManager::GetSceneByName("WeatherApp").IsValid());
    engine.StepFrames(5);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->isCancelled());
    EXPECT_EQ(GameObject::Find("Front")->scene()->name, "WeatherApp");
    EXPECT_EQ(Awakened::awakened, 1);
}

TEST_F(SceneTest, AnUnregisteredSceneIsAnErrorNamingIt) {
    engine::LogCapture log;
    SceneManager::LoadScene("Nowhere");
    auto operation = SceneManager::LoadSceneAsync("Elsewhere");
    engine.Step();
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, "'Nowhere'"));
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, "'Elsewhere'"));
    // The failed load still gives an operation that is done, so code waiting for it does not hang.
    EXPECT_TRUE(operation->isDone());
}

TEST_F(SceneTest, TheBuildListNamesEveryRegisteredSceneWithItsPath) {
    auto list = SceneManager::BuildList();
    // SetUp registers four scenes, numbered from 0 in that order, so Main is 2. Late and Early,
    // registered by another test, must not be carried over, or the count would be 6.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Managers");
    EXPECT_EQ(list[0].path, "Scenes/Managers");
    EXPECT_EQ(list[2].buildIndex, 2);
}

}  // namespace
