#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Template.h"
#include "engine/http/HttpTransport.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;

template <typename Visit>
void Preorder(GameObject& object, const Visit& visit) {
    visit(object);
    // Children are visited by index: a hook may add children while the walk goes on.
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        Preorder(*object.children()[i], visit);
    }
}
}  // namespace

Engine::Engine(std::unique_ptr<ClockSource> source)
    : m_clock(std::move(source)), m_timers(m_clock), m_sceneLoader(*this) {
    g_engine = this;
    Clock::SetCurrent(&m_clock);
}

Engine::~Engine() {
    // NOTE: while tearing down, the engine refuses new scene loads, routines and timers, so the
    // lists walked here stay as they are and nothing asked for by an OnDestroy runs.
    m_tearingDown = true;
    m_sceneLoader.DestroyAllObjects();
    m_timers.Clear();
    if (g_engine == this) {
        g_engine = nullptr;
        Clock::SetCurrent(nullptr);
    }
}

Engine& Engine::Current() {
    return *g_engine;
}
Engine* Engine::CurrentOrNull() {
    return g_engine;
}

// ---- The frame ----

void Engine::RunFrame() {
    m_clock.BeginFrame();
    RunHooks(FramePhase::Input);
    if (HttpTransport* transport = HttpTransport::Installed()) {
        transport->Poll();
    }
    RunHooks(FramePhase::Network);
    RunStarts();
    double fixedStep = m_clock.fixedDeltaTime();
    while (fixedStep > 0 && m_fixedTime + fixedStep <= m_clock.time() + 1e-9) {
        m_fixedTime += fixedStep;
        for (Component* component : ComponentSnapshot()) {
            if (component->m_started && component->isActiveAndEnabled()) {
                component->FixedUpdate();
            }
        }
    }
    RunStarts();
    for (Component* component : ComponentSnapshot()) {
        if (component->m_started && component->isActiveAndEnabled()) {
            component->Update();
        }
    }
    m_routines.Step(false);
    m_timers.Run();
    RunHooks(FramePhase::Tweens);
    for (Component* component : ComponentSnapshot()) {
        if (component->m_started && component->isActiveAndEnabled()) {
            component->LateUpdate();
        }
    }
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    m_routines.Step(true);
    ApplyDestruction();
    m_sceneLoader.ApplySceneLoads();
}

void Engine::Step(double seconds) {
    if (ManualClockSource* manual = m_clock.Manual()) {
        manual->Advance(seconds);
    }
    RunFrame();
}

void Engine::StepFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(frameSeconds);
    }
}

void Engine::StepSeconds(double seconds, double frameSeconds) {
    double target = m_clock.unscaledTime() + seconds - 1e-9;
    while (m_clock.unscaledTime() < target) {
        Step(frameSeconds);
    }
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = m_nextHookId++;
    m_hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(m_hooks, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < m_hooks.size(); ++i) {
        if (m_hooks[i].phase == phase) {
            auto run = m_hooks[i].run;  // a hook may remove hooks
            run();
        }
    }
}

void Engine::RunStarts() {
    if (m_pendingStart.empty()) {
        return;
    }
    std::vector<Ref<Component>> pending = std::move(m_pendingStart);
    m_pendingStart.clear();
    for (auto& ref : pending) {
        Component* component = ref.Get();
        if (component == nullptr) {
            continue;
        }
        component->m_startQueued = false;
        // One inactive or disabled is queued again when it is enabled and active.
        if (component->m_started || !component->isActiveAndEnabled()) {
            continue;
        }
        component->m_started = true;
        component->Start();
    }
}

void Engine::QueueStart(Component& component) {
    if (!component.m_started && !component.m_startQueued) {
        component.m_startQueued = true;
        m_pendingStart.emplace_back(&component);
    }
}

std::vector<Component*> Engine::ComponentSnapshot() {
    if (m_snapshotVersion != m_treeVersion) {
        m_snapshot.clear();
        ForEachComponent(false, [this](Component& component) {
            m_snapshot.push_back(&component);
            return true;
        });
        m_snapshotVersion = m_treeVersion;
    }
    return m_snapshot;
}

void Engine::ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) {
    bool goOn = true;
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        if (!goOn || (!includeInactive && !object.activeSelf())) {
            return;
        }
        for (std::size_t i = 0; goOn && i < object.components().size(); ++i) {
            goOn = visit(*object.components()[i]);
        }
        for (std::size_t i = 0; goOn && i < object.children().size(); ++i) {
            walk(*object.children()[i]);
        }
    };
    for (std::size_t i = 0; goOn && i < m_sceneLoader.PersistentScene().roots.size(); ++i) {
        walk(*m_sceneLoader.PersistentScene().roots[i]);
    }
    for (SceneData* scene : m_sceneLoader.ScenesInLoadOrder()) {
        for (std::size_t i = 0; goOn && i < scene->roots.size(); ++i) {
            walk(*scene->roots[i]);
        }
    }
}

