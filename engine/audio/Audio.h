#pragma once
// Sound output. Clips play on sources (AudioSource.h) under one global volume from 0 to 1, the
// listener's, which the settings set (0 mutes every effect). Where the sound goes is the
// output, one for the whole program:
// - the mixer: SDL_mixer on the sound device; the program picks it when it has a window;
// - the recorder: silent; the default, used headless and in tests. It notes every clip played,
//   by name, with the global volume in force then, and keeps time on the engine clock, so a
//   sound counts as playing until its length has passed in game frames or it is stopped.
//
// Each sound started is a voice with an id unique in the program; an output knows only its own
// voices, so a source that started a voice before the output changed just reads it as ended.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip once at the source's volume; 0 when nothing started.
    virtual int Start(const AudioClip& clip, float sourceVolume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void SetVolume(float volume) = 0;
};

// One clip the recorder heard.
struct RecordedPlay {
    std::string clip;
    float volume;        // the global volume when it started
    float sourceVolume;  // the volume of the source that played it
};

class AudioRecorder : public AudioOutput {
public:
    int Start(const AudioClip& clip, float sourceVolume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    void SetVolume(float volume) override { m_volume = volume; }

    // Every clip started, in order.
    const std::vector<RecordedPlay>& Played() const { return m_played; }
    // The names of every clip started, in order.
    std::vector<std::string> PlayedClips() const;
    // The names of the clips sounding now, in the order they started.
    std::vector<std::string> Sounding();
    void Clear();

private:
    struct Voice {
        int id;
        std::string clip;
        double end;  // unscaled time at which the sound is over
        bool stopped;
    };
    std::vector<RecordedPlay> m_played;
    std::vector<Voice> m_voices;
    float m_volume = 1.0f;
};

class Audio {
public:
    // Opens the sound device and plays through SDL_mixer from now on. False when the device
    // does not open; the output then stays as it was.
    static bool UseMixer();
    // A fresh, empty recorder becomes the output.
    static void UseRecorder();
    // The recorder while it is the output, else null.
    static AudioRecorder* Recorder();
    static AudioOutput& Output();

    // The global volume, from 0 to 1; values outside are clamped.
    static float volume();
    static void SetVolume(float volume);

    // A new voice id, unique in the program.
    static int NextVoiceId();
};

}  // namespace engine
