#pragma once
// A sound effect loaded from the built-in resources (a ".wav" or ".ogg" file). The clip keeps
// the file's bytes, its name (the file name) and its length; the mixer decodes it the first
// time it plays, so clips can be loaded before any sound device is open, or without one at all.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // The clip at the resource path (tried as ".wav", then ".ogg"); null when there is none or
    // it is not a sound.
    static AudioClipPtr Load(std::string_view path);

    AudioClip(std::string name, std::vector<std::uint8_t> bytes, double length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return m_name; }
    // In seconds.
    // FIXME: the length of an OGG clip is known only to the mixer; it reads 0 until the clip
    // has been decoded there, so the recorder takes an OGG clip for ended at once.
    double length() const { return m_length; }

    // The clip decoded for the open mixer; null when it does not decode. Used by the mixer only.
    Mix_Chunk* MixerChunk() const;

private:
    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
    mutable double m_length;
    mutable Mix_Chunk* m_chunk = nullptr;
    mutable bool m_decodeFailed = false;
};

}  // namespace engine
