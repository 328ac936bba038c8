/*
 * Checks the wiring that connects the general helpers to the game's settings, language and inline
 * pictures. One install call is made before any manager exists, and the helpers must pick up the
 * managers once these appear. The second test swaps in a memory store for the saved preferences
 * and detaches it at the end.
 */
#include "core/CoreSources.h"

#include <gtest/gtest.h>

#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/render/InlineSprites.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;
using skyvane::SettingsManager;

TEST(CoreSources, TheInlinePicturesAreCashGemsAndExpectedWinInThatOrder) {
    skyvane::InstallCoreSources();
    const auto& sprites = engine::InlineSprites::Get();
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& sprite : sprites) {
        // A null entry must end the test here, since the names below are read through these
        // pointers.
        ASSERT_NE(sprite, nullptr);
    }
    EXPECT_EQ(sprites[0]->name, "InlineCash");
    EXPECT_EQ(sprites[1]->name, "InlineGems");
    EXPECT_EQ(sprites[2]->name, "InlineExpectedWin");
}

TEST(CoreSources, TheHelpersReadTheSettingsManagersUnitsAndTheLocalizedTexts) {
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    // The store is a local that is only pointed to, so it has to be detached before the test ends.
    PlayerPrefs::SetStore(&store);
    skyvane::InstallCoreSources();

    // Without a settings manager the units stay Celsius and km/h.
    store.SetInt("settings_windspeed_units", 2);
    EXPECT_FLOAT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(20.0f), 20.0f);
    EXPECT_FLOAT_EQ(AuxiliaryMethods::ConvertKPHToSetUnits(10.0f), 10.0f);

    store.SetInt("settings_temperature_units", 2);
    store.SetString("game-language", "polish");
    // The units and the language are stored before the managers are created and the engine steps,
    // so that they can find them when they start.
    auto& settings = engine::GameObject::Create("SettingsManager").AddComponent<SettingsManager>();
    engine::GameObject::Create("LocalizationManager").AddComponent<skyvane::LocalizationManager>();
    engine.Step();
    EXPECT_FLOAT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(20.0f), 68.0f);
    EXPECT_FLOAT_EQ(AuxiliaryMethods::ConvertKPHToSetUnits(10.0f), 6.0f);
    // The temperature comes from the manager, the wind unit from the store.
    store.SetInt("settings_temperature_units", 1);
    store.SetInt("settings_windspeed_units", 4);
    // Still Fahrenheit although the store now says 1: the manager keeps its own value until its
    // setter is called.
    EXPECT_FLOAT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(20.0f), 68.0f);
    EXPECT_FLOAT_EQ(AuxiliaryMethods::ConvertKPHToSetUnits(10.0f), 2.0f);
    settings.SetTemperatureUnits(SettingsManager::TemperatureUnits::Celsius);
    EXPECT_FLOAT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(20.0f), 20.0f);

    // This date is a Wednesday, so the Polish name proves that the stored language was used.
    EXPECT_EQ(AuxiliaryMethods::DayOfWeekLongString(engine::DateTime(2026, 12, 23)), "Środa");
    PlayerPrefs::SetStore(nullptr);
}

}  // namespace
