#include "scenes/SceneRegistry.h"

#include "engine/core/Scene.h"
#include "engine/world/LayerMask.h"
#include "engine/world/SortingLayer.h"
#include "scenes/FirstRunScenes.h"
#include "scenes/MainScene.h"
#include "scenes/ManagersScene.h"
#include "scenes/RestartScene.h"
#include "screens/layout/ParticleSortLayerScript.h"

namespace scenes {

void RegisterScenes() {
    // Particle effects are drawn over the screens on this layer.
    engine::SortingLayer::Add(skyvane::ParticleSortLayerScript::kForegroundLayer);
    // The quiz clouds' layer, which the game scene's touch handler casts its rays into.
    engine::LayerMask::SetLayerName(8, "QuizClouds");
    engine::SceneManager::Register("Managers", BuildManagersScene);
    engine::SceneManager::Register("RestartScene", BuildRestartScene);
    // The scenes of the chain that the start-up walks; each is filled as its screens arrive.
    engine::SceneManager::Register("InitialSettings", BuildInitialSettingsScene);
    engine::SceneManager::Register("AskPermissionsScene", BuildAskPermissionsScene);
    engine::SceneManager::Register("LocationServiceScene", BuildLocationServiceScene);
    engine::SceneManager::Register("WeatherApp", BuildWeatherAppScene);
    engine::SceneManager::Register("Main", BuildMainScene);
}

}  // namespace scenes
