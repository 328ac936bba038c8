/*
 * Mixes noise, tones and glides into a float buffer and writes the result as a WAV file. Silence
 * sets the length; the Add functions then sum their sound into that buffer from a start time on,
 * so layers may overlap and anything past the ends is dropped. Noise and filter state live inside
 * each call, so layers do not influence one another. Sums may exceed 1, so Normalize belongs after
 * the last layer and before WriteWav, which clips.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace sfxgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Adds `value` at sample `index` when the index lies inside the buffer.
void AddAt(Buffer& out, long index, double value) {
    // The index is signed so that a start before the buffer is skipped instead of wrapping round
    // to a huge position.
    if (index >= 0 && index < static_cast<long>(out.size())) {
        out[static_cast<size_t>(index)] += static_cast<float>(value);
    }
}

// A rise over the first `riseShare` of the span, then a fall to zero; both halves are
// raised cosines, which sound softer than straight ramps.
double RiseFall(double t, double riseShare) {
    if (t < 0.0 || t > 1.0) {
        return 0.0;
    }
    // The two halves meet at 1 when t equals riseShare. With a share of 0.35, t = 0.175 is halfway
    // up and gives 0.5. A share of 0 skips this branch and its division.
    if (t < riseShare) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / riseShare);
    }
    double fall = (t - riseShare) / (1.0 - riseShare);
    return 0.5 + 0.5 * std::cos(std::numbers::pi * fall);
}

// Shifting puts the low byte first whatever the byte order of the machine: 44100 is 0xAC44 and is
// written as 44 AC 00 00.
void WriteLe(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

// Rounds to the nearest sample: 0.002 s is 88.2 and becomes 88.
int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

Buffer Silence(double seconds) {
    return Buffer(static_cast<size_t>(Samples(seconds)), 0.0f);
}

float Noise::Next() {
    // xorshift32: tiny, fast and the same on every platform.
    m_state ^= m_state << 13;
    // The state must be unsigned, so that this shift brings in zeros. A state other than zero does
    // not become zero, which would otherwise repeat forever.
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The divisor is half of the largest 32-bit value, so the quotient lies between 0 and 2 and
    // the result between -1 and 1.
    return static_cast<float>(m_state / 2147483647.5 - 1.0);
}

// Replaces the coefficients and leaves the stored samples alone, so the centre can move in the
// middle of a sound without restarting the filter. A larger q gives a narrower band. The
// coefficient of the previous input is zero in this filter, so it has no field.
void BandPass::Set(double centreHz, double q) {
    double w0 = kTwoPi * centreHz / kSampleRate;
    double alpha = std::sin(w0) / (2.0 * q);
    double a0 = 1.0 + alpha;
    m_b0 = alpha / a0;
    m_b2 = -alpha / a0;
    m_a1 = -2.0 * std::cos(w0) / a0;
    m_a2 = (1.0 - alpha) / a0;
}

float BandPass::Process(float x) {
    double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    // The older slots are filled first; the other way round, both would hold the newest sample.
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return static_cast<float>(y);
}

void AddFilteredBurst(Buffer& out, double at, double burstSeconds, double centreHz, double q,
                      float gain, std::uint32_t seed) {
    Noise noise(seed);
    BandPass filter;
    filter.Set(centreHz, q);
    long start = Samples(at);
    // At least one sample, since the window divides by this length.
    long burst = std::max(1, Samples(burstSeconds));
    // Runs to the end of the buffer, feeding zeros after the burst so that the filter can ring
    // out.
    for (long i = 0; start + i < static_cast<long>(out.size()); ++i) {
        float x = 0.0f;
        if (i < burst) {
            // A Hann window keeps the burst itself free of edges.
            double w = 0.5 - 0.5 * std::cos(kTwoPi * (i + 0.5) / burst);
            x = static_cast<float>(noise.Next() * w);
        }
        AddAt(out, start + i, gain * filter.Process(x));
    }
}

void AddNoiseSweep(Buffer& out, double at, double seconds, double fromHz, double toHz, double q,
                   double riseShare, float gain, std::uint32_t seed) {
    Noise noise(seed);
    BandPass filter;
    long start = Samples(at);
    long length = Samples(seconds);
    for (long i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / length;
        // Equal steps of t multiply the frequency by equal factors: from 500 to 2400 Hz, the
        // middle is about 1095 Hz and not 1450.
        filter.Set(fromHz * std::pow(toHz / fromHz, t), q);
        AddAt(out, start + i, gain * RiseFall(t, riseShare) * filter.Process(noise.Next()));
    }
}

void AddTone(Buffer& out, double at, double seconds, double hz,
             const std::vector<Partial>& partials, float gain, double attack) {
    long start = Samples(at);
    long length = Samples(seconds);
    // The last 20 ms, 882 samples, fade out in a straight line; a shorter tone fades over its
    // whole length.
    long release = std::min<long>(length, Samples(0.02));
    for (long i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double value = 0.0;
        for (const Partial& p : partials) {
            value += p.gain * std::exp(-t / p.decay) * std::sin(kTwoPi * hz * p.ratio * t);
        }
        double envelope = std::min(1.0, t / attack);
        long left = length - i;
        if (left < release) {
            envelope *= static_cast<double>(left) / release;
        }
        AddAt(out, start + i, gain * envelope * value);
    }
}

void AddGlide(Buffer& out, double at, double seconds, double fromHz, double toHz, double riseShare,
              float gain, const std::vector<Partial>& partials) {
    long start = Samples(at);
    long length = Samples(seconds);
    double phase = 0.0;
    for (long i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / length;
        double hz = fromHz * std::pow(toHz / fromHz, t);
        // The phase is summed step by step because the pitch changes; multiplying the current
        // frequency by the time would bend the glide away from its target.
        phase += kTwoPi * hz / kSampleRate;
        double elapsed = static_cast<double>(i) / kSampleRate;
        double value = 0.0;
        for (const Partial& p : partials) {
            value += p.gain * std::exp(-elapsed / p.decay) * std::sin(phase * p.ratio);
        }
        AddAt(out, start + i, gain * RiseFall(t, riseShare) * value);
    }
}

void FadeEnds(Buffer& buffer, double seconds) {
    // Limited to half the buffer so that the two fades do not overlap. The default 3 ms is 132
    // samples, and the first and last sample become 0.
    size_t fade = std::min(buffer.size() / 2, static_cast<size_t>(Samples(seconds)));
    for (size_t i = 0; i < fade; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(fade);
        buffer[i] *= w;
        buffer[buffer.size() - 1 - i] *= w;
    }
}

void Normalize(Buffer& buffer) {
    float peak = 0.0f;
    for (float s : buffer) {
        peak = std::max(peak, std::fabs(s));
    }
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (peak <= 0.0f) {
        return;
    }
    // -6 dB is a factor of about 0.501, so a peak of 2 is scaled by about 0.25.
    float scale = static_cast<float>(std::pow(10.0, kPeakDbfs / 20.0) / peak);
    for (float& s : buffer) {
        s *= scale;
    }
}

bool WriteWav(const std::filesystem::path& path, const Buffer& buffer) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buffer.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: a 44-byte header without them is 36, plus
    // the samples.
    WriteLe(file, 36 + dataBytes, 4);
    file.write("WAVE", 4);
    file.write("fmt ", 4);
    WriteLe(file, 16, 4);               // fmt chunk size
    WriteLe(file, 1, 2);                // PCM
    WriteLe(file, 1, 2);                // mono
    WriteLe(file, kSampleRate, 4);      // sample rate
    WriteLe(file, kSampleRate * 2, 4);  // bytes per second
    WriteLe(file, 2, 2);                // block align
    WriteLe(file, 16, 2);               // bits per sample
    file.write("data", 4);
    WriteLe(file, dataBytes, 4);
    for (float s : buffer) {
        // Clipping comes before scaling so that the value fits 16 bits: 1 gives 32767 and -1 gives
        // -32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        WriteLe(file, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    return static_cast<bool>(file);
}

}  // namespace sfxgen
