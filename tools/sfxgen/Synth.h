#pragma once
// The building blocks of the game's sound effects: seeded noise, a band filter, tones with
// envelopes, and the finishing steps (fades, peak normalisation, 16-bit WAV). Everything works
// on float buffers at one sample rate and is deterministic: the same seed gives the same file.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sfxgen {

constexpr int kSampleRate = 44100;
// Every effect peaks at -6 dBFS.
constexpr double kPeakDbfs = -6.0;

using Buffer = std::vector<float>;

Buffer Silence(double seconds);
int Samples(double seconds);

// White noise in [-1, 1] from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    float Next();

private:
    std::uint32_t m_state;
};

// A band-pass biquad with 0 dB gain at its centre; its centre may move from sample to sample.
class BandPass {
public:
    void Set(double centreHz, double q);
    float Process(float x);

private:
    double m_b0 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Adds `burstSeconds` of noise at `at`, filtered around `centreHz`, into the buffer; the filter
// keeps ringing after the burst, which gives a click its body.
void AddFilteredBurst(Buffer& out, double at, double burstSeconds, double centreHz, double q,
                      float gain, std::uint32_t seed);

// Adds noise through a band filter whose centre glides exponentially from `fromHz` to `toHz`,
// shaped by a rise over the first `riseShare` of the duration and a fall over the rest.
void AddNoiseSweep(Buffer& out, double at, double seconds, double fromHz, double toHz, double q,
                   double riseShare, float gain, std::uint32_t seed);

struct Partial {
    double ratio;  // frequency as a multiple of the tone's
    float gain;
    double decay;  // seconds for the partial to fall to 1/e
};

// Adds a struck tone: partials of `hz` with a short attack and exponential decays, cut off
// smoothly at `seconds`.
void AddTone(Buffer& out, double at, double seconds, double hz,
             const std::vector<Partial>& partials, float gain, double attack = 0.004);

// Adds a sine whose pitch glides exponentially from `fromHz` to `toHz`, with a rise-fall
// envelope.
void AddGlide(Buffer& out, double at, double seconds, double fromHz, double toHz, double riseShare,
              float gain, const std::vector<Partial>& partials = {{1.0, 1.0f, 1e9}});

// Short fades at both ends so that no effect starts or stops with a click of its own.
void FadeEnds(Buffer& buffer, double seconds = 0.003);
// Scales the buffer so that its largest sample sits at kPeakDbfs.
void Normalize(Buffer& buffer);
// 44.1 kHz mono 16-bit PCM.
bool WriteWav(const std::filesystem::path& path, const Buffer& buffer);

}  // namespace sfxgen
