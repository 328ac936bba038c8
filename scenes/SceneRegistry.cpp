#include "scenes/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "scenes/ManagersScene.h"
#include "scenes/RestartScene.h"

namespace scenes {

void RegisterScenes() {
    engine::SceneManager::Register("Managers", BuildManagersScene);
    engine::SceneManager::Register("RestartScene", BuildRestartScene);
    // The scenes of the chain that the start-up walks; each is filled as its screens arrive.
    for (const char* name :
         {"InitialSettings", "AskPermissionsScene", "LocationServiceScene", "WeatherApp", "Main"}) {
        engine::SceneManager::Register(name, [] {});
    }
}

}  // namespace scenes
