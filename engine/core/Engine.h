#pragma once
// The engine: one world of scenes and objects, its clock, its routines and timers, and the frame.
//
// One frame, in this order:
//   input hooks, the installed HTTP transport's poll, network hooks, pending Start calls, fixed
//   updates (0.02 s steps of game time), pending Start calls, updates, routines, timers, tween
//   hooks, late updates, layout hooks (so that everything drawn is laid out), render hooks,
//   end-of-frame routines, destruction of what was destroyed (OnDisable, OnDestroy, handles turn
//   null), then the scene loads and unloads asked for in the frame.
// The program runs frames on the system clock; tests run them on a manual clock with Step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TimerScheduler.h"
#include "engine/time/Clock.h"

namespace engine {

enum class FramePhase { Input, Network, Tweens, Layout, Render };

class Engine {
public:
    // A manual clock when no source is given.
    explicit Engine(std::unique_ptr<ClockSource> source = std::make_unique<ManualClockSource>());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    Clock& clock() { return m_clock; }
    RoutineScheduler& Routines() { return m_routines; }

    // Runs one frame on whatever the clock source says.
    void RunFrame();
    // Manual clock only: advances the clock by `seconds`, then runs one frame.
    void Step(double seconds = 1.0 / 60.0);
    void StepFrames(int frames, double frameSeconds = 1.0 / 60.0);
    // Runs frames of `frameSeconds` until at least `seconds` have passed.
    void StepSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    // Work of other engine modules that has a fixed place in the frame.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    // True while the engine is being destroyed: nothing new is started then.
    bool TearingDown() const { return m_tearingDown; }

    // The scene registry and the loaded scenes (SceneManager forwards there), and the timers.
    SceneLoader& SceneLoading() { return m_sceneLoader; }
    TimerScheduler& Timers() { return m_timers; }
    // Shortcuts to the scene loader.
    void RegisterScene(std::string name, std::function<void()> builder) {
        m_sceneLoader.RegisterScene(std::move(name), std::move(builder));
    }
    const std::vector<std::unique_ptr<SceneData>>& Scenes() const { return m_sceneLoader.Scenes(); }
    SceneData& PersistentScene() { return m_sceneLoader.PersistentScene(); }

    // ---- Object-model internals: for GameObject, Component, templates and the scene loader.
    // Game code never calls these; it uses GameObject, Component, Destroy and SceneManager.
    SceneData* TargetSceneForNewObject();
    void OnObjectCreated(GameObject& object);
    void OnComponentAttached(Component& component);
    void TreeChanged() { ++m_treeVersion; }
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild();
    bool Building() const { return m_buildDepth > 0; }
    void RequestDestroy(Object* object, double delay);
    void MarkPersistent(GameObject& object);

    // Visits the components of objects in load order, then hierarchy order.
    void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit);
    GameObject* FindObject(std::string_view name) const;

    std::size_t LiveObjectCount() const;
    // Components waiting for their Start call.
    std::size_t PendingStartCount() const { return m_pendingStart.size(); }

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };
    struct DelayedDestroy {
        std::shared_ptr<detail::ObjectHandle> handle;
        double due;
    };

    void RunHooks(FramePhase phase);
    void RunStarts();
    void QueueStart(Component& component);
    void ApplyDestruction();
    void DestroyNow(Object* object);
    void DestroyTree(GameObject& object);
    void ReleaseComponent(Component& component);
    // The components to visit in a phase, as a copy: a phase may change the tree it walks.
    std::vector<Component*> ComponentSnapshot();

    friend class SceneLoader;

    Clock m_clock;
    RoutineScheduler m_routines;
    TimerScheduler m_timers;
    SceneLoader m_sceneLoader;
    std::vector<Hook> m_hooks;
    int m_nextHookId = 1;
    bool m_quitRequested = false;

    int m_buildDepth = 0;
    std::vector<Ref<GameObject>> m_builtObjects;
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<std::shared_ptr<detail::ObjectHandle>> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroy;

    std::uint64_t m_treeVersion = 1;
    std::uint64_t m_snapshotVersion = 0;
    std::vector<Component*> m_snapshot;
    double m_fixedTime = 0.0;
    bool m_tearingDown = false;
};

// Frame time of the running engine, as game code reads it.
struct Time {
    static double time() { return Clock::Current().time(); }
    static double deltaTime() { return Clock::Current().deltaTime(); }
    static double unscaledTime() { return Clock::Current().unscaledTime(); }
    static double unscaledDeltaTime() { return Clock::Current().unscaledDeltaTime(); }
    static double realtimeSinceStartup() { return Clock::Current().realtimeSinceStartup(); }
    static std::int64_t frameCount() { return Clock::Current().frameCount(); }
    static double fixedDeltaTime() { return Clock::Current().fixedDeltaTime(); }
    static double timeScale() { return Clock::Current().timeScale(); }
    static void SetTimeScale(double scale) { Clock::Current().SetTimeScale(scale); }
};

template <typename T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Current().ForEachComponent(false, [&](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    Engine::Current().ForEachComponent(includeInactive, [&](Component& component) {
        if (T* typed = dynamic_cast<T*>(&component)) {
            found.push_back(typed);
        }
        return true;
    });
    return found;
}

}  // namespace engine
