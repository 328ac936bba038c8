/*
 * Decides at Start between the first-run settings and the game. When all settings are stored, the
 * loader makes itself persistent and runs a routine that loads "Main", writes the progress into
 * the label and finally raises the completion flag. Its object then stays until DestroyLoader or
 * some other code destroys it.
 */
#include "core/startup/GameLoader.h"

#include <memory>

#include "core/localization/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/storage/PlayerPrefs.h"

namespace skyvane {

using engine::SceneManager;

void GameLoader::UpdateLoadingText(const std::string& t) {
    if (loadingText) {
        loadingText->SetText(t);
    }
}

void GameLoader::DestroyLoader() {
    engine::Destroy(gameObject());
}

void GameLoader::Awake() {
    // Players' devices keep no log.
    if (!engine::Application::isEditor()) {
        engine::Log::SetEnabled(false);
    }
}

void GameLoader::Start() {
    if (tooltipText) {
        tooltipText->SetText("The bigger the risk, the greater the reward!");
    }
    // Only the presence of the two unit keys is tested, not their values, and the sound key isn't
    // required.
    bool settingsSet = engine::PlayerPrefs::HasKey(temperaturePrefsName) &&
                       engine::PlayerPrefs::HasKey(windspeedPrefsName) &&
                       LocalizationManager::IsLanguageChoosen();
    if (!settingsSet) {
        SceneManager::LoadScene("Scenes/InitialSettings", engine::LoadSceneMode::Single);
        return;
    }
    // Loading "Main" alone removes the current scene; without this mark the loader would go with
    // it and its routine could not finish.
    engine::DontDestroyOnLoad(gameObject());
    StartRoutine(LoadMainScene());
}

void GameLoader::OnDestroy() {
    StopAllRoutines();
}

engine::Routine GameLoader::LoadMainScene() {
    // The current frame ends before the load begins.
    co_await engine::WaitForEndOfFrame{};
    UpdateLoadingText("Loading...");
    std::shared_ptr<engine::SceneOperation> load =
        SceneManager::LoadSceneAsync("Scenes/Main", engine::LoadSceneMode::Single);
    while (!load->isDone()) {
        // Progress is a fraction, so 0.42 shows as "Loading... (42%)".
        UpdateLoadingText("Loading... (" +
                          std::to_string(engine::Mathf::RoundToInt(load->progress() * 100.0f)) +
                          "%)");
        co_await engine::NextFrame{};
    }
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        engine::Scene scene = SceneManager::GetSceneByBuildIndex(i);
        // Scenes of the build that aren't loaded come back invalid and are skipped. Outside the
        // editor Awake has switched the log off, so these lines don't appear there.
        if (scene.IsValid()) {
            engine::Log::Info("scene name: " + scene.path() + ", " + scene.ToString());
        }
    }
    SceneManager::MergeScenes(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Main"));
    // Raised last, so IsLoadingComplete stays false during the load and the merge.
    isLoadingComplete = true;
}

}  // namespace skyvane
