#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

using engine::AudioClip;
using skyvane::AudioController;

engine::AudioClipPtr Clip(const std::string& name, double length = 0.3) {
    return std::make_shared<AudioClip>(name, std::vector<std::uint8_t>{}, length);
}

class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::UseRecorder();
        controller = &engine::GameObject::Create("AudioController").AddComponent<AudioController>();
        controller->audioSource = std::make_unique<engine::AudioSource>();
    }
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& play : engine::Audio::Recorder()->Played()) {
            names.push_back(play.clip);
        }
        return names;
    }

    engine::Engine engine;
    AudioController* controller = nullptr;
};

TEST_F(AudioControllerTest, AMissingClipLogsItsOwnWarningAndPlaysNothing) {
    struct Case {
        void (*play)(AudioController&);
        const char* warning;
    };
    const Case cases[] = {
        {[](AudioController& c) { c.PlayAudioClip_AppearAndPredict(); },
         "Audio clip appearAndPredict is null!"},
        {[](AudioController& c) { c.PlayAudioClip_Back(); }, "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_wrongAnswerQuizz(); },
         "Audio clip wrongAnswer is null!"},
        {[](AudioController& c) { c.PlayAudioClip_failure(); }, "Audio clip failureV1 is null!"},
        {[](AudioController& c) { c.PlayAudioClip_shopZooomOut(); }, "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_baloonDestroy(); },
         "Audio clip baloonDestroy is null!"},
    };
    controller->mainClick = Clip("mainClick");
    for (const auto& [play, warning] : cases) {
        engine::LogCapture log;
        play(*controller);
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, warning)) << warning;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << warning;
    }
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioControllerTest, AMissingClipLeavesTheSoundingEffectAlone) {
    controller->mainClick = Clip("mainClick");
    controller->PlayAudioClip_MainClick();
    controller->PlayAudioClip_Back();
    EXPECT_EQ(engine::Audio::Recorder()->Sounding(), std::vector<std::string>{"mainClick"});
}

TEST_F(AudioControllerTest, AnEffectCutsOffTheOneBeforeUnlessToldOtherwise) {
    controller->mainClick = Clip("mainClick");
    controller->cash = Clip("cash");
    controller->PlayAudioClip_MainClick();
    controller->PlayAudioClip_cash();
    EXPECT_EQ(engine::Audio::Recorder()->Sounding(), std::vector<std::string>{"cash"});

    controller->stopAudioSourcePlay = false;
    controller->PlayAudioClip_MainClick();
    EXPECT_EQ(engine::Audio::Recorder()->Sounding(),
              (std::vector<std::string>{"cash", "mainClick"}));
}

TEST_F(AudioControllerTest, EffectsPlayAtTheGlobalVolumeTheSettingsSet) {
    controller->win = Clip("win");
    engine::Audio::SetVolume(0.0f);
    controller->PlayAudioClip_win();
    ASSERT_EQ(engine::Audio::Recorder()->Played().size(), 1u);
    EXPECT_EQ(engine::Audio::Recorder()->Played()[0].clip, "win");
    EXPECT_FLOAT_EQ(engine::Audio::Recorder()->Played()[0].volume, 0.0f);
}

TEST_F(AudioControllerTest, TheInstanceIsTheControllerOfTheLoadedScenes) {
    EXPECT_EQ(AudioController::Instance(), controller);
    engine::Destroy(controller->gameObject());
    engine.Step();
    EXPECT_EQ(AudioController::Instance(), nullptr);
}

}  // namespace
