/*
 * Keeps a table of named handlers on a game object and calls those whose name matches an event.
 * Register creates the table on first use; Send only looks for it.
 */
#include "engine/animation/AnimationEvents.h"

#include "engine/core/GameObject.h"

namespace engine {

void AnimationEvents::Register(Component& owner, std::string name, Handler handler) {
    GameObject& object = owner.gameObject();
    AnimationEvents* table = object.GetComponent<AnimationEvents>();
    if (table == nullptr) {
        table = &object.AddComponent<AnimationEvents>();
    }
    // Entries of destroyed owners are dropped only here, so the table does not grow with dead ones
    // as components come and go.
    std::erase_if(table->m_entries, [](const Entry& entry) { return !entry.owner; });
    table->m_entries.push_back({Ref<Component>(owner), std::move(name), std::move(handler)});
}

void AnimationEvents::Register(Component& owner, std::string name, std::function<void()> handler) {
    Register(owner, std::move(name),
             Handler([handler = std::move(handler)](const AnimationEvent&) { handler(); }));
}

bool AnimationEvents::Send(GameObject& object, const AnimationEvent& event) {
    AnimationEvents* table = object.GetComponent<AnimationEvents>();
    if (table == nullptr) {
        return false;
    }
    // A copy: a handler may register more handlers or destroy the object.
    std::vector<Entry> entries = table->m_entries;
    bool received = false;
    for (const Entry& entry : entries) {
        // The owner is tested at each entry's turn, since an earlier handler may have destroyed
        // it.
        if (entry.name == event.functionName && entry.owner) {
            received = true;
            entry.handler(event);
        }
    }
    return received;
}

}  // namespace engine
