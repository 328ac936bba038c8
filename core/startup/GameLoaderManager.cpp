#include "core/startup/GameLoaderManager.h"

#include <cstdint>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/popup/PopupManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

namespace skyvane {

using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

// The least time the loading popup stays up when the main-scene routine shows it itself.
constexpr double kLoadingPopupMinimumSeconds = 1.5;
// The pacing percentage stops before the bar is full: it follows no real progress.
constexpr int kLoadingPercentageLimit = 94;

bool IsPopupShowing() {
    PopupManager* popups = PopupManager::Instance();
    return popups != nullptr && popups->IsPopupActive();
}

}  // namespace

engine::Ref<GameLoaderManager> GameLoaderManager::m_instance;

GameLoaderManager* GameLoaderManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<GameLoaderManager>();
    }
    return m_instance.Get();
}

void GameLoaderManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void GameLoaderManager::Start() {
    // Without a settings manager nothing says the units were chosen, so the first-run
    // settings ask for them again.
    SettingsManager* settings = SettingsManager::Instance();
    if (settings != nullptr && settings->AreSettingsSet()) {
        LoadPermissionCheckScene();
    } else {
        SceneManager::LoadScene(initialSettingsSceneName, LoadSceneMode::Single);
    }
}

bool GameLoaderManager::IsSceneLoaded(const std::string& name) const {
    return SceneManager::GetSceneByName(name).isLoaded();
}

void GameLoaderManager::UnloadIfLoaded(const std::string& name) {
    if (IsSceneLoaded(name)) {
        SceneManager::UnloadSceneAsync(name);
    }
}

void GameLoaderManager::LoadPermissionCheckScene() {
    // A failed location check may already be adding it; the player must not get two.
    if (!SceneManager::GetSceneByName(permissionSceneName).IsValid()) {
        SceneManager::LoadScene(permissionSceneName, LoadSceneMode::Additive);
    }
}

void GameLoaderManager::LoadLocationCheckScene() {
    UnloadIfLoaded(permissionSceneName);
    if (!IsSceneLoaded(locationSceneName)) {
        SceneManager::LoadScene(locationSceneName, LoadSceneMode::Additive);
    }
}

void GameLoaderManager::LoadWeatherApp() {
    UnloadIfLoaded(locationSceneName);
    UnloadIfLoaded(permissionSceneName);
    SceneManager::LoadSceneAsync(weatherAppSceneName, LoadSceneMode::Additive);
}

void GameLoaderManager::CancelHeldBackMainScenes() {
    std::vector<engine::Scene> heldBack;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        engine::Scene scene = SceneManager::GetSceneAt(i);
        if (scene.name() == mainSceneName && !scene.isLoaded()) {
            heldBack.push_back(scene);
        }
    }
    for (const engine::Scene& scene : heldBack) {
        SceneManager::UnloadSceneAsync(scene);
    }
}

engine::Routine GameLoaderManager::PreloadMainSceneAsync() {
    // A later preload replaces the pending one, so a "Main" still held back from it (the return
    // to the location screen leaves one behind the front scene) is cancelled first. Left there,
    // it would stay the first "Main" by name for ever: the main-scene routine would never see
    // the new copy loaded and would start over every frame, and the session swap would unload
    // the held-back copy instead of the game.
    if (m_mainSceneLoadAsync && !m_mainSceneLoadAsync->isDone()) {
        CancelHeldBackMainScenes();
    }
    m_mainSceneLoadAsync = SceneManager::LoadSceneAsync(mainSceneName, LoadSceneMode::Additive);
    m_mainSceneLoadAsync->allowSceneActivation = false;
    co_await engine::NextFrame{};
}

void GameLoaderManager::LoadMainScene() {
    StartRoutine(MainSceneRoutine());
}

void GameLoaderManager::ShowLoadingScreen() {
    StartRoutine(LoadingScreenRoutine());
}

void GameLoaderManager::BackToLocationScreen() {
    StartRoutine(BackToLocationScreenAsync());
}