GameObject* Engine::FindObject(std::string_view name) const {
    std::string_view first = name;
    std::string_view rest;
    bool isPath = name.find('/') != std::string_view::npos;
    if (isPath) {
        if (name.starts_with("/")) {
            name.remove_prefix(1);
        }
        std::size_t slash = name.find('/');
        first = name.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    }
    GameObject* found = nullptr;
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        if (found != nullptr || !object.activeSelf()) {
            return;
        }
        if (object.name == name) {
            found = &object;
            return;
        }
        for (const auto& child : object.children()) {
            walk(*child);
        }
    };
    auto fromRoots = [&](const std::vector<std::unique_ptr<GameObject>>& roots) {
        for (const auto& root : roots) {
            if (found != nullptr) {
                return;
            }
            if (isPath) {
                if (root->name != first || !root->activeSelf()) {
                    continue;
                }
                GameObject* node = root.get();
                std::string_view path = rest;
                while (node != nullptr && !path.empty()) {
                    std::size_t slash = path.find('/');
                    node = node->FindChild(path.substr(0, slash));
                    if (node != nullptr && !node->activeSelf()) {
                        node = nullptr;
                    }
                    path = slash == std::string_view::npos ? std::string_view()
                                                           : path.substr(slash + 1);
                }
                found = node;
            } else {
                walk(*root);
            }
        }
    };
    fromRoots(m_sceneLoader.PersistentScene().roots);
    for (SceneData* scene : m_sceneLoader.ScenesInLoadOrder()) {
        if (found == nullptr) {
            fromRoots(scene->roots);
        }
    }
    return found;
}

// ---- Objects and components ----

SceneData* Engine::TargetSceneForNewObject() {
    return m_sceneLoader.TargetForNewObject();
}

void Engine::OnObjectCreated(GameObject& object) {
    TreeChanged();
    if (m_buildDepth > 0) {
        m_builtObjects.emplace_back(&object);
    }
}

void Engine::OnComponentAttached(Component& component) {
    TreeChanged();
    if (m_buildDepth > 0 || !component.gameObject().activeInHierarchy()) {
        return;
    }
    component.m_awoken = true;
    component.Awake();
    if (component.m_enabled && !component.m_onEnableDelivered &&
        component.gameObject().activeInHierarchy()) {
        component.m_onEnableDelivered = true;
        component.OnEnable();
    }
    QueueStart(component);
}

void Engine::EndBuild() {
    if (--m_buildDepth > 0) {
        return;
    }
    std::vector<Ref<GameObject>> built = std::move(m_builtObjects);
    m_builtObjects.clear();
    // Wake each built tree from its top: an object whose parent was built too is reached
    // through that parent.
    std::vector<GameObject*> builtSet;
    for (auto& ref : built) {
        if (ref) {
            builtSet.push_back(ref.Get());
        }
    }
    for (auto& ref : built) {
        GameObject* object = ref.Get();
        if (object == nullptr) {
            continue;
        }
        GameObject* parent = object->parent();
        bool parentBuilt = parent != nullptr &&
                           std::find(builtSet.begin(), builtSet.end(), parent) != builtSet.end();
        if (!parentBuilt && object->activeInHierarchy()) {
            ActivateTree(*object);
        }
    }
}

void Engine::ActivateTree(GameObject& root) {
    Ref<GameObject> rootRef(&root);
    std::function<void(GameObject&)> activate = [&](GameObject& object) {
        if (!object.activeInHierarchy()) {
            return;
        }
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            if (component.m_destroyRequested && !component.m_awoken) {
                continue;
            }
            if (!component.m_awoken) {
                component.m_awoken = true;
                component.Awake();
            }
            if (component.m_enabled && !component.m_onEnableDelivered &&
                object.activeInHierarchy()) {
                component.m_onEnableDelivered = true;
                component.OnEnable();
            }
            QueueStart(component);
        }
        for (std::size_t i = 0; i < object.children().size(); ++i) {
            activate(*object.children()[i]);
        }
    };
    activate(root);
    TreeChanged();
}

void Engine::DeactivateTree(GameObject& root) {
    std::vector<Component*> owners;
    Preorder(root, [&owners](GameObject& object) {
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            if (component.m_onEnableDelivered) {
                component.m_onEnableDelivered = false;
                component.OnDisable();
            }
            owners.push_back(&component);
        }
    });
    // Deactivation stops the routines of the whole tree for good, all together.
    m_routines.StopAllOf(owners);
    TreeChanged();
}

void Engine::EnableComponent(Component& component) {
    if (m_buildDepth > 0 || !component.gameObject().activeInHierarchy()) {
        return;
    }
    if (!component.m_awoken) {
        component.m_awoken = true;
        component.Awake();
    }
    if (!component.m_onEnableDelivered) {
        component.m_onEnableDelivered = true;
        component.OnEnable();
    }
    QueueStart(component);
}

