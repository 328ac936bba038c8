/*
 * Keeps the program's one sound output and its global volume in a single AudioState, reached
 * through State(). The recorder is there from the start; UseMixer and UseRecorder swap the output
 * and carry the volume over to the new one. Both outputs take their voice ids from
 * Audio::NextVoiceId, so an id never means two sounds, and each output answers for an id it
 * doesn't know as one that isn't playing.
 */
#include "engine/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

// Enough channels for the few effects that overlap; the oldest finish long before they run out.
constexpr int kMixerChannels = 16;

// NaN has its own case because std::clamp would hand it back unchanged.
float Clamp01(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// Scales 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64, and 1.7 is cut to 1 and gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

class MixerOutput : public AudioOutput {
public:
    // Null when the device does not open.
    static std::unique_ptr<MixerOutput> Open() {
        // Remembers whether the audio subsystem was started here, so that only this class's own
        // start is undone, on failure below or in the destructor.
        bool startedAudio = false;
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                Log::Warning(std::string("Sound device unavailable: ") + SDL_GetError());
                return nullptr;
            }
            startedAudio = true;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Warning(std::string("Sound device unavailable: ") + Mix_GetError());
            if (startedAudio) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
            return nullptr;
        }
        Mix_AllocateChannels(kMixerChannels);
        return std::unique_ptr<MixerOutput>(new MixerOutput(startedAudio));
    }

    ~MixerOutput() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        if (m_startedAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    int Start(const AudioClip& clip, float sourceVolume) override {
        Mix_Chunk* chunk = clip.MixerChunk();
        if (chunk == nullptr) {
            return 0;
        }
        // With -1 the mixer picks a free channel; when all are busy the call fails and the sound
        // is dropped.
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            return 0;
        }
        // The volume can only be set now that the channel is known, and it is set for each sound
        // because a channel keeps the volume of the one before.
        Mix_Volume(channel, MixerVolume(sourceVolume));
        // A channel carries one voice: whatever played on it before is over.
        std::erase_if(m_voices, [channel](const auto& v) { return v.second.channel == channel; });
        int id = Audio::NextVoiceId();
        m_voices[id] = {channel, chunk};
        return id;
    }

    void Stop(int voice) override {
        // A voice that is over may have lost its channel to another sound, so the channel is
        // halted only while it still plays this voice.
        if (IsPlaying(voice)) {
            Mix_HaltChannel(m_voices[voice].channel);
        }
        m_voices.erase(voice);
    }

    bool IsPlaying(int voice) override {
        auto it = m_voices.find(voice);
        if (it == m_voices.end()) {
            return false;
        }
        const Voice& v = it->second;
        // A busy channel isn't enough: it must also still hold the chunk this voice started.
        return Mix_Playing(v.channel) != 0 && Mix_GetChunk(v.channel) == v.chunk;
    }

    void SetVolume(float volume) override { Mix_MasterVolume(MixerVolume(volume)); }

private:
    explicit MixerOutput(bool startedAudio) : m_startedAudio(startedAudio) {}

    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<int, Voice> m_voices;
    bool m_startedAudio;
};

struct AudioState {
    // Must stay declared ahead of recorder, whose initializer reads it.
    std::unique_ptr<AudioOutput> output = std::make_unique<AudioRecorder>();
    AudioRecorder* recorder = static_cast<AudioRecorder*>(output.get());
    float volume = 1.0f;
    int lastVoiceId = 0;
};

AudioState& State() {
    static AudioState state;
    return state;
}

double Now() {
    return Clock::Current().unscaledTime();
}

}  // namespace

int AudioRecorder::Start(const AudioClip& clip, float sourceVolume) {
    double now = Now();
    // Finished voices are dropped here, so m_voices stays short while m_played keeps the whole
    // history.
    std::erase_if(m_voices, [now](const Voice& v) { return v.stopped || now >= v.end; });
    m_played.push_back({clip.name(), m_volume, sourceVolume});
    int id = Audio::NextVoiceId();
    // A clip of 1.5 s started at 10.0 ends at 11.5, and at exactly 11.5 it no longer counts as
    // playing.
    m_voices.push_back({id, clip.name(), now + clip.length(), false});
    return id;
}

void AudioRecorder::Stop(int voice) {
    for (Voice& v : m_voices) {
        if (v.id == voice) {
            v.stopped = true;
        }
    }
}

bool AudioRecorder::IsPlaying(int voice) {
    double now = Now();
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [&](const Voice& v) { return v.id == voice && !v.stopped && now < v.end; });
}

std::vector<std::string> AudioRecorder::PlayedClips() const {
    std::vector<std::string> names;
    names.reserve(m_played.size());
    for (const RecordedPlay& play : m_played) {
        names.push_back(play.clip);
    }
    return names;
}

std::vector<std::string> AudioRecorder::Sounding() {
    std::vector<std::string> names;
    for (const Voice& v : m_voices) {
        if (IsPlaying(v.id)) {
            names.push_back(v.clip);
        }
    }
    return names;
}

void AudioRecorder::Clear() {
    m_played.clear();
    m_voices.clear();
}

bool Audio::UseMixer() {
    AudioState& state = State();
    // No recorder means the mixer is the output already, so a second call leaves the device alone.
    if (state.recorder == nullptr) {
        return true;
    }
    std::unique_ptr<MixerOutput> mixer = MixerOutput::Open();
    if (!mixer) {
        return false;
    }
    // The new output gets the volume before it takes over. The swap destroys the recorder with its
    // history, so the raw pointer to it is cleared right after.
    mixer->SetVolume(state.volume);
    state.output = std::move(mixer);
    state.recorder = nullptr;
    return true;
}

void Audio::UseRecorder() {
    AudioState& state = State();
    auto recorder = std::make_unique<AudioRecorder>();
    recorder->SetVolume(state.volume);
    state.recorder = recorder.get();
    // Replacing the output destroys the old one; if that was the mixer, its sounds stop and the
    // device closes.
    state.output = std::move(recorder);
}

AudioRecorder* Audio::Recorder() {
    return State().recorder;
}

AudioOutput& Audio::Output() {
    return *State().output;
}

float Audio::volume() {
    return State().volume;
}

void Audio::SetVolume(float volume) {
    AudioState& state = State();
    state.volume = Clamp01(volume);
    state.output->SetVolume(state.volume);
}

int Audio::NextVoiceId() {
    return ++State().lastVoiceId;
}

}  // namespace engine
