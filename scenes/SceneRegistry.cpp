#include "scenes/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "scenes/ManagersScene.h"

namespace scenes {

void RegisterScenes() {
    engine::SceneManager::Register("Managers", BuildManagersScene);
}

}  // namespace scenes
