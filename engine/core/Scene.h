#pragma once
// Scenes: named object trees made by registered builder functions.
//
// A scene loaded or added without the asynchronous form is built at the end of the frame in
// which it was asked for, after that frame's destructions. Loading alone first destroys every
// object that is not persistent. An asynchronously added scene is valid from the call and
// loaded from its activation; its objects are built and wake only at activation, and while
// `allowSceneActivation` is false its progress stops at 0.9. Unloading a scene that is still
// loading or held back cancels the load. A scene being unloaded stays valid until the unload is
// done. Adding a scene whose name is already valid adds a second copy; look-ups give the first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/events/Event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

enum class SceneState { Loading, HeldBack, Loaded, Unloading, Unloaded };

// The engine's record of a scene; the game holds `Scene` values instead.
struct SceneData {
    std::string name;
    std::string path;
    int handle = 0;
    int buildIndex = -1;
    SceneState state = SceneState::Loading;
    bool loaded = false;  // activated and built; stays true while it unloads
    // When it was built among the scenes: finding by name or type walks scenes in this order.
    std::uint64_t loadSequence = 0;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// A value naming a scene by its handle; reads as invalid once the scene is gone.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    int buildIndex() const;
    int handle() const { return m_handle; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // The scene's default text: its name and handle number.
    std::string ToString() const;
    bool operator==(const Scene& other) const { return m_handle == other.m_handle; }

private:
    int m_handle = 0;
};

class SceneOperation : public AsyncOperation {
public:
    bool isDone() const override { return m_done; }
    float progress() const override { return m_progress; }
    // Done without loading: the scene was unloaded or merged before its activation.
    bool isCancelled() const { return m_cancelled; }
    bool allowSceneActivation = true;
    // Raised once when the operation completes.
    Event<> completed;

private:
    friend class SceneLoader;
    bool m_done = false;
    float m_progress = 0.0f;
    bool m_cancelled = false;
};

struct SceneBuildEntry {
    std::string name;
    std::string path;
    int buildIndex;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Registers a scene's builder; the builder makes the scene's root objects with
    // GameObject::Create. The registration order is the build list.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static std::vector<SceneBuildEntry> BuildList();
    static int sceneCountInBuildSettings();
    static Scene GetSceneByBuildIndex(int buildIndex);

    // Names may be given as "Scenes/X" for the scene "X".
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene scene);

    static Scene GetSceneByName(std::string_view name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Moves every root object of `source` into `destination` and unloads `source`; a source
    // still loading has its load cancelled. A destination that is not loaded is an error.
    static void MergeScenes(Scene source, Scene destination);
    static int sceneCount();
    static Scene GetSceneAt(int index);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
};

}  // namespace engine
