/*
 * Plays clips on whatever output is current and remembers the ids of the voices it started. The
 * output is fetched anew in each call, because it can be swapped between calls; ids from an
 * earlier output then simply read as ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

float AudioSource::ClampedVolume() const {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    AudioOutput& output = Audio::Output();
    // The old play is stopped even when clip is null now, so Play without a clip leaves the
    // source's own voice silent. One-shots go on.
    if (m_clipVoice != 0) {
        output.Stop(m_clipVoice);
        m_clipVoice = 0;
    }
    if (clip) {
        m_clipVoice = output.Start(*clip, ClampedVolume());
    }
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot) {
    if (!oneShot) {
        return;
    }
    AudioOutput& output = Audio::Output();
    // Forget the one-shots that are over, so the list stays as short as what sounds.
    std::erase_if(m_oneShotVoices, [&output](int voice) { return !output.IsPlaying(voice); });
    // An id of 0 means nothing started, so there is nothing to remember.
    if (int voice = output.Start(*oneShot, ClampedVolume())) {
        m_oneShotVoices.push_back(voice);
    }
}

void AudioSource::Stop() {
    AudioOutput& output = Audio::Output();
    if (m_clipVoice != 0) {
        output.Stop(m_clipVoice);
        m_clipVoice = 0;
    }
    for (int voice : m_oneShotVoices) {
        output.Stop(voice);
    }
    m_oneShotVoices.clear();
}

bool AudioSource::isPlaying() const {
    AudioOutput& output = Audio::Output();
    if (m_clipVoice != 0 && output.IsPlaying(m_clipVoice)) {
        return true;
    }
    return std::any_of(m_oneShotVoices.begin(), m_oneShotVoices.end(),
                       [&output](int voice) { return output.IsPlaying(voice); });
}

}  // namespace engine
