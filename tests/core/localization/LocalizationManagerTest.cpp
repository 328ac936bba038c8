/*
 * Wakes a LocalizationManager component in a running engine, with the device language set through
 * Application and PlayerPrefs redirected to an in-memory store. The tests then compare three
 * things: the stored "game-language" value, the answers of the static look-ups, and the captured
 * warnings. The store and the device settings are global, so TearDown puts both back before the
 * next test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;
using skyvane::LocalizationManager;

class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::SetStore(&store); }
    void TearDown() override {
        PlayerPrefs::SetStore(nullptr);
        engine::Application::Configure({});
    }

    // Sets the device language before the component exists, so that its start-up sees the
    // requested one, then runs one engine step.
    LocalizationManager& WakeOnDevice(const std::string& language) {
        engine::DeviceSettings device;
        device.language = language;
        engine::Application::Configure(device);
        auto& manager =
            engine::GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
        engine.Step();
        return manager;
    }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
};

TEST_F(LocalizationManagerTest, TheFirstWakeStoresTheDeviceLanguageWithEnglishAsTheBase) {
    const std::pair<std::string, std::string> cases[] = {
        {"english", ""}, {"polish", "polish"}, {"Italian", "italian"}};
    for (const auto& [device, stored] : cases) {
        // Without the stored key the next wake counts as a first one. The "unset" default below
        // tells a stored empty string, which means English, from a key that was not written.
        store.DeleteAll();
        WakeOnDevice(device);
        EXPECT_EQ(store.GetString("game-language", "unset"), stored) << device;
        EXPECT_EQ(LocalizationManager::GetChosenLanguage(), stored) << device;
    }
}

TEST_F(LocalizationManagerTest, ALaterWakeKeepsTheStoredLanguage) {
    // An empty stored value is a choice too: the Polish device is ignored and "yes" answers "Yes"
    // from the base table.
    store.SetString("game-language", "");
    WakeOnDevice("polish");
    EXPECT_FALSE(LocalizationManager::IsLanguageChoosen());
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("yes"), "Yes");
}

TEST_F(LocalizationManagerTest, TheManagerSurvivesSceneLoadsAndListsTheLanguages) {
    LocalizationManager& manager = WakeOnDevice("english");
    engine::SceneManager::Register("Other", [] {});
    engine::SceneManager::LoadScene("Other", engine::LoadSceneMode::Single);
    engine.Step();
    EXPECT_EQ(LocalizationManager::Instance(), &manager);
    // An assertion, because index 1 below must exist.
    ASSERT_GE(manager.LanguagesList().size(), 3u);
    EXPECT_EQ(manager.LanguagesList()[1].languageInternalName, "polish");
}

TEST_F(LocalizationManagerTest, SettingALanguageStoresItAndLoadsItsTable) {
    LocalizationManager& manager = WakeOnDevice("english");
    manager.SetLanguage("polish");
    EXPECT_EQ(store.GetString("game-language"), "polish");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("yes"), "Tak");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue(
                  "yes", LocalizationManager::TextSizeChange::Uppercase),
              "TAK");
}

TEST_F(LocalizationManagerTest, AChosenLanguageWithoutATableFallsBackWithAWarningEachLookUp) {
    LocalizationManager& manager = WakeOnDevice("english");
    // Capturing starts after the wake, so the warnings come from SetLanguage and, after Clear,
    // from the two look-ups alone.
    engine::LogCapture log;
    manager.SetLanguage("klingon");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Cannot find klingon language xml file!"));
    log.Clear();
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("yes"), "Yes");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("yes"), "Yes");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning,
                "Cannot find string with key <color=yellow>yes</color> in klingon language xml."));
}

}  // namespace
