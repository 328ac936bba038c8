// Checks the sound effects that the build synthesizes into the resources beside the program.
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

// Reads the built WAV files back with a small parser and checks their format, peak level, length
// and pitch, then runs the synthesizer again and compares its output byte for byte with the built
// files. The names come from the SKYVANE_SOUNDS list; LoadBuilt turns a name into samples through
// ReadAll and ParseWav, and the measuring helpers work on those samples. The tests share no state,
// so they can run in any order. The environment declared here is handed on to the synthesizer's
// process.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Splits the list at commas only, so a space beside a comma would stay in the name. An empty list
// gives no names.
std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    std::stringstream list(SKYVANE_SOUNDS);
    for (std::string name; std::getline(list, name, ',');) {
        names.push_back(name);
    }
    return names;
}

// A file that cannot be opened gives an empty vector rather than an error; ParseWav then refuses
// it as too short.
std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Little-endian, at most four bytes: it starts at the highest byte and shifts down to the lowest,
// so 44 AC 00 00 (hex) gives 44100. Reading past the end throws, because of at().
std::uint32_t Le(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | b.at(at + i);
    }
    return value;
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<double> samples;  // -1 to 1
};

// Reads the chunks of a RIFF WAVE file as a player would, without trusting their order.
bool ParseWav(const std::vector<std::uint8_t>& b, Wav& wav) {
    // The length comes first, as the two tags are read through plain iterators. The size field
    // leaves out its own first 8 bytes, so a 1000-byte file must say 992.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || Le(b, 4, 4) != b.size() - 8) {
        return false;
    }
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        size_t size = Le(b, at + 4, 4);
        // A chunk that claims more bytes than are left fails the whole file, which keeps the
        // sample loop below inside the buffer.
        if (at + 8 + size > b.size()) {
            return false;
        }
        if (id == "fmt ") {
            wav.format = static_cast<int>(Le(b, at + 8, 2));
            wav.channels = static_cast<int>(Le(b, at + 10, 2));
            wav.rate = static_cast<int>(Le(b, at + 12, 4));
            wav.bits = static_cast<int>(Le(b, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            for (size_t i = 0; i + 1 < size; i += 2) {
                // The cast brings back the sign: C000 (hex) is read as 49152, becomes -16384 and
                // ends as -0.5.
                auto value = static_cast<std::int16_t>(Le(b, at + 8 + i, 2));
                wav.samples.push_back(value / 32768.0);
            }
            haveData = true;
        }
        // Chunks are padded to an even length and the size does not count the padding: a size of 5
        // moves on by 14 bytes.
        at += 8 + size + (size & 1);
    }
    return haveFormat && haveData;
}

// A failed parse is reported but does not stop the caller, which goes on with whatever was read.
Wav LoadBuilt(const std::string& name) {
    Wav wav;
    fs::path file = engine::Resources::DefaultRoot() / "Sounds" / (name + ".wav");
    EXPECT_TRUE(ParseWav(ReadAll(file), wav)) << file;
    return wav;
}

// A peak of 0.5 gives about -6.02. Silence gives minus infinity, which fails the range check.
double PeakDbfs(const Wav& wav) {
    double peak = 0;
    for (double s : wav.samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return 20.0 * std::log10(peak);
}

// The energy of one frequency over a stretch of the sound (Goertzel's filter).
double EnergyAt(const Wav& wav, double hz, double from, double to) {
    double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / wav.rate);
    double s1 = 0, s2 = 0;
    // A stretch that runs past the end is cut there, and one that lies wholly beyond it has no
    // energy. The sum grows with the length, so only equal stretches can be compared.
    size_t end = std::min(wav.samples.size(), static_cast<size_t>(to * wav.rate));
    for (size_t i = static_cast<size_t>(from * wav.rate); i < end; ++i) {
        double s0 = wav.samples[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

TEST(SoundFiles, EveryEffectIsA44kMono16BitWavPeakingAtMinusSixDbfs) {
    std::vector<std::string> names = SoundNames();
    // Without this count an empty list would pass, as the loop would have nothing to check.
    ASSERT_EQ(names.size(), 25u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Wav wav = LoadBuilt(name);
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.bits, 16);
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_NEAR(PeakDbfs(wav), -6.0, 0.5);
        // Effects start and end at rest, so they never click on their own.
        EXPECT_LT(std::fabs(wav.samples.front()), 0.01);
        EXPECT_LT(std::fabs(wav.samples.back()), 0.01);
    }
}

TEST(SoundFiles, EffectsStayUnderHalfASecondExceptTheCashRegisterAndTheCoinSpin) {
    for (const std::string& name : SoundNames()) {
        SCOPED_TRACE(name);
        Wav wav = LoadBuilt(name);
        double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
        if (name == "cash" || name == "coinSpin") {
            EXPECT_GT(seconds, 0.5);
            EXPECT_LT(seconds, 1.5);
        } else {
            EXPECT_LT(seconds, 0.5);
        }
    }
    // A click is a 2 ms burst and the ring of its filter, nothing more.
    for (const char* click : {"mainClick", "neutralClick", "tabClick", "back", "scroller"}) {
        Wav wav = LoadBuilt(click);
        EXPECT_LT(static_cast<double>(wav.samples.size()) / wav.rate, 0.1) << click;
    }
}

TEST(SoundFiles, TheWinGoesUpAMajorThirdAndTheWrongAnswersDownAMinorSecond) {
    struct Case {
        const char* name;
        double firstHz, secondHz;
    };
    const Case cases[] = {
        {"win", 523.25, 659.26},           // C5 to E5
        {"wrongAnswer", 659.26, 622.25},   // E5 to D#5
        {"wrongAnswerV2", 440.0, 415.30},  // A4 to G#4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wav wav = LoadBuilt(c.name);
        // Four times the energy is twice the amplitude. The time from 0.15 to 0.22 s, around the
        // change of note, is left out of both comparisons.
        EXPECT_GT(EnergyAt(wav, c.firstHz, 0.0, 0.15), 4 * EnergyAt(wav, c.secondHz, 0.0, 0.15));
        EXPECT_GT(EnergyAt(wav, c.secondHz, 0.22, 0.4), 4 * EnergyAt(wav, c.firstHz, 0.22, 0.4));
    }
}

TEST(SoundFiles, TheSynthesizerWritesTheSameFilesEveryTime) {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "skyvane-sfxgen-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path folder = pattern;

    std::string program = SKYVANE_SFXGEN;
    std::string output = folder.string();
    char* argv[] = {program.data(), output.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so 0 means that the process was started.
    // Waiting for its exit comes before the comparison, or half-written files could be read.
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    for (const std::string& name : SoundNames()) {
        fs::path built = engine::Resources::DefaultRoot() / "Sounds" / (name + ".wav");
        EXPECT_EQ(ReadAll(folder / (name + ".wav")), ReadAll(built)) << name;
    }
    fs::remove_all(folder);
}

}  // namespace
