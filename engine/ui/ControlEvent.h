#pragma once
// The outward event of a control (a button's onClick, a slider's onValueChanged). Listeners are
// added and kept by the control, as a scene binds them once and never holds on to them; the id
// that AddListener returns is how one is removed again. A listener added with an owner is
// dropped, uncalled, once that owner is destroyed, so a screen that dies cannot be called by a
// control that outlives it.
//
// Invoking calls the listeners present when it began, in the order they were added; one removed
// during the call and not yet called is skipped, one added is first called by the next.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace engine {

template <typename... Args>
class ControlEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ControlEvent() = default;
    ControlEvent(const ControlEvent&) = delete;
    ControlEvent& operator=(const ControlEvent&) = delete;

    ListenerId AddListener(Listener listener) {
        ListenerId id = m_nextId++;
        m_listeners.push_back({id, m_event.Subscribe(std::move(listener))});
        return id;
    }
    // The listener runs only while the owner is alive.
    ListenerId AddListener(const Object& owner, Listener listener) {
        Ref<const Object> guard(&owner);
        return AddListener([guard, listener = std::move(listener)](Args... args) {
            if (guard) {
                listener(args...);
            }
        });
    }
    // Nothing when the id is not (or no longer) a listener of this event.
    void RemoveListener(ListenerId id) {
        std::erase_if(m_listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) { m_event.Raise(args...); }

private:
    struct Entry {
        ListenerId id;
        Subscription subscription;
    };
    Event<Args...> m_event;
    std::vector<Entry> m_listeners;
    ListenerId m_nextId = 1;
};

}  // namespace engine
