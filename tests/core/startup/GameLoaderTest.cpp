/*
 * Exercises a loader that lives in a scene of its own and either sends the player to the first-run
 * settings or loads Main alone while it writes the progress to a label. The fixture registers the
 * scenes in code and keeps a reference that turns null once the loader is destroyed. Settings must
 * be stored before the scene opens, because the loader decides in its first frame. Waking also
 * switches the global log off, so a test that reads log lines has to switch it on again.
 */
#include "core/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/settings/SettingsManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using skyvane::GameLoader;

// A scene that carries the loader, and a "Main" that the loader brings in.
class GameLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetStore(&store);
        // The body runs when the scene is loaded, not here. It wires the two labels and stores the
        // loader, so m_loader is empty until a test opens the scene.
        SceneManager::Register("Loader", [this] {
            GameObject& root = GameObject::Create("Loader");
            auto& loader = root.AddComponent<GameLoader>();
            loader.loadingText = &engine::AddWidget<engine::Text>(root, "LoadingText");
            loader.tooltipText = &engine::AddWidget<engine::Text>(root, "TooltipText");
            m_loader = &loader;
        });
        SceneManager::Register("InitialSettings", [] { GameObject::Create("SettingsScreen"); });
        SceneManager::Register("Main", [] { GameObject::Create("Home"); });
    }
    void TearDown() override {
        // The loader switches the log off for the whole process, so it is switched on again for
        // the tests that follow.
        engine::Log::SetEnabled(true);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Stores the three values the loader asks for. The sound setting is not among them: the loader
    // goes on to Main without it.
    void StoreSettings() {
        store.SetInt("settings_temperature_units", 1);
        store.SetInt("settings_windspeed_units", 2);
        store.SetString("game-language", "English");
    }

    // Loads the loader's scene and runs its first frame. Without the settings the loader is gone
    // by the end of it.
    void Open() {
        SceneManager::LoadScene("Loader");
        // One step brings the requested scene in, and the other is the loader's first frame.
        engine.Step();
        engine.Step();
    }
    // Opens it with the settings stored, so that it stays.
    GameLoader& OpenWithSettings() {
        StoreSettings();
        Open();
        // This holds because the settings were stored first. Without them the loader would be
        // destroyed by now and Get would give null.
        return *m_loader.Get();
    }

    std::string Loading() { return m_loader->loadingText->text(); }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    engine::Ref<GameLoader> m_loader;
};

TEST_F(GameLoaderTest, WakingSwitchesTheLogOffOutsideTheEditor) {
    OpenWithSettings();
    EXPECT_FALSE(engine::Log::IsEnabled());
}

// The two flags say whether a unit's key is written at all, and a null language leaves its key
// out. The name becomes part of the test's name.
struct MissingCase {
    const char* name;
    bool temperature;
    bool wind;
    const char* language;
};

class GameLoaderSettingsTest : public GameLoaderTest,
                               public ::testing::WithParamInterface<MissingCase> {};

TEST_P(GameLoaderSettingsTest, AnyMissingSettingSendsThePlayerToTheFirstRunSettings) {
    if (GetParam().temperature) {
        store.SetInt("settings_temperature_units", 0);
    }
    if (GetParam().wind) {
        store.SetInt("settings_windspeed_units", 0);
    }
    if (GetParam().language != nullptr) {
        store.SetString("game-language", GetParam().language);
    }
    Open();
    EXPECT_TRUE(SceneManager::GetSceneByName("InitialSettings").isLoaded());
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());
    // On this way out the loader does not outlive the change of scene, unlike on the way to Main.
    EXPECT_EQ(m_loader, nullptr);
}

