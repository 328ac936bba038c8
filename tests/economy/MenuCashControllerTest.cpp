// The menu's cash label: the balance with its "$", and the sound of a change, played only while
// the label's own sound source is active and enabled, wherever the label itself stands.
#include "economy/ui/MenuCashController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

TEST(MenuCashController, AChangeSoundsOnlyWhileTheSoundSourceIsActiveAndEnabled) {
    engine::Engine engine;
    engine::Audio::UseRecorder();
    engine::GameObject& label = engine::GameObject::Create("CashLabel");
    auto& cash = label.AddComponent<skyvane::MenuCashController>();
    cash.textField = &label.AddComponent<engine::Text>();
    engine::GameObject& speaker = engine::GameObject::Create("CashSound");
    auto& sound = speaker.AddComponent<engine::AudioSourceComponent>();
    sound.source.clip =
        std::make_shared<engine::AudioClip>("cash", std::vector<std::uint8_t>{}, 0.3);
    cash.cashReceivedAudio = &sound;
    engine.Step();

    struct Case {
        const char* name;
        bool speakerActive;
        bool sourceEnabled;
        bool labelEnabled;
        bool sounds;
        std::int64_t amount;
        const char* text;
    };
    const Case cases[] = {
        {"all on", true, true, true, true, 350, "$350"},
        {"the source's object inactive", false, true, true, false, 600, "$600"},
        {"the source switched off", true, false, true, false, 850, "$850"},
        // The label's own switch is not the source's.
        {"the label switched off", true, true, false, true, 1100, "$1,100"},
    };
    for (const Case& c : cases) {
        speaker.SetActive(c.speakerActive);
        sound.SetEnabled(c.sourceEnabled);
        cash.SetEnabled(c.labelEnabled);
        engine::Audio::Recorder()->Clear();
        cash.SetCash(c.amount);
        EXPECT_EQ(engine::Audio::Recorder()->PlayedClips(),
                  c.sounds ? std::vector<std::string>{"cash"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(cash.textField->text(), c.text) << c.name;
    }
    // An unchanged balance neither shakes nor sounds.
    engine::Audio::Recorder()->Clear();
    cash.SetCash(1100);
    EXPECT_TRUE(engine::Audio::Recorder()->PlayedClips().empty());
}

}  // namespace
