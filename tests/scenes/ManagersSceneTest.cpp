#include <gtest/gtest.h>

#include "core/audio/AudioController.h"
#include "core/settings/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "scenes/SceneRegistry.h"

namespace {

TEST(ManagersSceneTest, TheSceneHoldsTheManagersWithEverySoundLoaded) {
    engine::Engine engine;
    engine::Audio::UseRecorder();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
    engine.Step();
    ASSERT_NE(skyvane::SettingsManager::Instance(), nullptr);
    auto* audio = skyvane::AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->gameObject().name, "AudioController");

    engine::LogCapture log;
    audio->PlayAudioClip_CoinSpin();
    audio->PlayAudioClip_baloonDestroy();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    ASSERT_EQ(engine::Audio::Recorder()->Played().size(), 2u);
    EXPECT_GT(audio->coinSpin->length(), 0.0);
}

}  // namespace
