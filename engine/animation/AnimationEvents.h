#pragma once
// Animation events call methods by name on the components of the animated object. Components
// make a method callable that way by registering it under its name, usually in Awake:
//
//     AnimationEvents::Register(*this, "AnimationEnd", [this] { AnimationEnd(); });
//
// The table lives on the object as a component of its own. An entry belongs to the component
// that registered it and is never called once that component is destroyed. An event calls
// every live entry of its name on the object, in the order they were registered, whether or
// not the registering component is enabled, as a message to the object would.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class AnimationEvents : public Component {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    static void Register(Component& owner, std::string name, Handler handler);
    static void Register(Component& owner, std::string name, std::function<void()> handler);

    // Calls the object's handlers of the event's name; false when it has none.
    static bool Send(GameObject& object, const AnimationEvent& event);

private:
    struct Entry {
        Ref<Component> owner;
        std::string name;
        Handler handler;
    };
    std::vector<Entry> m_entries;
};

}  // namespace engine
