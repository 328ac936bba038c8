// sfxgen: synthesizes the game's sound effects into a folder, one WAV per clip.
//
//     sfxgen OUTPUT_FOLDER
//
// The clips are named after the audio controller's clip fields (mainClick.wav, coinSpin.wav,
// ...). Each effect is a small recipe of noise bursts, filtered sweeps and struck tones; the
// recipes keep to one soft, short family of sounds so that the whole game sounds alike.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "Synth.h"

namespace {

using namespace sfxgen;

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

constexpr int C5 = 72, E5 = 76, G5 = 79, C6 = 84, E6 = 88, G6 = 91, C7 = 96;

// A soft chime: a sine with a quiet octave and a faint twelfth, all decaying.
const std::vector<Partial> kChime = {{1.0, 1.0f, 0.16}, {2.0, 0.25f, 0.08}, {3.0, 0.08f, 0.05}};
// A rounder, duller voice for the "no" sounds.
const std::vector<Partial> kMellow = {{1.0, 1.0f, 0.2}, {3.0, 0.12f, 0.06}, {5.0, 0.04f, 0.04}};
// A small bell: the inharmonic partials of a struck bar.
const std::vector<Partial> kBell = {
    {1.0, 1.0f, 0.35}, {2.76, 0.45f, 0.18}, {5.40, 0.22f, 0.09}, {8.93, 0.1f, 0.05}};

// A click is a 2 ms noise burst through a band filter; the centre and width give each click
// its colour.
Buffer Click(double seconds, double centreHz, double q, std::uint32_t seed) {
    Buffer b = Silence(seconds);
    AddFilteredBurst(b, 0.0, 0.002, centreHz, q, 1.0f, seed);
    return b;
}

Buffer MainClick() {
    return Click(0.045, 2600.0, 4.0, 11);
}
Buffer NeutralClick() {
    return Click(0.04, 1800.0, 3.0, 12);
}
Buffer TabClick() {
    return Click(0.035, 3400.0, 5.0, 13);
}
// Lower and a little longer than the main click, so that "no" and "back" read as stepping back.
Buffer Back() {
    return Click(0.06, 1100.0, 3.0, 14);
}
// The tick of a scrolled list: very short and high.
Buffer Scroller() {
    return Click(0.03, 4600.0, 6.0, 15);
}

// A click with a small ping after it, for buttons that open news.
Buffer ClickNotification() {
    Buffer b = Silence(0.3);
    AddFilteredBurst(b, 0.0, 0.002, 2800.0, 4.0, 1.0f, 16);
    AddTone(b, 0.02, 0.28, Note(E6), kChime, 0.5f);
    return b;
}

// Two chips set down one after the other.
Buffer Wager() {
    Buffer b = Silence(0.14);
    AddFilteredBurst(b, 0.0, 0.002, 2300.0, 3.5, 1.0f, 17);
    AddFilteredBurst(b, 0.045, 0.002, 1800.0, 3.5, 0.8f, 18);
    return b;
}

// Slides are filtered noise sweeping up or down, the sound of air moved by a window.
Buffer WindowSlideSides() {
    Buffer b = Silence(0.32);
    AddNoiseSweep(b, 0.0, 0.32, 500.0, 2400.0, 1.6, 0.35, 1.0f, 21);
    return b;
}

Buffer WindowSlideTopBottom() {
    Buffer b = Silence(0.32);
    AddNoiseSweep(b, 0.0, 0.32, 2400.0, 500.0, 1.6, 0.35, 1.0f, 22);
    return b;
}

Buffer WindowSlideSidesV2() {
    Buffer b = Silence(0.26);
    AddNoiseSweep(b, 0.0, 0.26, 900.0, 3200.0, 2.5, 0.5, 1.0f, 23);
    return b;
}

// A quick, bright swish for picking an item.
Buffer ChooseItemSlide() {
    Buffer b = Silence(0.18);
    AddNoiseSweep(b, 0.0, 0.18, 1500.0, 3800.0, 3.0, 0.3, 1.0f, 24);
    return b;
}

// Right and wrong answers are two-note chimes: up a major third, down a minor second.
Buffer TwoNotes(int first, int second, const std::vector<Partial>& voice) {
    Buffer b = Silence(0.44);
    AddTone(b, 0.0, 0.2, Note(first), voice, 1.0f);
    AddTone(b, 0.16, 0.28, Note(second), voice, 1.0f);
    return b;
}

Buffer Win() {
    return TwoNotes(C5, E5, kChime);
}
Buffer WrongAnswer() {
    return TwoNotes(E5, E5 - 1, kMellow);
}
Buffer WrongAnswerV2() {
    return TwoNotes(69, 68, kMellow);
}

// A check mark: the right-answer step, small and fast.
Buffer CelerityCheck() {
    Buffer b = Silence(0.22);
    AddTone(b, 0.0, 0.1, Note(G5), kChime, 0.9f);
    AddTone(b, 0.06, 0.16, Note(G5 + 4), kChime, 1.0f);
    return b;
}

// Failures sink: a soft tone gliding down.
Buffer FailureV1() {
    Buffer b = Silence(0.45);
    AddGlide(b, 0.0, 0.45, 440.0, 294.0, 0.1, 1.0f, {{1.0, 1.0f, 0.4}, {2.0, 0.2f, 0.2}});
    return b;
}

Buffer FailureV2() {
    Buffer b = Silence(0.4);
    AddTone(b, 0.0, 0.18, Note(57), kMellow, 1.0f);
    AddGlide(b, 0.14, 0.26, Note(54), Note(52), 0.15, 0.9f, {{1.0, 1.0f, 0.3}, {3.0, 0.1f, 0.1}});
    return b;
}

// Something rises into view and settles with a ping.
Buffer AppearAndPredict() {
    Buffer b = Silence(0.45);
    AddNoiseSweep(b, 0.0, 0.3, 400.0, 2200.0, 2.0, 0.8, 0.8f, 31);
    AddTone(b, 0.22, 0.23, Note(E6), kChime, 0.6f);
    return b;
}

// A purchase sparkles: three quick notes up a major chord.
Buffer PurchaseAndAppear() {
    Buffer b = Silence(0.42);
    AddTone(b, 0.0, 0.14, Note(G5), kChime, 0.8f);
    AddTone(b, 0.07, 0.14, Note(C6), kChime, 0.9f);
    AddTone(b, 0.14, 0.28, Note(E6), kChime, 1.0f);
    return b;
}

// The coin spin is a fast arpeggio, up twice, ringing out at the top.
Buffer CoinSpin() {
    const int notes[] = {C6, E6, G6, C7, C6, E6, G6, C7};
    Buffer b = Silence(0.8);
    for (int i = 0; i < 8; ++i) {
        double at = i * 0.055;
        double length = i == 7 ? 0.8 - at : 0.12;
        AddTone(b, at, length, Note(notes[i]), kBell, i == 7 ? 1.0f : 0.7f, 0.002);
    }
    return b;
}

// The cash register: a drawer's rattle of noise under a bell.
Buffer Cash() {
    Buffer b = Silence(1.0);
    AddNoiseSweep(b, 0.0, 0.18, 1600.0, 900.0, 1.2, 0.05, 0.9f, 41);
    AddFilteredBurst(b, 0.0, 0.004, 3000.0, 2.0, 0.8f, 42);
    AddTone(b, 0.03, 0.97, Note(C7), kBell, 0.8f, 0.002);
    return b;
}

// Zooming in rises, zooming out falls: a soft sine glide.
Buffer ShopZooomIn() {
    Buffer b = Silence(0.22);
    AddGlide(b, 0.0, 0.22, 380.0, 900.0, 0.4, 1.0f);
    return b;
}

Buffer ShopZooomOut() {
    Buffer b = Silence(0.22);
    AddGlide(b, 0.0, 0.22, 900.0, 380.0, 0.4, 1.0f);
    return b;
}

// A toy sheep's "baa": a buzzy voice with a bleating tremble, filtered around a vowel formant.
Buffer Sheep() {
    const double seconds = 0.46;
    Buffer voice = Silence(seconds);
    double phase = 0.0;
    const double twoPi = 2.0 * std::numbers::pi;
    for (size_t i = 0; i < voice.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double hz = 310.0 * (1.0 + 0.03 * std::sin(twoPi * 7.0 * t)) * (1.0 - 0.12 * t);
        phase += twoPi * hz / kSampleRate;
        double value = 0.0;
        for (int h = 1; h <= 12; ++h) {
            value += std::sin(phase * h) / h;
        }
        double tremble = 0.75 + 0.25 * std::sin(twoPi * 14.0 * t);
        double envelope = std::min(1.0, t / 0.04) * std::min(1.0, (seconds - t) / 0.12);
        voice[i] = static_cast<float>(value * tremble * envelope);
    }
    Buffer b = Silence(seconds);
    BandPass low, high;
    low.Set(800.0, 2.0);
    high.Set(1900.0, 3.0);
    for (size_t i = 0; i < b.size(); ++i) {
        b[i] = low.Process(voice[i]) + 0.5f * high.Process(voice[i]);
    }
    return b;
}

// A balloon pops: a sharp burst with a low thump under it.
Buffer BaloonDestroy() {
    Buffer b = Silence(0.14);
    AddFilteredBurst(b, 0.0, 0.005, 1200.0, 0.9, 1.0f, 51);
    AddFilteredBurst(b, 0.0, 0.008, 180.0, 1.5, 1.2f, 52);
    return b;
}

struct Effect {
    const char* name;
    Buffer (*make)();
};

const Effect kEffects[] = {
    {"appearAndPredict", AppearAndPredict},
    {"back", Back},
    {"chooseItemSlide", ChooseItemSlide},
    {"coinSpin", CoinSpin},
    {"mainClick", MainClick},
    {"neutralClick", NeutralClick},
    {"purchaseAndAppear", PurchaseAndAppear},
    {"scroller", Scroller},
    {"tabClick", TabClick},
    {"wager", Wager},
    {"windowSlideSides", WindowSlideSides},
    {"windowSlideTopBottom", WindowSlideTopBottom},
    {"wrongAnswer", WrongAnswer},
    {"cash", Cash},
    {"clickNotification", ClickNotification},
    {"failureV1", FailureV1},
    {"failureV2", FailureV2},
    {"win", Win},
    {"windowSlideSidesV2", WindowSlideSidesV2},
    {"wrongAnswerV2", WrongAnswerV2},
    {"celerityCheck", CelerityCheck},
    {"shopZooomIn", ShopZooomIn},
    {"shopZooomOut", ShopZooomOut},
    {"sheep", Sheep},
    {"baloonDestroy", BaloonDestroy},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    for (const Effect& effect : kEffects) {
        Buffer buffer = effect.make();
        FadeEnds(buffer);
        Normalize(buffer);
        std::filesystem::path path = folder / (std::string(effect.name) + ".wav");
        if (!WriteWav(path, buffer)) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