void Engine::DisableComponent(Component& component) {
    if (component.m_onEnableDelivered) {
        component.m_onEnableDelivered = false;
        component.OnDisable();
    }
}

void Engine::MarkPersistent(GameObject& object) {
    GameObject* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    SceneData* scene = root->m_scene;
    SceneData* persistent = &m_sceneLoader.PersistentScene();
    if (scene == nullptr || scene == persistent) {
        return;
    }
    for (auto it = scene->roots.begin(); it != scene->roots.end(); ++it) {
        if (it->get() == root) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            scene->roots.erase(it);
            owned->m_scene = persistent;
            persistent->roots.push_back(std::move(owned));
            break;
        }
    }
    TreeChanged();
}

std::size_t Engine::LiveObjectCount() const {
    std::size_t count = 0;
    std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
        ++count;
        for (const auto& child : object.children()) {
            walk(*child);
        }
    };
    for (const auto& root : m_sceneLoader.PersistentScene().roots) {
        walk(*root);
    }
    for (const auto& scene : m_sceneLoader.Scenes()) {
        for (const auto& root : scene->roots) {
            walk(*root);
        }
    }
    return count;
}

// ---- Destruction ----

void Engine::RequestDestroy(Object* object, double delay) {
    if (object->m_destroyRequested) {
        return;
    }
    if (delay > 0) {
        m_delayedDestroy.push_back({object->Handle(), m_clock.time() + delay});
        return;
    }
    object->m_destroyRequested = true;
    m_destroyQueue.push_back(object->Handle());
}

void Engine::ApplyDestruction() {
    for (std::size_t i = 0; i < m_delayedDestroy.size();) {
        DelayedDestroy& entry = m_delayedDestroy[i];
        if (entry.handle->object == nullptr) {
            m_delayedDestroy.erase(m_delayedDestroy.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (m_clock.time() >= entry.due - 1e-9) {  // as waits: absorbs summed frames
            Object* object = entry.handle->object;
            m_delayedDestroy.erase(m_delayedDestroy.begin() + static_cast<std::ptrdiff_t>(i));
            RequestDestroy(object, 0.0);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& handle : queue) {
            if (handle->object != nullptr) {
                DestroyNow(handle->object);
            }
        }
    }
}

void Engine::ReleaseComponent(Component& component) {
    if (component.m_onEnableDelivered) {
        component.m_onEnableDelivered = false;
        component.OnDisable();
    }
    m_routines.StopAllOf(&component);
    m_timers.Cancel(component, nullptr);
    if (component.m_awoken) {
        component.OnDestroy();
    }
    m_routines.StopAllOf(&component);  // OnDestroy may have started one
    m_timers.Cancel(component, nullptr);
    component.DetachHandles();
}

void Engine::DestroyTree(GameObject& root) {
    // Disable the whole tree first, then let each component know it is destroyed.
    std::vector<GameObject*> objects;
    Preorder(root, [&](GameObject& object) {
        object.m_dying = true;
        objects.push_back(&object);
    });
    std::vector<Component*> owners;
    for (GameObject* object : objects) {
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component& component = *object->components()[i];
            if (component.m_onEnableDelivered) {
                component.m_onEnableDelivered = false;
                component.OnDisable();
            }
            owners.push_back(&component);
        }
    }
    m_routines.StopAllOf(owners);
    for (GameObject* object : objects) {
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            ReleaseComponent(*object->components()[i]);
        }
    }
    for (GameObject* object : objects) {
        object->DetachHandles();
    }
}

void Engine::DestroyNow(Object* object) {
    TreeChanged();
    if (auto* component = dynamic_cast<Component*>(object)) {
        ReleaseComponent(*component);
        auto& list = component->m_gameObject->m_components;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == component) {
                std::unique_ptr<Component> owned = std::move(*it);
                list.erase(it);
                break;
            }
        }
        return;
    }
    auto* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr) {
        return;
    }
    gameObject->m_destroyRequested = true;
    DestroyTree(*gameObject);
    auto& list = gameObject->m_parent != nullptr ? gameObject->m_parent->m_children
                                                 : gameObject->m_scene->roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == gameObject) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
            break;
        }
    }
}

// ---- Focus and pause ----

void Engine::SendApplicationFocus(bool hasFocus) {
    for (Component* component : ComponentSnapshot()) {
        if (component->isActiveAndEnabled() && component->m_awoken) {
            component->OnApplicationFocus(hasFocus);
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    for (Component* component : ComponentSnapshot()) {
        if (component->isActiveAndEnabled() && component->m_awoken) {
            component->OnApplicationPause(paused);
        }
    }
}

// ---- Templates ----

GameObject* Instantiate(const Template& objectTemplate, GameObject* parent,
                        WorldPosition worldPosition) {
    if (!objectTemplate.m_builder) {
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject& root = objectTemplate.m_builder();
    if (parent != nullptr) {
        root.SetParent(parent, worldPosition);
    }
    engine.EndBuild();
    return &root;
}

}  // namespace engine
