/*
 * Queues scene loads and unloads as they are asked for and carries them out in ApplySceneLoads:
 * unloads first, then synchronous loads, then one step of the asynchronous ones. m_scenes owns the
 * scene records, while the active scene and queued unloads are kept as handles that are looked up
 * again when used. Queued asynchronous loads hold raw record pointers instead, so
 * CancelPendingLoad has to run before RemoveScene frees a record. BuildScene runs a registered
 * builder with m_buildingScene set, which steers new root objects into that scene through
 * TargetForNewObject.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Drops one leading "Scenes/", so "Scenes/Menu" and "Menu" both give "Menu". The result is a view
// into the caller's text and must not outlive it.
std::string_view SceneName(std::string_view name) {
    if (name.starts_with("Scenes/")) {
        name.remove_prefix(7);
    }
    return name;
}

const char* ModeText(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "single" : "additive";
}

}  // namespace

SceneLoader::SceneLoader(Engine& engine) : m_engine(engine) {
    // The persistent scene is kept outside m_scenes, so FindScene, UnloadAllButPersistent and the
    // choice of a new active scene never reach it. Its handle -1 cannot clash with NewScene, which
    // counts up from 1.
    m_persistent = std::make_unique<SceneData>();
    m_persistent->name = "DontDestroyOnLoad";
    m_persistent->handle = -1;
    m_persistent->state = SceneState::Loaded;
    m_persistent->loaded = true;
    // The empty world the engine starts in, until a scene is loaded alone.
    auto untitled = NewScene("Untitled");
    untitled->state = SceneState::Loaded;
    untitled->loaded = true;
    m_activeHandle = untitled->handle;
    m_scenes.push_back(std::move(untitled));
}

// Defined here because destroying SceneData destroys its GameObjects, whose full type the header
// does not have.
SceneLoader::~SceneLoader() = default;

void SceneLoader::DestroyAllObjects() {
    // By index: an OnDestroy may still add objects, though no scenes, while this runs.
    for (std::size_t i = 0; i < m_scenes.size(); ++i) {
        // The loop relies on DestroyNow taking the root out of `roots`; it rereads the list each
        // time, so objects added by a callback are destroyed too.
        while (!m_scenes[i]->roots.empty()) {
            m_engine.DestroyNow(m_scenes[i]->roots.back().get());
        }
    }
    while (!m_persistent->roots.empty()) {
        m_engine.DestroyNow(m_persistent->roots.back().get());
    }
}

// Empties the scene from its last root backwards and applies the destruction while the record
// still exists; the callers free it right afterwards with RemoveScene.
void SceneLoader::DestroyObjectsOf(SceneData& scene) {
    while (!scene.roots.empty()) {
        m_engine.DestroyNow(scene.roots.back().get());
    }
    m_engine.ApplyDestruction();
}

bool SceneLoader::IsRegistered(std::string_view name) const {
    name = SceneName(name);
    return std::any_of(m_builders.begin(), m_builders.end(),
                       [name](const auto& entry) { return entry.first == name; });
}

// The scene being built comes first even when it is not the active one, as in an additive load.
// With no active scene, new objects go to the persistent scene.
SceneData* SceneLoader::TargetForNewObject() {
    if (m_buildingScene != nullptr) {
        return m_buildingScene;
    }
    SceneData* active = ActiveScene();
    return active != nullptr ? active : m_persistent.get();
}

// Makes a record without adding it to m_scenes, which is left to the caller. The build index stays
// -1 for a name that is not in the build list, and each call takes a fresh handle, so two copies
// of one scene can be told apart.
std::unique_ptr<SceneData> SceneLoader::NewScene(std::string name) {
    auto scene = std::make_unique<SceneData>();
    scene->path = "Scenes/" + name;
    scene->name = std::move(name);
    scene->handle = m_nextHandle++;
    for (const auto& entry : m_buildList) {
        if (entry.name == scene->name) {
            scene->buildIndex = entry.buildIndex;
        }
    }
    return scene;
}

std::vector<SceneData*> SceneLoader::ScenesInLoadOrder() const {
    std::vector<SceneData*> scenes;
    scenes.reserve(m_scenes.size());
    for (const auto& scene : m_scenes) {
        scenes.push_back(scene.get());
    }
    // Scenes not built yet, and the starting "Untitled", have sequence 0 and come first, in the
    // order added thanks to the stable sort. If A is added asynchronously and B is then built with
    // sequence 1, A gets 2 at its activation and moves behind B.
    std::stable_sort(scenes.begin(), scenes.end(), [](const SceneData* a, const SceneData* b) {
        return a->loadSequence < b->loadSequence;
    });
    return scenes;
}

void SceneLoader::RegisterScene(std::string name, std::function<void()> builder) {
    name = std::string(SceneName(name));
    // Registering a name again swaps the builder and keeps its place and index in the build list.
    for (auto& entry : m_builders) {
        if (entry.first == name) {
            entry.second = std::move(builder);
            return;
        }
    }
    // The build list takes its copies of the name before the next statement moves it away. The
    // index is the list's size before the push, so the first scene gets 0.
    m_buildList.push_back({name, "Scenes/" + name, static_cast<int>(m_buildList.size())});
    m_builders.emplace_back(std::move(name), std::move(builder));
}

std::function<void()>* SceneLoader::FindBuilder(std::string_view name) {
    name = SceneName(name);
    for (auto& entry : m_builders) {
        if (entry.first == name) {
            return &entry.second;
        }
    }
    return nullptr;
}

SceneData* SceneLoader::FindScene(int handle) const {
    // Zero is the handle of a default Scene and of "no active scene".
    if (handle == 0) {
        return nullptr;
    }
    for (const auto& scene : m_scenes) {
        if (scene->handle == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneData* SceneLoader::FindSceneByName(std::string_view name) const {
    name = SceneName(name);
    for (const auto& scene : m_scenes) {
        // Scenes that are loading, held back or unloading match as well, since their names are
        // valid throughout.
        if (scene->name == name && scene->state != SceneState::Unloaded) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneData* SceneLoader::ActiveScene() const {
    return FindScene(m_activeHandle);
}

// Null leaves the active scene as it was.
void SceneLoader::SetActiveScene(SceneData* scene) {
    if (scene != nullptr) {
        m_activeHandle = scene->handle;
    }
}

// Checks the name at once, so an unknown scene is reported at the call, and queues the rest for
// ApplySceneLoads.
void SceneLoader::RequestLoad(std::string_view name, LoadSceneMode mode) {
    if (m_engine.TearingDown()) {
        return;
    }
    if (FindBuilder(name) == nullptr) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been registered");
        return;
    }
    PendingLoad load;
    load.name = std::string(SceneName(name));
    load.mode = mode;
    m_syncLoads.push_back(std::move(load));
}

std::shared_ptr<SceneOperation> SceneLoader::RequestLoadAsync(std::string_view name,
                                                              LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    if (m_engine.TearingDown()) {
        operation->m_done = true;
        return operation;
    }
    if (FindBuilder(name) == nullptr) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been registered");
        operation->m_done = true;
        return operation;
    }
    auto scene = NewScene(std::string(SceneName(name)));
    // The record's address stays good when its unique_ptr moves into m_scenes below. The 3 is the
    // number of ApplySceneLoads steps before the scene may activate.
    PendingLoad load{scene->name, mode, scene.get(), operation, 3};
    m_scenes.push_back(std::move(scene));
    m_asyncLoads.push_back(std::move(load));
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::RequestUnload(SceneData* scene) {
    auto operation = std::make_shared<SceneOperation>();
    if (scene == nullptr || scene->state == SceneState::Unloaded ||
        scene->state == SceneState::Unloading) {
        operation->m_done = true;
        return operation;
    }
    // Marking the scene now makes a second request in the same frame return a finished operation
    // instead of queueing the unload twice.
    scene->state = SceneState::Unloading;
    m_unloads.push_back({scene->handle, operation});
    return operation;
}

void SceneLoader::MergeScenes(SceneData* source, SceneData* destination) {
    if (source == nullptr || destination == nullptr || source == destination) {
        return;
    }
    if (!destination->loaded || destination->state == SceneState::Unloaded) {
        Log::Error("Scenes can't be merged into '" + destination->name +
                   "' because it is not loaded");
        return;
    }
    // A source still loading has no objects yet: merging it unloads it, which cancels its load.
    CancelPendingLoad(source);
    for (auto& root : source->roots) {
        // Each root must point at its new scene, because the source record is freed at the end of
        // the merge.
        root->m_scene = destination;
        destination->roots.push_back(std::move(root));
    }
    source->roots.clear();
    // The active handle moves to the destination before RemoveScene runs; otherwise RemoveScene
    // would pick the first loaded scene in the list, which may be another one.
    if (m_activeHandle == source->handle) {
        m_activeHandle = destination->handle;
    }
    RemoveScene(source);
    m_engine.TreeChanged();
}

void SceneLoader::BuildScene(SceneData& scene, const std::string& name) {
    std::function<void()>* builder = FindBuilder(name);
    // The previous target is put back after the builder, so a build nested in another returns to
    // the outer scene.
    SceneData* previous = m_buildingScene;
    m_buildingScene = &scene;
    scene.loadSequence = ++m_loadSequence;
    m_engine.BeginBuild();
    if (builder != nullptr) {
        (*builder)();
    }
    // The target is restored and the scene marked loaded before EndBuild, so code that runs from
    // there on finds a loaded scene, and its new root objects no longer go to this scene by way of
    // m_buildingScene.
    m_buildingScene = previous;
    scene.state = SceneState::Loaded;
    scene.loaded = true;
    m_engine.EndBuild();
    m_engine.TreeChanged();
}

void SceneLoader::UnloadAllButPersistent(SceneData* keep) {
    // The scenes are collected first because RemoveScene erases from m_scenes, which would upset a
    // loop over it.
    std::vector<SceneData*> gone;
    for (auto& scene : m_scenes) {
        if (scene.get() != keep && scene->state != SceneState::Unloaded) {
            gone.push_back(scene.get());
        }
    }
    for (SceneData* scene : gone) {
        // A load still pending for a scene that goes is cancelled with it.
        CancelPendingLoad(scene);
        DestroyObjectsOf(*scene);
        RemoveScene(scene);
    }
}

// Only marks the entry. ApplySceneLoads later finishes the operation and erases the entry, so its
// index loop is not disturbed when a callback cancels a load.
void SceneLoader::CancelPendingLoad(SceneData* scene) {
    for (auto& load : m_asyncLoads) {
        if (load.scene == scene) {
            load.scene = nullptr;  // cancelled: it never activates
        }
    }
}

void SceneLoader::RemoveScene(SceneData* scene) {
    bool wasLoaded = scene->loaded;
    scene->state = SceneState::Unloaded;
    std::string name = scene->name;
    int handle = scene->handle;
    // Holds the record until the function returns, so `scene` outlives the event below although
    // FindScene no longer finds it.
    std::unique_ptr<SceneData> owned;
    for (auto it = m_scenes.begin(); it != m_scenes.end(); ++it) {
        if (it->get() == scene) {
            owned = std::move(*it);
            m_scenes.erase(it);
            break;
        }
    }
    // A removed active scene is replaced by the first fully loaded one in the order added; scenes
    // still loading, held back or unloading are passed over. With none left the handle stays 0.
    if (m_activeHandle == handle) {
        m_activeHandle = 0;
        for (const auto& candidate : m_scenes) {
            if (candidate->state == SceneState::Loaded) {
                m_activeHandle = candidate->handle;
                break;
            }
        }
    }
    // A scene that never activated raises no unload event.
    if (wasLoaded) {
        Log::Trace("scene unloaded " + name);
        m_sceneUnloaded.Raise(Scene(handle));
    }
    m_engine.TreeChanged();
}

void SceneLoader::ApplySceneLoads() {
    if (m_engine.TearingDown()) {
        return;
    }
    // Unloads asked for in this frame.
    auto unloads = std::move(m_unloads);
    m_unloads.clear();
    for (auto& unload : unloads) {
        SceneData* scene = FindScene(unload.handle);
        // The scene may have gone since the request, for example by a merge; the operation
        // completes all the same.
        if (scene != nullptr) {
            CancelPendingLoad(scene);
            DestroyObjectsOf(*scene);
            RemoveScene(scene);
        }
        unload.operation->m_progress = 1.0f;
        unload.operation->m_done = true;
        unload.operation->completed.Raise();
    }
    // Loads without the asynchronous form, in the order asked.
    auto loads = std::move(m_syncLoads);
    m_syncLoads.clear();
    for (auto& load : loads) {
        auto scene = NewScene(load.name);
        SceneData* raw = scene.get();
        // The new record joins m_scenes after this unload, so it is not removed with the others.
        // Of two single loads in one frame, the second unloads the scene the first has just built.
        if (load.mode == LoadSceneMode::Single) {
            UnloadAllButPersistent(nullptr);
        }
        m_scenes.push_back(std::move(scene));
        if (load.mode == LoadSceneMode::Single || ActiveScene() == nullptr) {
            m_activeHandle = raw->handle;
        }
        BuildScene(*raw, load.name);
        Log::Trace("scene loaded " + load.name + " (" + ModeText(load.mode) + ")");
        m_sceneLoaded.Raise(Scene(raw->handle), load.mode);
    }
    // Asynchronous loads move on by a step each frame and activate once allowed.
    for (std::size_t i = 0; i < m_asyncLoads.size();) {
        PendingLoad& load = m_asyncLoads[i];
        if (load.scene == nullptr) {
            load.operation->m_cancelled = true;
            load.operation->m_done = true;
            load.operation->completed.Raise();
            m_asyncLoads.erase(m_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
            // The next entry has moved into position i, so the index stays.
            continue;
        }
        if (load.framesLeft > 0) {
            --load.framesLeft;
            // NOTE: thirds of 0.3 so that the held-back progress reads at least 0.9f; 0.9f * 3 / 3
            // rounds to just below it and a wait for 0.9 would never end.
            load.operation->m_progress = 0.3f * static_cast<float>(3 - load.framesLeft);
        }
        // With activation allowed, progress reads about 0.3 and 0.6 after the first two steps, and
        // the third step goes straight on to activate. A held scene keeps framesLeft at 0 and
        // activates in the first call that finds the flag set.
        if (load.framesLeft > 0 || !load.operation->allowSceneActivation) {
            if (load.framesLeft == 0) {
                load.scene->state = SceneState::HeldBack;
            }
            ++i;
            continue;
        }
        // The entry is taken out before anything is built, because a callback may add loads and
        // reallocate the vector, which would leave `load` dangling.
        PendingLoad ready = std::move(load);
        m_asyncLoads.erase(m_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
        if (ready.mode == LoadSceneMode::Single) {
            UnloadAllButPersistent(ready.scene);
            // Set explicitly, because RemoveScene does not choose a scene that is still loading or
            // held back.
            m_activeHandle = ready.scene->handle;
        } else if (ActiveScene() == nullptr) {
            m_activeHandle = ready.scene->handle;
        }
        BuildScene(*ready.scene, ready.name);
        Log::Trace("scene loaded " + ready.name + " (" + ModeText(ready.mode) + ")");
        // The operation reads as done before either event is raised, so handlers of both see the
        // final state.
        ready.operation->m_progress = 1.0f;
        ready.operation->m_done = true;
        m_sceneLoaded.Raise(Scene(ready.scene->handle), ready.mode);
        ready.operation->completed.Raise();
    }
}

}  // namespace engine
