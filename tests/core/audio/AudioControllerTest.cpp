/*
 * Checks that the play operations of the audio controller each play the clip held in their own
 * field, and that they log one fixed warning and play nothing when that field is null. The fixture
 * switches audio to a recorder and puts a controller on a fresh game object; a test then fills
 * clip fields, calls an operation and asks the recorder what was played or is still sounding.
 * Warnings are counted through a log capture opened around the calls under test. The remaining
 * tests cover the cutting off of an earlier effect, the global volume and the lookup of the
 * instance.
 */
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

// The sample bytes stay empty: the tests tell clips apart by name alone, the name being what the
// recorder hands back. No caller passes a length, so 0.3 holds throughout.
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

    // This member shares its name with the namespace. Code such as engine::Audio still compiles
    // inside the fixture, because a name before :: is looked up among namespaces and types only.
    // As a member it is constructed before SetUp runs.
    engine::Engine engine;
    AudioController* controller = nullptr;
};

// Only mainClick is filled, so an operation that fell back to it would show up as a play. Some
// texts differ from the operation's name: wrongAnswerQuizz must report wrongAnswer, failure must
// report failureV1, and Back and shopZooomOut share the text that names no clip.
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

TEST_F(AudioControllerTest, EveryOperationPlaysItsOwnClipOrLogsItsOwnWarning) {
    struct Case {
        void (*play)(AudioController&);
        // Points to the member the operation should read, so the loop can fill or null that field
        // for any row. The name is what its clip is called, and is also what the recorder must
        // report.
        engine::AudioClipPtr AudioController::*clip;
        const char* name;
        const char* warning;
    };
    const Case cases[] = {
        {[](AudioController& c) { c.PlayAudioClip_AppearAndPredict(); },
         &AudioController::appearAndPredict, "appearAndPredict",
         "Audio clip appearAndPredict is null!"},
        {[](AudioController& c) { c.PlayAudioClip_Back(); }, &AudioController::back, "back",
         "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_chooseItemSlide(); },
         &AudioController::chooseItemSlide, "chooseItemSlide",
         "Audio clip chooseItemSlide is null!"},
        {[](AudioController& c) { c.PlayAudioClip_CoinSpin(); }, &AudioController::coinSpin,
         "coinSpin", "Audio clip coinSpin is null!"},
        {[](AudioController& c) { c.PlayAudioClip_MainClick(); }, &AudioController::mainClick,
         "mainClick", "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_NeutralClick(); }, &AudioController::neutralClick,
         "neutralClick", "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_PurchaseAndAppear(); },
         &AudioController::purchaseAndAppear, "purchaseAndAppear", "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_Scroller(); }, &AudioController::scroller,
         "scroller", "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_TabClick(); }, &AudioController::tabClick,
         "tabClick", "Audio clip tabClick is null!"},
        {[](AudioController& c) { c.PlayAudioClip_wager(); }, &AudioController::wager, "wager",
         "Audio clip wager is null!"},
        {[](AudioController& c) { c.PlayAudioClip_windowSlideSides(); },
         &AudioController::windowSlideSides, "windowSlideSides",
         "Audio clip windowSlideSides is null!"},
        {[](AudioController& c) { c.PlayAudioClip_windowSlideTopBottom(); },
         &AudioController::windowSlideTopBottom, "windowSlideTopBottom",
         "Audio clip windowSlideTopBottom is null!"},
        {[](AudioController& c) { c.PlayAudioClip_wrongAnswerQuizz(); },
         &AudioController::wrongAnswer, "wrongAnswer", "Audio clip wrongAnswer is null!"},
        {[](AudioController& c) { c.PlayAudioClip_cash(); }, &AudioController::cash, "cash",
         "Audio clip cash is null!"},
        {[](AudioController& c) { c.PlayAudioClip_clickNotification(); },
         &AudioController::clickNotification, "clickNotification",
         "Audio clip clickNotification is null!"},
        {[](AudioController& c) { c.PlayAudioClip_failure(); }, &AudioController::failureV1,
         "failureV1", "Audio clip failureV1 is null!"},
        {[](AudioController& c) { c.PlayAudioClip_win(); }, &AudioController::win, "win",
         "Audio clip win is null!"},
        {[](AudioController& c) { c.PlayAudioClip_windowSlideSidesV2(); },
         &AudioController::windowSlideSidesV2, "windowSlideSidesV2",
         "Audio clip windowSlideSidesV2 is null!"},
        {[](AudioController& c) { c.PlayAudioClip_wrongAnswerV2(); },
         &AudioController::wrongAnswerV2, "wrongAnswerV2", "Audio clip wrongAnswerV2 is null!"},
        {[](AudioController& c) { c.PlayAudioClip_celerityCheck(); },
         &AudioController::celerityCheck, "celerityCheck", "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_shopZooomIn(); }, &AudioController::shopZooomIn,
         "shopZooomIn", "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_shopZooomOut(); }, &AudioController::shopZooomOut,
         "shopZooomOut", "Audio clip is null!"},
        {[](AudioController& c) { c.PlayAudioClip_sheep(); }, &AudioController::sheep, "sheep",
         "Audio clip sheep is null!"},
        {[](AudioController& c) { c.PlayAudioClip_baloonDestroy(); },
         &AudioController::baloonDestroy, "baloonDestroy", "Audio clip baloonDestroy is null!"},
    };
    // Every clip set but the one of the operation under test, then that one too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields are filled before one is nulled; the other way round this loop would set the
        // tested field again. Since ->* binds less tightly than the dot, the expression means
        // controller->*(other.clip).
        for (const Case& other : cases) {
            controller->*other.clip = Clip(other.name);
        }
        // failureV2 has no row of its own. It is filled by hand so that the round for failure,
        // with failureV1 null, also shows that failureV2 is not played in its place.
        controller->failureV2 = Clip("failureV2");
        controller->*c.clip = nullptr;
        // The round before ended with a successful play, which would otherwise still be listed
        // when Played() has to be empty.
        engine::Audio::Recorder()->Clear();
        {
            engine::LogCapture log;
            c.play(*controller);
            EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.warning));
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
            EXPECT_TRUE(Played().empty());
        }
        controller->*c.clip = Clip(c.name);
        engine::LogCapture log;
        c.play(*controller);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        EXPECT_EQ(Played(), std::vector<std::string>{c.name});
    }
}