engine::Routine GameLoaderManager::BackToLocationScreenAsync() {
    if (IsSceneLoaded(permissionSceneName)) {
        co_return;
    }
    for (const std::string* name : {&mainSceneName, &weatherAppSceneName}) {
        engine::Scene scene = SceneManager::GetSceneByName(*name);
        if (scene.IsValid() && scene.isLoaded()) {
            SceneManager::UnloadSceneAsync(scene);
        }
    }
    // A permission scene still being added counts: it is not added twice.
    if (!SceneManager::GetSceneByName(permissionSceneName).IsValid()) {
        SceneManager::LoadSceneAsync(permissionSceneName, LoadSceneMode::Additive);
    }
}

void GameLoaderManager::RestartApp() {
    SceneManager::LoadScene(restartSceneName, LoadSceneMode::Single);
}

void GameLoaderManager::QuitApp() {
    engine::Application::Quit();
}

engine::Routine GameLoaderManager::MainSceneRoutine() {
    if (AssetManager::Instance() != nullptr) {
        // A manager that goes away meanwhile (a restart) has nothing left to wait for.
        co_await engine::WaitUntil{[] {
            const AssetManager* assets = AssetManager::Instance();
            return assets == nullptr ||
                   (assets->AssetsAsyncLoadFinished() && assets->celebritySpriteSplash &&
                    assets->celebritySpriteMini && assets->celebritySprite);
        }};
    }
    // On the wall clock, so that the popup's least time holds whatever the time scale is.
    const std::int64_t shownUntil =
        engine::Clock::Current().UtcNowTicks() +
        static_cast<std::int64_t>(kLoadingPopupMinimumSeconds * engine::kTicksPerSecond);
    if (!IsPopupShowing()) {
        StartRoutine(LoadingScreenRoutine());
        co_await engine::WaitUntilWallClock{shownUntil};
    }

    std::shared_ptr<engine::SceneOperation> load = m_mainSceneLoadAsync;
    if (load) {
        load->allowSceneActivation = true;
    }
    UnloadIfLoaded(weatherAppSceneName);
    UnloadIfLoaded(locationSceneName);
    if (IsSceneLoaded(mainSceneName)) {
        SceneManager::SetActiveScene(SceneManager::GetSceneByName(mainSceneName));
        co_return;
    }
    if (!load) {
        // Both callers preload first; without a preload there is nothing to activate.
        engine::Log::Error("LoadMainScene: " + mainSceneName + " was not preloaded");
        co_return;
    }
    // NOTE: the wait captures a plain pointer; `load` keeps the operation alive in this frame.
    engine::SceneOperation* operation = load.get();
    co_await engine::WaitUntil{
        [operation] { return operation->progress() >= 0.9f || operation->isDone(); }};
    if (IsSceneLoaded(mainSceneName)) {
        SceneManager::SetActiveScene(SceneManager::GetSceneByName(mainSceneName));
        co_return;
    }
    // A popup is up by now, so the new run does not wait again.
    StartRoutine(MainSceneRoutine());
}

engine::Routine GameLoaderManager::LoadingScreenRoutine() {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr || popups->IsPopupActive()) {
        co_return;
    }
    if (loadingImage == nullptr && !loadingImagePath.empty()) {
        loadingImage = engine::Resources::LoadSprite(loadingImagePath);
    }
    PopupScreen* popup = popups->ShowPopupLoadingVerticallFullScreen(false, loadingImage);
    if (popup != nullptr) {
        if (engine::Image* background = popup->backgroundImg.Get()) {
            background->SetPreserveAspect(true);
            // The picture fills the popup's height; its sides stay where the template has them.
            if (auto* rect = background->GetComponent<engine::RectTransform>()) {
                rect->SetOffsetMin({rect->offsetMin().x, 0.0f});
                rect->SetOffsetMax({rect->offsetMax().x, 0.0f});
            }
        }
        popup->ShowCelebrityImage();
    }
    popups->setMainImageVisibility(false);

    // A pacing display only: the front scene writes the real progress into the same bar.
    engine::Ref<PopupManager> manager = popups;
    int percentage = 0;
    while (percentage <= kLoadingPercentageLimit) {
        if (!manager) {
            co_return;
        }
        manager->SetPopupLoadingVerticallPercentage(percentage);
        percentage += engine::Random::Range(1, 5);
        co_await engine::WaitForSeconds{engine::Random::Range(0.01f, 0.034f)};
    }
}

}  // namespace skyvane
