/*
 * Runs the game world: it owns the scenes with their object trees, calls component hooks in frame
 * order, and keeps timers, destruction and scene loads. RunFrame drives it all and leaves
 * destruction and scene changes to its end. Until then the Request methods only queue them, so no
 * tree is torn down under a running loop. Objects made during a build wake together when the
 * outermost build ends. Code that changes the tree must call TreeChanged, or ComponentSnapshot
 * goes on with its cached list.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Template.h"
#include "engine/http/HttpTransport.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;

// "Scenes/Menu" and "Menu" name the same scene; registration, loads and lookups by name all cut
// the prefix here.
std::string_view SceneName(std::string_view name) {
    if (name.starts_with("Scenes/")) {
        name.remove_prefix(7);
    }
    return name;
}

const char* ModeText(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "single" : "additive";
}

template <typename Visit>
void Preorder(GameObject& object, const Visit& visit) {
    visit(object);
    // Children are visited by index: a hook may add children while the walk goes on.
    for (std::size_t i = 0; i < object.children().size(); ++i) {
        Preorder(*object.children()[i], visit);
    }
}
}  // namespace

Engine::Engine(std::unique_ptr<ClockSource> source) : m_clock(std::move(source)) {
    // The engine built last becomes the current one, and the destructor gives up the place only if
    // it still holds it.
    g_engine = this;
    Clock::SetCurrent(&m_clock);
    // The persistent scene is kept apart from m_scenes, so FindScene doesn't return it and
    // unloading passes it by. Its handle is not 0, because 0 means no scene.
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

Engine::~Engine() {
    // From here on components can't start routines or timers, so the OnDisable and OnDestroy hooks
    // below set nothing new going.
    m_tearingDown = true;
    for (auto& scene : m_scenes) {
        // Takes roots from the back until none is left instead of counting, since a hook may add
        // roots on the way.
        while (!scene->roots.empty()) {
            DestroyNow(scene->roots.back().get());
        }
    }
    while (!m_persistent->roots.empty()) {
        DestroyNow(m_persistent->roots.back().get());
    }
    m_timers.clear();
    m_scenes.clear();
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

std::unique_ptr<SceneData> Engine::NewScene(std::string name) {
    auto scene = std::make_unique<SceneData>();
    // The path is built before name is moved from. A name that isn't in the build list, such as
    // "Untitled", leaves buildIndex at its default.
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
    // Works off game time in whole steps and carries the rest over: with a step of 0.02,
    // m_fixedTime at 0 and time at 0.05, two steps run and 0.01 is left, so time 0.06 in the next
    // frame brings one more. The 1e-9 lets a step count as due when summed frame times fall a hair
    // short.
    while (fixedStep > 0 && m_fixedTime + fixedStep <= m_clock.time() + 1e-9) {
        m_fixedTime += fixedStep;
        for (Component* component : ComponentSnapshot()) {
            if (component->m_started && component->isActiveAndEnabled()) {
                component->FixedUpdate();
            }
        }
    }
    // Components woken in the fixed steps get their Start now, ahead of Update. What wakes during
    // Update waits for the next frame, and m_started keeps it out of LateUpdate until then.
    RunStarts();
    for (Component* component : ComponentSnapshot()) {
        if (component->m_started && component->isActiveAndEnabled()) {
            component->Update();
        }
    }
    m_routines.Step(false);
    RunTimers();
    RunHooks(FramePhase::Tweens);
    for (Component* component : ComponentSnapshot()) {
        if (component->m_started && component->isActiveAndEnabled()) {
            component->LateUpdate();
        }
    }
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    m_routines.Step(true);
    // Comes after all the loops over components, because the snapshots hold raw pointers that must
    // stay good while hooks run.
    ApplyDestruction();
    ApplySceneLoads();
}

void Engine::Step(double seconds) {
    // Without a manual clock source the seconds are ignored, but the frame still runs.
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
    // The margin keeps rounding from costing a frame: on a manual clock at 0, 1 second in frames
    // of 0.1 takes ten frames, though ten sums of 0.1 end just below 1.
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
    // Hooks of a phase run in the order they were added. The size is read on each pass, so a hook
    // added for the same phase by another still runs in this one.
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
    // The queue is moved out first, so components that a Start wakes wait for the next call. The
    // same component may be queued more than once; the later entries find m_started set and are
    // passed over.
    std::vector<Ref<Component>> pending = std::move(m_pendingStart);
    m_pendingStart.clear();
    for (auto& ref : pending) {
        Component* component = ref.Get();
        if (component == nullptr || component->m_started) {
            continue;
        }
        if (!component->isActiveAndEnabled()) {
            m_pendingStart.push_back(ref);  // starts once it is enabled and active
            continue;
        }
        // Set before the call, so a Start that disables and enables its own component doesn't
        // queue it again.
        component->m_started = true;
        component->Start();
    }
}

// Walks the tree only when its version has moved since the last walk. The list is returned by
// value, so a loop keeps its own copy while hooks change the tree. It leaves out inactive objects
// but not disabled components, so callers test isActiveAndEnabled, which also catches a component
// switched off earlier in the same loop.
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

// Goes through the persistent objects first, then the scenes in load order, with an object's
// components ahead of its children. When visit returns false, goOn ends the walk on every level of
// the recursion. An inactive object hides its whole subtree unless includeInactive is set.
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
    for (std::size_t i = 0; goOn && i < m_persistent->roots.size(); ++i) {
        walk(*m_persistent->roots[i]);
    }
    for (SceneData* scene : ScenesInLoadOrder()) {
        for (std::size_t i = 0; goOn && i < scene->roots.size(); ++i) {
            walk(*scene->roots[i]);
        }
    }
}

std::vector<SceneData*> Engine::ScenesInLoadOrder() const {
    std::vector<SceneData*> scenes;
    scenes.reserve(m_scenes.size());
    for (const auto& scene : m_scenes) {
        scenes.push_back(scene.get());
    }
    // loadSequence is set when a scene is built, while an asynchronous load takes its place in
    // m_scenes when it is requested, so the two orders can differ.
    std::stable_sort(scenes.begin(), scenes.end(), [](const SceneData* a, const SceneData* b) {
        return a->loadSequence < b->loadSequence;
    });
    return scenes;
}

// A plain name is looked for depth first among active objects, while a path must begin at a root.
// "/Canvas/Panel/Title" loses its leading slash and splits into first "Canvas" and rest
// "Panel/Title", whose parts are then followed child by child. An inactive object on the way ends
// that try.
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
                // Null when a part of the path was missing; the next root is tried then, so a
                // second root of the same name still gets its chance.
                found = node;
            } else {
                walk(*root);
            }
        }
    };
    fromRoots(m_persistent->roots);
    for (SceneData* scene : ScenesInLoadOrder()) {
        if (found == nullptr) {
            fromRoots(scene->roots);
        }
    }
    return found;
}

// ---- Objects and components ----

SceneData* Engine::TargetSceneForNewObject() {
    // While a scene is built its objects go to it, even if another scene is active. The persistent
    // scene is the last resort, so the result is never null.
    if (m_buildingScene != nullptr) {
        return m_buildingScene;
    }
    SceneData* active = ActiveScene();
    return active != nullptr ? active : m_persistent.get();
}

void Engine::OnObjectCreated(GameObject& object) {
    TreeChanged();
    if (m_buildDepth > 0) {
        m_builtObjects.emplace_back(&object);
    }
}

void Engine::OnComponentAttached(Component& component) {
    TreeChanged();
    // Inside a build or under an inactive object no hook runs yet; ActivateTree delivers them
    // later.
    if (m_buildDepth > 0 || !component.gameObject().activeInHierarchy()) {
        return;
    }
    component.m_awoken = true;
    component.Awake();
    // Awake may have disabled the component or deactivated its object, so both are tested after
    // it.
    if (component.m_enabled && !component.m_onEnableDelivered &&
        component.gameObject().activeInHierarchy()) {
        component.m_onEnableDelivered = true;
        component.OnEnable();
    }
    // A disabled component is queued as well; RunStarts keeps it waiting until it is enabled and
    // active.
    m_pendingStart.emplace_back(&component);
}

void Engine::EndBuild() {
    // Builds nest, and only the outermost wakes objects: a template instantiated by a scene
    // builder waits for the whole scene.
    if (--m_buildDepth > 0) {
        return;
    }
    // Emptied before any hook runs, because an Awake may instantiate a template and so fill and
    // finish a list of its own.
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
        // Only the tops of built trees are activated here, including those attached under an
        // object that existed before. An inactive top stays asleep until it is activated.
        if (!parentBuilt && object->activeInHierarchy()) {
            ActivateTree(*object);
        }
    }
}

// Wakes a tree from the top down, with each component's OnEnable right after its Awake. The tree
// may be partly awake already: m_awoken and m_onEnableDelivered keep hooks from being repeated,
// and both go up before the call, so a hook that leads back here finds them set.
void Engine::ActivateTree(GameObject& root) {
    Ref<GameObject> rootRef(&root);
    std::function<void(GameObject&)> activate = [&](GameObject& object) {
        if (!object.activeInHierarchy()) {
            return;
        }
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            // A component destroyed before it woke gets no Awake, and for that reason no OnDestroy
            // from ReleaseComponent either.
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
            if (!component.m_started) {
                m_pendingStart.emplace_back(&component);
            }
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
    Preorder(root, [this, &owners](GameObject& object) {
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            // OnDisable answers an OnEnable that was delivered, so a component already disabled
            // gets none. It still joins owners, since its routines ran on while it was disabled.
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
    // The flag is already set by the caller, so when the object can't wake yet, ActivateTree finds
    // it later and does this work.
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
    if (!component.m_started) {
        m_pendingStart.emplace_back(&component);
    }
}

void Engine::DisableComponent(Component& component) {
    // A component disabled while its object is inactive gets no second OnDisable.
    if (component.m_onEnableDelivered) {
        component.m_onEnableDelivered = false;
        component.OnDisable();
    }
}

void Engine::MarkPersistent(GameObject& object) {
    // Scenes hold only roots, so the whole tree around the object moves, not the object alone.
    GameObject* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    SceneData* scene = root->m_scene;
    if (scene == nullptr || scene == m_persistent.get()) {
        return;
    }
    for (auto it = scene->roots.begin(); it != scene->roots.end(); ++it) {
        if (it->get() == root) {
            // Ownership leaves the list before the entry is erased, so the tree lives on. The
            // erase ends the use of the iterator, hence the break.
            std::unique_ptr<GameObject> owned = std::move(*it);
            scene->roots.erase(it);
            owned->m_scene = m_persistent.get();
            m_persistent->roots.push_back(std::move(owned));
            break;
        }
    }
    TreeChanged();
}

std::size_t Engine::LiveObjectCount() const {
    // Counts objects, not components, and includes inactive ones.
    std::size_t count = 0;
    std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
        ++count;
        for (const auto& child : object.children()) {
            walk(*child);
        }
    };
    for (const auto& root : m_persistent->roots) {
        walk(*root);
    }
    for (const auto& scene : m_scenes) {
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
    // A delay counts in game time and leaves m_destroyRequested unset, so an immediate request can
    // still overtake it; ApplyDestruction later drops the entry whose object is gone.
    if (delay > 0) {
        m_delayedDestroy.push_back({object->Handle(), m_clock.time() + delay});
        return;
    }
    // The flag turns further requests for the same object into nothing.
    object->m_destroyRequested = true;
    m_destroyQueue.push_back(object->Handle());
}

void Engine::ApplyDestruction() {
    // The index moves on only when nothing was erased, since an erase shifts the next entry into
    // the same place.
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
            // An object queued along with its parent may already have gone with it.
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
    CancelTimers(component, nullptr);
    // OnDestroy goes only to components that had Awake.
    if (component.m_awoken) {
        component.OnDestroy();
    }
    m_routines.StopAllOf(&component);  // OnDestroy may have started one
    CancelTimers(component, nullptr);
    component.DetachHandles();
}

void Engine::DestroyTree(GameObject& root) {
    // Disable the whole tree first, then let each component know it is destroyed.
    std::vector<GameObject*> objects;
    Preorder(root, [&](GameObject& object) { objects.push_back(&object); });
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
    // All routines of the tree stop before its first OnDestroy. ReleaseComponent then finds
    // m_onEnableDelivered down and sends no second OnDisable.
    m_routines.StopAllOf(owners);
    for (GameObject* object : objects) {
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            ReleaseComponent(*object->components()[i]);
        }
    }
    // Comes after every component is released, so the hooks run before any object of the tree
    // loses its handles.
    for (GameObject* object : objects) {
        object->DetachHandles();
    }
}

// Destroys at once, so it must not be called while a loop over components runs. Hooks go first,
// with the object still in its place in the tree. After that, owned takes the pointer over, so the
// list has already dropped the entry when the destructor runs at the end of the block.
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
    // Scene unloads come here without a request, so the flag is set now; a hook that asks to
    // destroy this object then queues nothing.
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

// ---- Timers ----

void Engine::AddTimer(Component& owner, const std::string& name, double delay, double period,
                      bool repeating, std::function<void()> action) {
    auto timer = std::make_unique<Timer>();
    timer->owner = &owner;
    timer->name = name;
    // A negative delay counts as 0.
    timer->due = m_clock.time() + std::max(0.0, delay);
    timer->period = period;
    timer->repeating = repeating;
    // RunTimers waits for a later frame than this one, so a delay of 0 added in Update runs in the
    // next frame, not in the same.
    timer->frame = m_clock.frameCount();
    timer->action = std::move(action);
    m_timers.push_back(std::move(timer));
    ++owner.m_timerCount;
}

void Engine::CancelTimers(Component& owner, const std::string* name) {
    // The count on the owner spares a search through all timers when it has none.
    if (owner.m_timerCount == 0) {
        return;
    }
    for (auto& timer : m_timers) {
        if (!timer->cancelled && timer->owner == &owner &&
            (name == nullptr || timer->name == *name)) {
            // Only marked, not erased, because RunTimers may be in the middle of the list. Marked
            // timers are passed over before their owner is looked at, so that pointer may outlive
            // the component.
            timer->cancelled = true;
            --owner.m_timerCount;
            m_timersNeedCompact = true;
        }
    }
}

bool Engine::HasTimer(const Component& owner, const std::string* name) const {
    if (owner.m_timerCount == 0) {
        return false;
    }
    for (const auto& timer : m_timers) {
        if (!timer->cancelled && timer->owner == &owner &&
            (name == nullptr || timer->name == *name)) {
            return true;
        }
    }
    return false;
}

void Engine::RunTimers() {
    // Timers added by an action go behind this count and are first looked at in the next frame.
    std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* timer = m_timers[i].get();
        if (timer->cancelled || timer->frame >= m_clock.frameCount() ||
            m_clock.time() < timer->due - 1e-9) {
            continue;
        }
        if (timer->repeating) {
            // The next time follows from the old due time, not from now, so lateness doesn't add
            // up: due at 1.0 with a period of 0.5 and run at 1.02, it is next due at 1.5. After a
            // long frame it runs once per frame until it has caught up. With a period of 0 or less
            // it runs every frame.
            timer->due = timer->period > 0 ? timer->due + timer->period : m_clock.time();
            timer->frame = m_clock.frameCount();
        } else {
            // Done before the action runs, so the action can invoke the same name again and this
            // timer no longer counts as waiting.
            timer->cancelled = true;
            --timer->owner->m_timerCount;
            m_timersNeedCompact = true;
        }
        // The action may add or cancel timers; the timer itself stays put until compaction.
        auto action = timer->action;
        action();
    }
    if (m_timersNeedCompact) {
        m_timersNeedCompact = false;
        std::erase_if(m_timers,
                      [](const std::unique_ptr<Timer>& timer) { return timer->cancelled; });
    }
}

// ---- Focus and pause ----

void Engine::SendApplicationFocus(bool hasFocus) {
    for (Component* component : ComponentSnapshot()) {
        // Awake is enough here, so a component can hear of focus before its Start.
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

// ---- Scenes ----

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
    name = std::string(SceneName(name));
    for (auto& entry : m_builders) {
        if (entry.first == name) {
            // Registering a name again replaces the builder and keeps the build index.
            entry.second = std::move(builder);
            return;
        }
    }
    m_buildList.push_back({name, "Scenes/" + name, static_cast<int>(m_buildList.size())});
    m_builders.emplace_back(std::move(name), std::move(builder));
}

// The pointer leads into m_builders, so it holds only until another scene is registered.
std::function<void()>* Engine::FindBuilder(std::string_view name) {
    name = SceneName(name);
    for (auto& entry : m_builders) {
        if (entry.first == name) {
            return &entry.second;
        }
    }
    return nullptr;
}

SceneData* Engine::FindScene(int handle) const {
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

SceneData* Engine::FindSceneByName(std::string_view name) const {
    name = SceneName(name);
    for (const auto& scene : m_scenes) {
        // Of several scenes with one name, the first in the list is returned.
        if (scene->name == name && scene->state != SceneState::Unloaded) {
            return scene.get();
        }
    }
    return nullptr;
}

SceneData* Engine::ActiveScene() const {
    return FindScene(m_activeHandle);
}

void Engine::SetActiveScene(SceneData* scene) {
    if (scene != nullptr) {
        m_activeHandle = scene->handle;
    }
}

void Engine::RequestLoad(std::string_view name, LoadSceneMode mode) {
    // The name is checked now, so the error appears in the frame of the call; the load itself
    // waits for ApplySceneLoads.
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

std::shared_ptr<SceneOperation> Engine::RequestLoadAsync(std::string_view name,
                                                         LoadSceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    if (FindBuilder(name) == nullptr) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been registered");
        operation->m_done = true;
        return operation;
    }
    auto scene = NewScene(std::string(SceneName(name)));
    // The scene is listed at once but stays empty until it activates. The raw pointer remains good
    // after the move below, which passes on ownership without moving the scene itself.
    PendingLoad load{scene->name, mode, scene.get(), operation, 3};
    m_scenes.push_back(std::move(scene));
    m_asyncLoads.push_back(std::move(load));
    return operation;
}

std::shared_ptr<SceneOperation> Engine::RequestUnload(SceneData* scene) {
    auto operation = std::make_shared<SceneOperation>();
    if (scene == nullptr || scene->state == SceneState::Unloaded ||
        scene->state == SceneState::Unloading) {
        operation->m_done = true;
        return operation;
    }
    scene->state = SceneState::Unloading;
    // Keeps the handle rather than the pointer, because a merge or a single load may remove the
    // scene first; the operation is completed even then.
    m_unloads.push_back({scene->handle, operation});
    return operation;
}

void Engine::MergeScenes(SceneData* source, SceneData* destination) {
    if (source == nullptr || destination == nullptr || source == destination) {
        return;
    }
    // The roots change scene without any hook being called. The source must be empty before
    // RemoveScene, which frees it with whatever it still holds.
    for (auto& root : source->roots) {
        root->m_scene = destination;
        destination->roots.push_back(std::move(root));
    }
    source->roots.clear();
    // Handed over first, so RemoveScene doesn't pick some other scene as the active one.
    if (m_activeHandle == source->handle) {
        m_activeHandle = destination->handle;
    }
    RemoveScene(source);
    TreeChanged();
}

void Engine::BuildScene(SceneData& scene, const std::string& name) {
    std::function<void()>* builder = FindBuilder(name);
    SceneData* previous = m_buildingScene;
    m_buildingScene = &scene;
    // Numbered when built, so load order follows activation and not the time of the request.
    scene.loadSequence = ++m_loadSequence;
    BeginBuild();
    if (builder != nullptr) {
        (*builder)();
    }
    // All of this comes before EndBuild, which runs Awake and OnEnable: the hooks find their scene
    // loaded, and in an outermost build the objects they create go to the active scene.
    m_buildingScene = previous;
    scene.state = SceneState::Loaded;
    scene.loaded = true;
    EndBuild();
    TreeChanged();
}

void Engine::UnloadAllButPersistent(SceneData* keep) {
    // Collected first, because RemoveScene takes entries out of m_scenes.
    std::vector<SceneData*> gone;
    for (auto& scene : m_scenes) {
        if (scene.get() != keep && scene->state != SceneState::Unloaded) {
            gone.push_back(scene.get());
        }
    }
    for (SceneData* scene : gone) {
        // A load still pending for a scene that goes is cancelled with it.
        for (auto& load : m_asyncLoads) {
            if (load.scene == scene) {
                load.scene = nullptr;
            }
        }
        while (!scene->roots.empty()) {
            DestroyNow(scene->roots.back().get());
        }
        // Finishes what this scene's hooks asked to destroy while its record still exists, since
        // DestroyNow reaches a root's list through the scene.
        ApplyDestruction();
        RemoveScene(scene);
    }
}

void Engine::RemoveScene(SceneData* scene) {
    bool wasLoaded = scene->loaded;
    scene->state = SceneState::Unloaded;
    // Copied for the trace below. The record itself lives on in owned until the method returns.
    std::string name = scene->name;
    int handle = scene->handle;
    std::unique_ptr<SceneData> owned;
    for (auto it = m_scenes.begin(); it != m_scenes.end(); ++it) {
        if (it->get() == scene) {
            owned = std::move(*it);
            m_scenes.erase(it);
            break;
        }
    }
    // The first loaded scene in the list takes over, or 0 stands for no active scene when none is
    // left.
    if (m_activeHandle == handle) {
        m_activeHandle = 0;
        for (const auto& candidate : m_scenes) {
            if (candidate->state == SceneState::Loaded) {
                m_activeHandle = candidate->handle;
                break;
            }
        }
    }
    // A scene that was never built goes without a trace or an event. Listeners are told after it
    // has left the list, so FindScene no longer returns it.
    if (wasLoaded) {
        Log::Trace("scene unloaded " + name);
        m_sceneUnloaded.Raise(Scene(handle));
    }
    TreeChanged();
}

void Engine::ApplySceneLoads() {
    if (m_tearingDown) {
        return;
    }
    // Unloads asked for in this frame.
    auto unloads = std::move(m_unloads);
    m_unloads.clear();
    for (auto& unload : unloads) {
        SceneData* scene = FindScene(unload.handle);
        if (scene != nullptr) {
            for (auto& load : m_asyncLoads) {
                if (load.scene == scene) {
                    load.scene = nullptr;  // cancelled: it never activates
                }
            }
            while (!scene->roots.empty()) {
                DestroyNow(scene->roots.back().get());
            }
            ApplyDestruction();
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
        // Listed only after the old scenes are gone, so the unload for a single load can't sweep
        // it up.
        auto scene = NewScene(load.name);
        SceneData* raw = scene.get();
        if (load.mode == LoadSceneMode::Single) {
            UnloadAllButPersistent(nullptr);
        }
        m_scenes.push_back(std::move(scene));
        // Set before the build, so Awake already sees the new active scene. An additive load takes
        // the place only when it is empty.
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
        // A cancelled load still ends as done and raises completed, so whoever waits for it goes
        // on.
        if (load.scene == nullptr) {
            load.operation->m_done = true;
            load.operation->completed.Raise();
            m_asyncLoads.erase(m_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // framesLeft falls from 3 to 0 over three passes while progress reads 0.3, 0.6 and 0.9.
        // The third pass goes straight on to activation when that is allowed; otherwise the load
        // stays held back and is tested again each frame.
        if (load.framesLeft > 0) {
            --load.framesLeft;
            // NOTE: thirds of 0.3 so that the held-back progress reads at least 0.9f; 0.9f * 3 / 3
            // rounds to just below it and a wait for 0.9 would never end.
            load.operation->m_progress = 0.3f * static_cast<float>(3 - load.framesLeft);
        }
        if (load.framesLeft > 0 || !load.operation->allowSceneActivation) {
            if (load.framesLeft == 0) {
                load.scene->state = SceneState::HeldBack;
            }
            ++i;
            continue;
        }
        // Taken out of the list before anything else runs, because a builder or listener may
        // request a load, and a growing vector would leave the reference load dangling. The index
        // stays, as the erase has brought the next load to it.
        PendingLoad ready = std::move(load);
        m_asyncLoads.erase(m_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
        if (ready.mode == LoadSceneMode::Single) {
            // Other waiting loads whose scenes go are cancelled: those from index i on end in this
            // pass, those before it in the next.
            UnloadAllButPersistent(ready.scene);
            m_activeHandle = ready.scene->handle;
        } else if (ActiveScene() == nullptr) {
            m_activeHandle = ready.scene->handle;
        }
        BuildScene(*ready.scene, ready.name);
        Log::Trace("scene loaded " + ready.name + " (" + ModeText(ready.mode) + ")");
        ready.operation->m_progress = 1.0f;
        ready.operation->m_done = true;
        // Listeners for loaded scenes are told before the operation's own, and both after the
        // scene's Awake and OnEnable.
        m_sceneLoaded.Raise(Scene(ready.scene->handle), ready.mode);
        ready.operation->completed.Raise();
    }
}

// ---- Templates ----

GameObject* Instantiate(const Template& objectTemplate, GameObject* parent,
                        WorldPosition worldPosition) {
    if (!objectTemplate.m_builder) {
        return nullptr;
    }
    Engine& engine = Engine::Current();
    // The parent is set inside the build, so Awake already sees it and an inactive parent keeps
    // the new tree asleep. Within an outer build, waking waits for that one to end.
    engine.BeginBuild();
    GameObject& root = objectTemplate.m_builder();
    if (parent != nullptr) {
        root.SetParent(parent, worldPosition);
    }
    engine.EndBuild();
    return &root;
}

}  // namespace engine
