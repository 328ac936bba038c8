/*
 * Forwards a component's requests to the current engine: enabling to its hook delivery, routines
 * to its routine scheduler and named timers to its timers, each with the component as owner.
 * SetEnabled also works without an engine or object, while the routine and timer calls need a
 * current engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing, so hooks aren't delivered twice.
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    Engine* engine = Engine::CurrentOrNull();
    // Without an engine or an object only the flag changes; the engine reads it when the object
    // wakes.
    if (engine == nullptr || m_gameObject == nullptr) {
        return;
    }
    if (enabled) {
        engine->EnableComponent(*this);
    } else {
        engine->DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject != nullptr && m_gameObject->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine& engine = Engine::Current();
    // During teardown an empty handle comes back and no error is logged, so a hook that starts a
    // routine while the engine goes down stays quiet.
    if (engine.TearingDown()) {
        return {};
    }
    // Only the object has to be active: a disabled component may still start routines.
    if (m_gameObject == nullptr || !m_gameObject->activeInHierarchy()) {
        // As game engines do: deactivation stops routines for good, so none may begin there.
        Log::Error("A routine couldn't be started because the game object '" +
                   (m_gameObject != nullptr ? m_gameObject->name : std::string()) +
                   "' is inactive");
        return {};
    }
    return engine.Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Engine::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAllOf(this);
}

void Component::Invoke(const std::string& name, double delay, std::function<void()> action) {
    Engine& engine = Engine::Current();
    if (!engine.TearingDown()) {
        // The period of 0.0 is unused, since the timer doesn't repeat.
        engine.Timers().Add(*this, name, delay, 0.0, false, std::move(action));
    }
}

void Component::InvokeRepeating(const std::string& name, double delay, double period,
                                std::function<void()> action) {
    Engine& engine = Engine::Current();
    if (!engine.TearingDown()) {
        engine.Timers().Add(*this, name, delay, period, true, std::move(action));
    }
}

void Component::CancelInvoke(const std::string& name) {
    Engine::Current().Timers().Cancel(*this, &name);
}

void Component::CancelInvoke() {
    // A null name stands for every timer of this component, here and in IsInvoking.
    Engine::Current().Timers().Cancel(*this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    return Engine::Current().Timers().Has(*this, &name);
}

bool Component::IsInvoking() const {
    return Engine::Current().Timers().Has(*this, nullptr);
}

}  // namespace engine
