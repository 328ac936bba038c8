#pragma once
// A sound source placed on an object, for the scenes that give a component a source of its own
// whose object and switch decide, as a game engine's source component does, whether it may play.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSourceComponent : public Component {
public:
    AudioSource source;
};

}  // namespace engine
