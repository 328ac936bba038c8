#include "scenes/SceneRegistry.h"

namespace scenes {

void RegisterScenes() {}

}  // namespace scenes
