#pragma once
// The scene registry and the loaded scenes: the rules of Scene.h in one place. The SceneManager
// facade forwards here; the engine applies the loads and unloads asked for in a frame at the end
// of that frame, after its destructions (ApplySceneLoads).
//
// The scenes of the world are the persistent scene ("DontDestroyOnLoad", never unloaded) and
// the others in the order they were added. Finding walks the persistent scene first, then the
// others in the order they were built (an asynchronous add counts from its activation).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Engine;

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void RegisterScene(std::string name, std::function<void()> builder);
    const std::vector<SceneBuildEntry>& BuildList() const { return m_buildList; }
    bool IsRegistered(std::string_view name) const;

    // A scene of the world by handle, or the first valid one of that name.
    SceneData* FindScene(int handle) const;
    SceneData* FindSceneByName(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return m_scenes; }
    SceneData& PersistentScene() { return *m_persistent; }
    const SceneData& PersistentScene() const { return *m_persistent; }
    SceneData* ActiveScene() const;
    void SetActiveScene(SceneData* scene);
    // The scene a new object without a parent goes to: the one being built, else the active.
    SceneData* TargetForNewObject();
    // The scenes in the order they were loaded.
    std::vector<SceneData*> ScenesInLoadOrder() const;

    void RequestLoad(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> RequestLoadAsync(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> RequestUnload(SceneData* scene);
    void MergeScenes(SceneData* source, SceneData* destination);
    Event<Scene, LoadSceneMode>& SceneLoadedEvent() { return m_sceneLoaded; }
    Event<Scene>& SceneUnloadedEvent() { return m_sceneUnloaded; }

    // Applies the unloads, then the loads, asked for since the last call; once per frame.
    void ApplySceneLoads();
    // Destroys the objects of every scene, the persistent one last; for the engine's end.
    void DestroyAllObjects();

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        SceneData* scene = nullptr;  // async loads: the record, valid from the call
        std::shared_ptr<SceneOperation> operation;
        int framesLeft = 0;
    };
    struct PendingUnload {
        int handle;
        std::shared_ptr<SceneOperation> operation;
    };

    std::unique_ptr<SceneData> NewScene(std::string name);
    std::function<void()>* FindBuilder(std::string_view name);
    void BuildScene(SceneData& scene, const std::string& name);
    void UnloadAllButPersistent(SceneData* keep);
    void CancelPendingLoad(SceneData* scene);
    void DestroyObjectsOf(SceneData& scene);
    void RemoveScene(SceneData* scene);

    Engine& m_engine;
    std::vector<std::pair<std::string, std::function<void()>>> m_builders;
    std::vector<SceneBuildEntry> m_buildList;
    std::unique_ptr<SceneData> m_persistent;
    std::vector<std::unique_ptr<SceneData>> m_scenes;
    int m_activeHandle = 0;
    int m_nextHandle = 1;
    SceneData* m_buildingScene = nullptr;
    std::uint64_t m_loadSequence = 0;
    std::vector<PendingLoad> m_syncLoads;
    std::vector<PendingLoad> m_asyncLoads;
    std::vector<PendingUnload> m_unloads;
    Event<Scene, LoadSceneMode> m_sceneLoaded;
    Event<Scene> m_sceneUnloaded;
};

}  // namespace engine
