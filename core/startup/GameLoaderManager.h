#pragma once
// The one place that walks the scene chain: from "Managers" through the first-run settings, the
// location permission, the location check and the front weather scene to the game scene
// "Main". It also restarts the game (after a change of unit or language) and quits it.
//
// Its object is persistent, so the routines it runs go on while the scenes they remove are
// unloaded; they stop only when the restart destroys it. Only "Managers", "InitialSettings"
// and "RestartScene" are ever loaded alone; every later scene is added beside "Managers".
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Texture.h"

namespace skyvane {

class GameLoaderManager : public engine::Component {
public:
    // The store keys of the settings, the same as SettingsManager's.
    static constexpr const char* temperaturePrefsName = "settings_temperature_units";
    static constexpr const char* windspeedPrefsName = "settings_windspeed_units";
    static constexpr const char* soundenabledPrefsName = "settings_sound_enabled";
    // Set in the scene.
    std::string mainSceneName = "Main";
    std::string weatherAppSceneName = "WeatherApp";
    std::string initialSettingsSceneName = "InitialSettings";
    std::string locationSceneName = "LocationServiceScene";
    std::string permissionSceneName = "AskPermissionsScene";
    // NOTE: the reloads of the managers name "Managers" by literal; this field is informative.
    std::string managersSceneName = "Managers";
    std::string restartSceneName = "RestartScene";
    // The background picture of the loading popup.
    engine::SpritePtr loadingImage;

    // The pending load of "Main" of the last preload; none before the first. Never cleared.
    const std::shared_ptr<engine::SceneOperation>& mainSceneLoadAsync() const {
        return m_mainSceneLoadAsync;
    }

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static GameLoaderManager* Instance();

    // Adds the permission scene unless it is loaded or being added.
    void LoadPermissionCheckScene();
    // Replaces the permission scene by the location scene.
    void LoadLocationCheckScene();
    // Removes the location and permission scenes and starts adding the front scene.
    void LoadWeatherApp();
    // Starts adding "Main" with its activation held back; the caller runs it on its own object.
    engine::Routine PreloadMainSceneAsync();
    // Shows the preloaded "Main" and removes the front and location scenes.
    void LoadMainScene();
    // Shows the loading popup with its paced percentage, unless a popup is up.
    void ShowLoadingScreen();
    // Goes back to the permission scene from the game, restarting the chain.
    void BackToLocationScreen();
    engine::Routine BackToLocationScreenAsync();
    // Loads "RestartScene" alone, which starts the whole game over.
    void RestartApp();
    void QuitApp();

protected:
    void Awake() override;
    void Start() override;

private:
    bool IsSceneLoaded(const std::string& name) const;
    void UnloadIfLoaded(const std::string& name);
    void CancelHeldBackMainScenes();
    engine::Routine MainSceneRoutine();
    engine::Routine LoadingScreenRoutine();

    static engine::Ref<GameLoaderManager> m_instance;
    std::shared_ptr<engine::SceneOperation> m_mainSceneLoadAsync;
};

}  // namespace skyvane
