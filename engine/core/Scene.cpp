/*
 * Answers questions about scenes and passes scene requests on to the current engine's loader. A
 * Scene carries only an integer handle, and its queries look the SceneData up again on each call,
 * so a copy kept for long sees the present state or falls back to empty values. The SceneManager
 * functions keep no state here: they turn names, indices and handles into the loader's records and
 * wrap results as handles again. Records in the Unloaded state can still be in the loader's list,
 * which is why the searches and counts over it skip them.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Null when there is no engine or the handle is not found, so Scene queries can be made without a
// running engine.
SceneData* Data(int handle) {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->SceneLoading().FindScene(handle) : nullptr;
}

SceneLoader& Loader() {
    return Engine::Current().SceneLoading();
}
}  // namespace

bool Scene::IsValid() const {
    SceneData* data = Data(m_handle);
    return data != nullptr && data->state != SceneState::Unloaded;
}

// Stricter than IsValid: a scene whose loaded flag is not yet set is valid but not loaded.
bool Scene::isLoaded() const {
    SceneData* data = Data(m_handle);
    return data != nullptr && data->loaded && data->state != SceneState::Unloaded;
}

std::string Scene::name() const {
    SceneData* data = Data(m_handle);
    return data != nullptr ? data->name : std::string();
}

std::string Scene::path() const {
    SceneData* data = Data(m_handle);
    return data != nullptr ? data->path : std::string();
}

int Scene::buildIndex() const {
    SceneData* data = Data(m_handle);
    return data != nullptr ? data->buildIndex : -1;
}

// The pointers are a snapshot and do not own the objects; the scene's roots do, so keep a Ref to
// hold one across frames.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (SceneData* data = Data(m_handle)) {
        for (auto& root : data->roots) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

std::string Scene::ToString() const {
    return name() + " (" + std::to_string(m_handle) + ")";
}

void SceneManager::Register(std::string name, Builder builder) {
    Loader().RegisterScene(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
    // The prefix has 7 characters, so "Scenes/Main" is looked up as "Main". The rest must match
    // exactly, including case.
    if (name.starts_with("Scenes/")) {
        name.remove_prefix(7);
    }
    for (const auto& entry : Loader().BuildList()) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

std::vector<SceneBuildEntry> SceneManager::BuildList() {
    return Loader().BuildList();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Loader().BuildList().size());
}

// Searches the scenes the loader holds now, not the build list: a registered scene that was never
// loaded gives a default Scene.
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& scene : Loader().Scenes()) {
        if (scene->buildIndex == buildIndex && scene->state != SceneState::Unloaded) {
            return Scene(scene->handle);
        }
    }
    return Scene();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Loader().RequestLoad(name, mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return Loader().RequestLoadAsync(name, mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    SceneLoader& loader = Loader();
    return loader.RequestUnload(loader.FindSceneByName(name));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    SceneLoader& loader = Loader();
    return loader.RequestUnload(loader.FindScene(scene.handle()));
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    SceneData* data = Loader().FindSceneByName(name);
    return data != nullptr ? Scene(data->handle) : Scene();
}

Scene SceneManager::GetActiveScene() {
    SceneData* data = Loader().ActiveScene();
    return data != nullptr ? Scene(data->handle) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneData* data = Loader().FindScene(scene.handle());
    // A scene that is still loading is refused, and the active scene stays as it was.
    if (data == nullptr || !scene.isLoaded()) {
        return false;
    }
    Loader().SetActiveScene(data);
    return true;
}

void SceneManager::MergeScenes(Scene source, Scene destination) {
    SceneLoader& loader = Loader();
    loader.MergeScenes(loader.FindScene(source.handle()), loader.FindScene(destination.handle()));
}

int SceneManager::sceneCount() {
    int count = 0;
    for (const auto& scene : Loader().Scenes()) {
        count += scene->state != SceneState::Unloaded ? 1 : 0;
    }
    return count;
}

Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (const auto& scene : Loader().Scenes()) {
        if (scene->state == SceneState::Unloaded) {
            continue;
        }
        // The index advances only past scenes not unloaded, in step with sceneCount. With an
        // unloaded record, A and B in the list, index 1 gives B; a negative or too large index
        // gives a default Scene.
        if (i++ == index) {
            return Scene(scene->handle);
        }
    }
    return Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Loader().SceneLoadedEvent();
}

Event<Scene>& SceneManager::sceneUnloaded() {
    return Loader().SceneUnloadedEvent();
}

}  // namespace engine
