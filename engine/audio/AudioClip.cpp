/*
 * Loads sound files into clips and decodes them for the mixer on demand. Load finds the file,
 * reads its bytes and checks them without a sound device; the length of a WAV is worked out at
 * that point. MixerChunk decodes the kept bytes on its first call and holds on to the result, or
 * to the failure, for the clip's lifetime.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Bytes per second of a decoded audio format.
double BytesPerSecond(int frequency, Uint16 format, int channels) {
    // 44100 Hz, 2 channels and 16 bits give 44100 * 2 * 2 = 176400 bytes per second.
    return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

// The length of a WAV file from SDL's own reader, which needs no open device.
bool WavLength(const std::vector<std::uint8_t>& bytes, double& length) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream, also on failure. The samples are decoded just for their
    // size: 88200 bytes at 176400 per second make 0.5 s.
    if (SDL_LoadWAV_RW(stream, 1, &spec, &samples, &size) == nullptr) {
        return false;
    }
    SDL_FreeWAV(samples);
    double perSecond = BytesPerSecond(spec.freq, spec.format, spec.channels);
    length = perSecond > 0 ? size / perSecond : 0.0;
    return true;
}

bool IsOggVorbis(const std::vector<std::uint8_t>& bytes) {
    // Checks the four letters that open an Ogg container; what is inside is not decoded here.
    return bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' &&
           bytes[3] == 'S';
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
    std::filesystem::path file = Resources::Find(path, {".wav", ".ogg"});
    if (file.empty()) {
        return nullptr;
    }
    auto bytes = Resources::ReadFile(file);
    if (!bytes) {
        return nullptr;
    }
    double length = 0.0;
    bool isSound = file.extension() == ".wav" ? WavLength(*bytes, length) : IsOggVorbis(*bytes);
    if (!isSound) {
        Log::Warning("Sound does not decode: " + file.string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), std::move(*bytes), length);
}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes, double length)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_length(length) {}

AudioClip::~AudioClip() {
    if (m_chunk != nullptr) {
        Mix_FreeChunk(m_chunk);
    }
}

Mix_Chunk* AudioClip::MixerChunk() const {
    // A failed decode is remembered, so a bad clip warns once and isn't tried again at every play.
    if (m_chunk == nullptr && !m_decodeFailed) {
        SDL_RWops* stream = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
        m_chunk = Mix_LoadWAV_RW(stream, 1);
        if (m_chunk == nullptr) {
            m_decodeFailed = true;
            Log::Warning("Sound does not decode: " + m_name + ": " + Mix_GetError());
            return nullptr;
        }
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        // Only a clip without a length gets one here. The chunk is already converted to the
        // device's format, so its size is divided by the device's rate, not the file's.
        if (m_length <= 0 && Mix_QuerySpec(&frequency, &format, &channels) != 0) {
            double perSecond = BytesPerSecond(frequency, format, channels);
            m_length = perSecond > 0 ? m_chunk->alen / perSecond : 0.0;
        }
    }
    return m_chunk;
}

}  // namespace engine
