#pragma once
// A source plays clips: its own clip with Play, any clip once beside it with PlayOneShot. It is
// a plain object that a component can wrap; destroying it silences what it plays, so a source
// that goes with its object leaves no sound behind.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // The source's own clip, played by Play.
    AudioClipPtr clip;
    // From 0 to 1, under the global volume.
    float volume = 1.0f;

    // Starts the source's own clip from its beginning, ending its previous play.
    void Play();
    // Plays the clip once beside whatever the source plays, without changing `clip`.
    void PlayOneShot(const AudioClipPtr& oneShot);
    // Stops everything the source plays, its own clip and the one-shots.
    void Stop();
    // Whether anything the source started is still sounding.
    bool isPlaying() const;

private:
    float ClampedVolume() const;
    int m_clipVoice = 0;
    std::vector<int> m_oneShotVoices;
};

}  // namespace engine