// Back has no clip here. Its operation must find that out before it stops the running effect;
// stopping first would leave Sounding() empty.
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

    // With the flag at its initial value cash replaced mainClick. Once it is false the next play
    // joins what is sounding, so cash stays and mainClick is listed after it.
    controller->stopAudioSourcePlay = false;
    controller->PlayAudioClip_MainClick();
    EXPECT_EQ(engine::Audio::Recorder()->Sounding(),
              (std::vector<std::string>{"cash", "mainClick"}));
}

TEST_F(AudioControllerTest, EffectsPlayAtTheGlobalVolumeTheSettingsSet) {
    controller->win = Clip("win");
    // The volume is set before the play, because the recorded play carries the volume that applied
    // to it. At 0 the effect is still recorded.
    engine::Audio::SetVolume(0.0f);
    controller->PlayAudioClip_win();
    ASSERT_EQ(engine::Audio::Recorder()->Played().size(), 1u);
    EXPECT_EQ(engine::Audio::Recorder()->Played()[0].clip, "win");
    EXPECT_FLOAT_EQ(engine::Audio::Recorder()->Played()[0].volume, 0.0f);
}

TEST_F(AudioControllerTest, TheInstanceIsTheControllerOfTheLoadedScenes) {
    EXPECT_EQ(AudioController::Instance(), controller);
    // The lookup is checked only after a step, so the test does not ask for the instance to vanish
    // at the moment Destroy is called.
    engine::Destroy(controller->gameObject());
    engine.Step();
    EXPECT_EQ(AudioController::Instance(), nullptr);
}

}  // namespace
