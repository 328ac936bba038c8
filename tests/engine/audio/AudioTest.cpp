/*
 * Checks clip loading, the global volume and playback against a recorder that notes what sources
 * play. The fixture writes generated WAV files to a temporary resources folder and installs a
 * manual clock that moves when Frame is called, so how long a clip sounds depends on stepped time
 * and not on real time. The resources root, current clock, volume and recorder are reached through
 * static calls and outlast a single test, so SetUp installs them and TearDown resets them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"

namespace {

namespace fs = std::filesystem;
using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;

// Appends the low bytes of the value, least significant first, as WAV fields are stored. 44100 is
// 0xAC44, so four bytes come out as 44 AC 00 00.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A silent 44.1 kHz mono 16-bit WAV file of the given length.
std::string SilentWav(double seconds) {
    // Cut to whole samples first, then doubled for two bytes a sample, so the size stays even:
    // 0.25 s gives 11025 samples and 22050 bytes.
    std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * 44100) * 2;
    std::string wav = "RIFF";
    // This size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36, and then come the samples.
    PutLe(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    // The fields from here to "data" must agree with one another: one channel of 16 bits makes 2
    // bytes a sample, and 44100 of those a second make 88200.
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);
    PutLe(wav, 1, 2);
    PutLe(wav, 44100, 4);
    PutLe(wav, 88200, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    wav += "data";
    PutLe(wav, dataBytes, 4);
    // Zero is the silent level of signed 16-bit samples.
    wav.append(dataBytes, '\0');
    return wav;
}

// Sounds of known lengths in a resources folder of their own, a manual clock stepped in
// frames of 0.1 s, and a fresh recorder.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the trailing X characters, so the pattern has to
        // be a writable string and holds the real folder afterwards.
        std::string pattern = (fs::temp_directory_path() / "skyvane-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Write("Sounds/mainClick.wav", SilentWav(0.25));
        Write("Sounds/back.wav", SilentWav(0.5));
        Write("Sounds/cash.wav", SilentWav(1.0));
        // Begins with the right tag but has no valid chunks, so loading fails on the contents and
        // not on a missing file.
        Write("Sounds/broken.wav", "RIFF but nothing after it");
        engine::Resources::SetRoot(m_root);
        // Hands out the address of a fixture member, which is why TearDown has to withdraw it
        // before that member is destroyed.
        engine::Clock::SetCurrent(&m_clock);
        Audio::SetVolume(1.0f);
        Audio::UseRecorder();
        m_clock.BeginFrame();
    }

    void TearDown() override {
        Audio::UseRecorder();
        Audio::SetVolume(1.0f);
        engine::Clock::SetCurrent(nullptr);
        engine::Resources::SetRoot({});
        fs::remove_all(m_root);
    }

    void Write(const std::string& relative, const std::string& contents) {
        fs::path file = m_root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }

    void Frame() {
        // The time source moves first, so that the frame begun next takes in the extra 0.1 s.
        m_clock.Manual()->Advance(0.1);
        m_clock.BeginFrame();
    }

    std::vector<std::string> PlayedNames() { return Audio::Recorder()->PlayedClips(); }

    fs::path m_root;
    engine::Clock m_clock{std::make_unique<engine::ManualClockSource>()};
};

TEST_F(AudioTest, AClipIsLoadedByItsResourcePathAndNamedAfterItsFile) {
    engine::AudioClipPtr clip = AudioClip::Load("Sounds/cash");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "cash");
    EXPECT_NEAR(clip->length(), 1.0, 1e-4);

    EXPECT_EQ(AudioClip::Load("Sounds/coinSpin"), nullptr);
    // Opened after the load of the missing file, so the warning it finds comes from the broken
    // one.
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "broken.wav"));
}

TEST_F(AudioTest, TheRecorderNotesEveryClipPlayedWithTheGlobalVolumeThenInForce) {
    AudioSource source;
    // Recorded beside the global volume and not multiplied into it: the second play is noted with
    // 0 for the global volume and 0.5 for the source.
    source.volume = 0.5f;
    auto click = AudioClip::Load("Sounds/mainClick");
    auto back = AudioClip::Load("Sounds/back");

    Audio::SetVolume(0.7f);
    source.PlayOneShot(click);
    // Muting does not skip a play; the clip is still noted, with volume 0.
    Audio::SetVolume(0.0f);
    source.PlayOneShot(back);
    Audio::SetVolume(0.7f);
    source.PlayOneShot(click);

    const auto& played = Audio::Recorder()->Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"mainClick", "back", "mainClick"}));
    EXPECT_FLOAT_EQ(played[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(played[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(played[2].volume, 0.7f);
    EXPECT_FLOAT_EQ(played[1].sourceVolume, 0.5f);
}

TEST_F(AudioTest, TheGlobalVolumeStaysBetweenZeroAndOne) {
    const std::pair<float, float> cases[] = {
        {0.7f, 0.7f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (auto [given, kept] : cases) {
        Audio::SetVolume(given);
        EXPECT_FLOAT_EQ(Audio::volume(), kept) << "given " << given;
    }
}

TEST_F(AudioTest, AOneShotSoundsForItsLengthOnTheClock) {
    AudioSource source;
    source.PlayOneShot(AudioClip::Load("Sounds/mainClick"));  // 0.25 s
    EXPECT_TRUE(source.isPlaying());
    // Two frames reach 0.2 s, short of the clip's 0.25 s; the third reaches 0.3 s and the clip is
    // over.
    Frame();
    Frame();
    EXPECT_TRUE(source.isPlaying());
    Frame();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Audio::Recorder()->Sounding().empty());
}

TEST_F(AudioTest, StoppingASourceCutsOffWhatItPlaysAndTwoOneShotsSoundTogether) {
    AudioSource source;
    source.PlayOneShot(AudioClip::Load("Sounds/back"));
    Frame();
    source.PlayOneShot(AudioClip::Load("Sounds/mainClick"));
    EXPECT_EQ(Audio::Recorder()->Sounding(), (std::vector<std::string>{"back", "mainClick"}));

    // Cuts off both sounds at once but leaves the source usable, as the next one-shot shows.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Audio::Recorder()->Sounding().empty());
    source.PlayOneShot(AudioClip::Load("Sounds/cash"));
    EXPECT_EQ(Audio::Recorder()->Sounding(), (std::vector<std::string>{"cash"}));
}

TEST_F(AudioTest, PlayRestartsTheSourcesOwnClipAndAOneShotLeavesThatClipAlone) {
    AudioSource source;
    source.clip = AudioClip::Load("Sounds/back");
    source.Play();
    source.PlayOneShot(AudioClip::Load("Sounds/cash"));
    EXPECT_EQ(source.clip->name(), "back");
    Frame();
    // The first "back" still has 0.4 s to run here. Play cuts it off and starts it anew, so it
    // sounds once and is listed after "cash", while the list of played clips keeps both starts.
    source.Play();
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"back", "cash", "back"}));
    EXPECT_EQ(Audio::Recorder()->Sounding(), (std::vector<std::string>{"cash", "back"}));
}

TEST_F(AudioTest, ASourceWithoutAClipPlaysNothing) {
    AudioSource source;
    source.Play();
    // Neither a source with no clip set nor a null one-shot may reach the recorder.
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Audio::Recorder()->Played().empty());
}

TEST_F(AudioTest, ADestroyedSourceFallsSilent) {
    {
        // No frame passes inside this scope, so the silence after it comes from the source's
        // destruction and not from the clip running out.
        AudioSource source;
        source.PlayOneShot(AudioClip::Load("Sounds/cash"));
        EXPECT_EQ(Audio::Recorder()->Sounding(), (std::vector<std::string>{"cash"}));
    }
    EXPECT_TRUE(Audio::Recorder()->Sounding().empty());
}

TEST_F(AudioTest, UsingARecorderAgainStartsAnEmptyOneThatKeepsTheVolume) {
    AudioSource source;
    Audio::SetVolume(0.7f);
    source.PlayOneShot(AudioClip::Load("Sounds/cash"));
    // Replacing the recorder drops the sounds in progress, so the source stops playing although
    // its clip has a second to run. The source itself goes on working with the new recorder.
    Audio::UseRecorder();
    EXPECT_TRUE(Audio::Recorder()->Played().empty());
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(AudioClip::Load("Sounds/back"));
    ASSERT_EQ(Audio::Recorder()->Played().size(), 1u);
    EXPECT_FLOAT_EQ(Audio::Recorder()->Played()[0].volume, 0.7f);
}

}  // namespace