// The last argument names the cases. GoogleTest accepts only letters, digits and underscores
// there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Missing, GameLoaderSettingsTest,
                         ::testing::Values(MissingCase{"nothing", false, false, nullptr},
                                           MissingCase{"no_wind", true, false, "English"},
                                           MissingCase{"no_temperature", false, true, "English"},
                                           MissingCase{"no_language", true, true, nullptr},
                                           MissingCase{"empty_language", true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLoaderTest, WithSettingsItLoadsMainAloneShowingTheProgressAndLogsTheBuildList) {
    GameLoader& loader = OpenWithSettings();
    EXPECT_EQ(loader.tooltipText->text(), "The bigger the risk, the greater the reward!");
    // Waking has switched the log off, so it must be on again before the load finishes, or the
    // line checked below would not be captured.
    engine::Log::SetEnabled(true);
    engine::LogCapture log;

    std::vector<std::string> shown;
    // The label is read before each step. The passes record 0, 30 and 60; the third step reaches
    // 90 and completes the load, so 90 is not in the list. The limit of 8 ends the loop if the
    // load never completes.
    for (int frame = 0; frame < 8 && !loader.IsLoadingComplete(); ++frame) {
        shown.push_back(Loading());
        engine.Step();
    }
    ASSERT_TRUE(loader.IsLoadingComplete());
    // The end of the first frame starts the load and shows its first progress at once; the
    // frame that reaches 90 % activates the scene.
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading... (0%)", "Loading... (30%)",
                                               "Loading... (60%)"}));
    // Lines of other levels are dropped, so they cannot disturb the count of one.
    std::vector<engine::LogLine> info;
    for (const auto& line : log.Lines()) {
        if (line.level == engine::LogLevel::Info) {
            info.push_back(line);
        }
    }
    // The expected line holds the scene's handle, a number given at run time, so it is taken from
    // the scene.
    engine::Scene main = SceneManager::GetSceneByName("Main");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].text,
              "scene name: Scenes/Main, Main (" + std::to_string(main.handle()) + ")");
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
    EXPECT_FALSE(SceneManager::GetSceneByName("Loader").IsValid());
    // The loader survives the load alone and stays beside the game.
    EXPECT_NE(m_loader, nullptr);
    EXPECT_NE(GameObject::Find("Home"), nullptr);
}

TEST_F(GameLoaderTest, DestroyingTheLoaderStopsItsLoading) {
    GameLoader& loader = OpenWithSettings();
    engine.Step();
    loader.DestroyLoader();
    // The loading routine is still counted right after the call. This makes the 0 below
    // meaningful: the routine was there and ended with the loader.
    ASSERT_EQ(engine.Routines().Count(), 1u);
    engine.StepFrames(8);
    EXPECT_EQ(m_loader, nullptr);
    EXPECT_EQ(engine.Routines().Count(), 0u);
    // The load it started goes on; only the loader's own work ends.
    EXPECT_TRUE(SceneManager::GetSceneByName("Main").isLoaded());
}

TEST_F(GameLoaderTest, UpdateLoadingTextWritesTheLabel) {
    GameLoader& loader = OpenWithSettings();
    // Checked without a step in between, since the running load writes its progress to the same
    // label.
    loader.UpdateLoadingText("Almost there");
    EXPECT_EQ(Loading(), "Almost there");
}

TEST(GameLoaderKeys, BothLoadersNameTheSettingsByTheSettingsManagersKeys) {
    using skyvane::GameLoaderManager;
    using skyvane::SettingsManager;
    // The keys are declared in three classes. What the settings manager writes the loaders must
    // find, so a key renamed in one class alone would make stored settings look missing.
    for (auto [loader, manager, settings] :
         {std::tuple{GameLoader::temperaturePrefsName, GameLoaderManager::temperaturePrefsName,
                     SettingsManager::temperaturePrefsName},
          std::tuple{GameLoader::windspeedPrefsName, GameLoaderManager::windspeedPrefsName,
                     SettingsManager::windspeedPrefsName},
          std::tuple{GameLoader::soundenabledPrefsName, GameLoaderManager::soundenabledPrefsName,
                     SettingsManager::soundenabledPrefsName}}) {
        // Compares the characters, not the pointers, since each class has its own constant.
        EXPECT_STREQ(loader, settings);
        EXPECT_STREQ(manager, settings);
    }
    // The literal names are fixed as well. Renaming a key in all three classes would pass the
    // loop, but values already stored under the old name would no longer be found.
    EXPECT_STREQ(GameLoader::temperaturePrefsName, "settings_temperature_units");
    EXPECT_STREQ(GameLoader::windspeedPrefsName, "settings_windspeed_units");
    EXPECT_STREQ(GameLoader::soundenabledPrefsName, "settings_sound_enabled");
}

}  // namespace
