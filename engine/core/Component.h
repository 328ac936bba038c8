#pragma once
// A component: behaviour attached to a game object. The engine calls its lifecycle hooks in the
// order game engines use:
//   Awake, then OnEnable   when its object is first active (at creation when active; for objects
//                          built by a scene or template, once the whole tree is built)
//   Start                  before its first Update (the frame after it woke, at the earliest)
//   FixedUpdate            every 0.02 s step of game time
//   Update, LateUpdate     every frame while enabled and its object active
//   OnDisable              when it is disabled, or its object or a parent is deactivated
//   OnDestroy              at the end of the frame in which it or its object was destroyed
// Overrides never have to call the base class. Routines and timers belong to the component and
// end with it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;

// Whether a reparented object keeps its place in the world or its local placement.
enum class WorldPosition { Keep, Reset };

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }

    bool enabled() const { return m_enabled; }
    // Enabling or disabling a component alone stops its updates, not its routines.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a routine on this component and runs it at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Timers by name, on game time. The name is how they are cancelled and queried.
    void Invoke(const std::string& name, double delay, std::function<void()> action);
    void InvokeRepeating(const std::string& name, double delay, double period,
                         std::function<void()> action);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Shortcuts to the object's components.
    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Called around a change of the object's parent; transforms use them to keep or reset
    // their placement in the world.
    virtual void OnBeforeParentChange(WorldPosition) {}
    virtual void OnParentChanged(WorldPosition) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class TimerScheduler;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;        // waiting in the engine's Start queue
    bool m_onEnableDelivered = false;  // OnEnable was called and OnDisable not yet
    int m_routineCount = 0;
    int m_timerCount = 0;
};

}  // namespace engine
