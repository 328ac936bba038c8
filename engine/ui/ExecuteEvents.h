#pragma once
// Delivery of one event to components that handle it (the interfaces of EventHandlers.h). The
// event system uses these for the pointer gesture; controls use them to hand an event on, as a
// scroll view inside another does.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

struct ExecuteEvents {
    // Whether the object has an active and enabled component that handles the event.
    template <typename Handler>
    static bool CanHandle(const GameObject& object) {
        if (!object.activeInHierarchy()) {
            return false;
        }
        for (const auto& component : object.components()) {
            if (!component->enabled()) {
                continue;
            }
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler != nullptr && handler->HandlesEvent(Handler::kEvent)) {
                return true;
            }
        }
        return false;
    }

    // The nearest object from `start` upwards that handles the event, or null.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* at = start; at != nullptr; at = at->parent()) {
            if (CanHandle<Handler>(*at)) {
                return at;
            }
        }
        return nullptr;
    }

    // Calls `call(handler)` on every active and enabled handling component of the target, in
    // component order; whether there was one.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* target, Call&& call) {
        if (target == nullptr || !target->activeInHierarchy()) {
            return false;
        }
        // A handler may add components to its object; only those there now are called.
        std::vector<Ref<Component>> handlers;
        for (const auto& component : target->components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler != nullptr && handler->HandlesEvent(Handler::kEvent)) {
                handlers.emplace_back(component.get());
            }
        }
        bool handled = false;
        for (const Ref<Component>& ref : handlers) {
            Component* component = ref.Get();
            if (component != nullptr && component->isActiveAndEnabled()) {
                call(*dynamic_cast<Handler*>(component));
                handled = true;
            }
        }
        return handled;
    }

    // Sends the event to the nearest object from `start` upwards that handles it; returns that
    // object, or null when none does.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
        GameObject* target = GetEventHandler<Handler>(start);
        if (target != nullptr) {
            Execute<Handler>(target, call);
        }
        return target;
    }
};

}  // namespace engine
