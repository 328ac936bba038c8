#include "scenes/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "engine/world/SortingLayer.h"
#include "screens/layout/ParticleSortLayerScript.h"
#include "scenes/ManagersScene.h"
#include "scenes/RestartScene.h"

namespace scenes {

void RegisterScenes() {
    // Particle effects are drawn over the screens on this layer.
    engine::SortingLayer::Add(skyvane::ParticleSortLayerScript::kForegroundLayer);
    engine::SceneManager::Register("Managers", BuildManagersScene);
    engine::SceneManager::Register("RestartScene", BuildRestartScene);
    // The scenes of the chain that the start-up walks; each is filled as its screens arrive.
    for (const char* name :
         {"InitialSettings", "AskPermissionsScene", "LocationServiceScene", "WeatherApp", "Main"}) {
        engine::SceneManager::Register(name, [] {});
    }
}

}  // namespace scenes
