/*
 * Checks how a waking settings manager turns stored integers into device state and unit labels. An
 * in-memory store stands behind PlayerPrefs, so a test can seed a key, wake a manager with one
 * engine step and read back what was written or saved. Audio and application state are global, and
 * the fixture sets both before a test body runs, so a change seen afterwards comes from the
 * manager. Some labels are read through the class without an instance, which is where the two
 * units differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using skyvane::SettingsManager;

class SettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetStore(&store);
        engine::Audio::UseRecorder();
        // Full volume is neither of the two values that waking is expected to set, 0.7 and 0, so
        // an untouched volume cannot pass for a set one.
        engine::Audio::SetVolume(1.0f);
        engine::Application::Configure({});
    }
    // The store is a member of the fixture and dies with it, so the global pointer is cleared
    // first.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }

    SettingsManager& Wake() {
        auto& manager = GameObject::Create("SettingsManager").AddComponent<SettingsManager>();
        engine.Step();
        return manager;
    }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
};

TEST_F(SettingsManagerTest, ANewInstallationStoresTheThreeKeysAsZeroAndSaves) {
    SettingsManager& settings = Wake();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("settings_temperature_units", -1), 0);
    EXPECT_EQ(store.GetInt("settings_windspeed_units", -1), 0);
    EXPECT_EQ(store.GetInt("settings_sound_enabled", -1), 0);
    EXPECT_FALSE(store.HasUnsavedChanges());
    // A stored 0 means sound on, at 0.7 and not at full volume.
    EXPECT_FLOAT_EQ(engine::Audio::volume(), 0.7f);
    EXPECT_FALSE(settings.AreSettingsSet());
}

TEST_F(SettingsManagerTest, WakingTakesOverTheBackKeyFrameRateAndBackground) {
    Wake();
    EXPECT_FALSE(engine::Application::backKeyQuits());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::runInBackground());
}

TEST_F(SettingsManagerTest, AnyStoredSoundValueButZeroMutes) {
    for (int stored : {1, 2, -1}) {
        store.SetInt("settings_sound_enabled", stored);
        // The pass before left the volume at 0, which would hide a manager that did nothing.
        engine::Audio::SetVolume(1.0f);
        Wake();
        EXPECT_FLOAT_EQ(engine::Audio::volume(), 0.0f) << stored;
    }
}

TEST_F(SettingsManagerTest, WindLabelsFollowTheStoredUnit) {
    const std::pair<int, std::string> cases[] = {{0, "km/h"}, {1, "m/s"}, {2, "mph"},
                                                 {3, "km/h"}, {4, "Bft"}, {7, "km/h"}};
    for (const auto& [stored, label] : cases) {
        store.SetInt("settings_windspeed_units", stored);
        // No manager is awake here: the label is read from the store at the call. The values 3 and
        // 7 give the same label as 0.
        EXPECT_EQ(SettingsManager::GetWindSpeedUnits(), label) << stored;
    }
}

TEST_F(SettingsManagerTest, TheTemperatureLabelComesFromTheInstanceNotTheStore) {
    EXPECT_EQ(SettingsManager::GetTemperatureUnits(), "°C");
    store.SetInt("settings_temperature_units", 2);
    SettingsManager& settings = Wake();
    EXPECT_EQ(SettingsManager::GetTemperatureUnits(), "°F");
    // A change in the store behind a live instance has no effect. The 2 taken on waking still
    // gives °F, and the setter is what moves the label.
    store.SetInt("settings_temperature_units", 1);
    EXPECT_EQ(SettingsManager::GetTemperatureUnits(), "°F");
    settings.SetTemperatureUnits(SettingsManager::TemperatureUnits::Celsius);
    EXPECT_EQ(SettingsManager::GetTemperatureUnits(), "°C");
}

TEST_F(SettingsManagerTest, OnlyTheTemperatureAndSoundSettersSave) {
    SettingsManager& settings = Wake();
    // Waking on an empty store saves as well, so the setters are measured against the count after
    // it.
    int saves = store.saveCount();
    settings.SetWindSpeedUnits(SettingsManager::WindSpeedUnits::Bft);
    EXPECT_EQ(store.saveCount(), saves);
    EXPECT_EQ(store.GetInt("settings_windspeed_units"), 4);
    settings.SetTemperatureUnits(SettingsManager::TemperatureUnits::Fahrenheit);
    EXPECT_EQ(store.saveCount(), saves + 1);
    settings.SetSound(SettingsManager::SoundEnabled::Disabled);
    EXPECT_EQ(store.saveCount(), saves + 2);
    EXPECT_TRUE(settings.AreSettingsSet());
}

TEST_F(SettingsManagerTest, TheInstanceIsFoundAgainAfterTheOldOneWasDestroyed) {
    SettingsManager& first = Wake();
    EXPECT_EQ(SettingsManager::Instance(), &first);
    engine::Destroy(first.gameObject());
    engine.Step();
    // The step has carried out the destruction, and the lookup must now give null, not the address
    // of the old manager.
    EXPECT_EQ(SettingsManager::Instance(), nullptr);
    SettingsManager& second = Wake();
    EXPECT_EQ(SettingsManager::Instance(), &second);
}

}  // namespace
