/*
 * Builds and rearranges the tree of game objects and passes its changes on to the current engine.
 * A parent owns its children and a scene owns its roots through unique_ptr lists, so moving an
 * object means moving that ownership between lists. Changes of active state or parent compare
 * activity in the hierarchy before and after, and call the engine's ActivateTree or DeactivateTree
 * only when the result differs. Lookup by name, destruction and persistence are forwarded to the
 * engine, so these calls need a current one.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

GameObject& GameObject::Create(std::string name) {
    Engine& engine = Engine::Current();
    SceneData* scene = engine.TargetSceneForNewObject();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *object;
    ref.m_scene = scene;
    scene->roots.push_back(std::move(object));
    engine.OnObjectCreated(ref);
    return ref;
}

// The child records only its parent, not a scene: scene() finds that through the root.
GameObject& GameObject::AddChild(std::string childName) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(childName)));
    GameObject& ref = *object;
    ref.m_parent = this;
    m_children.push_back(std::move(object));
    Engine::Current().OnObjectCreated(ref);
    return ref;
}

GameObject::~GameObject() {
    // Children and components go first, while their parent is still whole.
    m_children.clear();
    m_components.clear();
}

// One inactive ancestor is enough to make the whole branch below it inactive, whatever the
// objects' own flags say.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->m_parent) {
        if (!object->m_activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    Engine& engine = Engine::Current();
    // Must be read before the flag changes. Under an inactive parent, SetActive(true) gives false
    // before and false after, so the flag is stored but nothing is activated.
    bool wasActive = activeInHierarchy();
    m_activeSelf = active;
    engine.TreeChanged();
    // During a build only the flag and the tree version change; no activation is run from here.
    if (engine.Building()) {
        return;
    }
    bool isActive = activeInHierarchy();
    if (!wasActive && isActive) {
        engine.ActivateTree(*this);
    } else if (wasActive && !isActive) {
        engine.DeactivateTree(*this);
    }
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : m_children) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

// Only a root's m_scene counts, so the walk goes up to the object without a parent.
SceneData* GameObject::scene() const {
    const GameObject* root = this;
    while (root->m_parent != nullptr) {
        root = root->m_parent;
    }
    return root->m_scene;
}

void GameObject::SetParent(GameObject* newParent, WorldPosition worldPosition) {
    if (newParent == m_parent) {
        return;
    }
    // Starting at newParent itself also rejects making an object its own parent.
    for (GameObject* p = newParent; p != nullptr; p = p->m_parent) {
        if (p == this) {
            return;  // an object cannot become its own descendant
        }
    }
    // NOTE: the tree as it stood when its destruction began dies whole; an object cannot leave
    // it (or join it) from an OnDestroy, where its components are already told they are gone.
    if (m_dying || (newParent != nullptr && newParent->m_dying)) {
        Log::Error("The parent of '" + name + "' can't change while its tree is destroyed");
        return;
    }
    Engine& engine = Engine::Current();
    bool wasActive = activeInHierarchy();
    // The components are told while the old parent is still in place, and again below once the new
    // one is set.
    for (auto& component : m_components) {
        component->OnBeforeParentChange(worldPosition);
    }
    // Take ownership out of the old place.
    std::unique_ptr<GameObject> self;
    auto& oldList = m_parent != nullptr ? m_parent->m_children : m_scene->roots;
    for (auto it = oldList.begin(); it != oldList.end(); ++it) {
        if (it->get() == this) {
            // Moving the pointer out first leaves an empty slot to erase; erasing a filled one
            // would delete this object.
            self = std::move(*it);
            oldList.erase(it);
            break;
        }
    }
    // Looked up while m_parent still names the old parent, so a child that becomes a root stays in
    // its former scene.
    SceneData* scene = this->scene();
    m_parent = newParent;
    if (newParent != nullptr) {
        m_scene = nullptr;
        newParent->m_children.push_back(std::move(self));
    } else {
        m_scene = scene != nullptr ? scene : engine.TargetSceneForNewObject();
        m_scene->roots.push_back(std::move(self));
    }
    engine.TreeChanged();
    for (auto& component : m_components) {
        component->OnParentChanged(worldPosition);
    }
    if (engine.Building()) {
        return;
    }
    bool isActive = activeInHierarchy();
    if (!wasActive && isActive) {
        engine.ActivateTree(*this);
    } else if (wasActive && !isActive) {
        engine.DeactivateTree(*this);
    }
}

// Position among the siblings, or among the scene's roots for an object without a parent, found by
// a linear search.
std::size_t GameObject::GetSiblingIndex() const {
    const auto& list = m_parent != nullptr ? m_parent->m_children : m_scene->roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = m_parent != nullptr ? m_parent->m_children : m_scene->roots;
    std::size_t current = GetSiblingIndex();
    // Too large an index means the last place.
    if (index >= list.size()) {
        index = list.size() - 1;
    }
    if (current == index) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    // The index is the final position, counted after the removal: in A B C D, moving A to 2 leaves
    // B C D, then gives B C A D. The last index equals the shortened list's size, which inserts at
    // the end.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    Engine::Current().TreeChanged();
}

void GameObject::SetAsLastSibling() {
    const auto& list = m_parent != nullptr ? m_parent->m_children : m_scene->roots;
    SetSiblingIndex(list.size() - 1);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_gameObject = this;
    // Taken before the move, which leaves the parameter empty.
    Component& ref = *component;
    m_components.push_back(std::move(component));
    Engine::Current().OnComponentAttached(ref);
}

GameObject* GameObject::Find(std::string_view name) {
    return Engine::Current().FindObject(name);
}

// Collects matches depth first, each parent before its children, with the persistent scene ahead
// of the others. An empty vector means no match.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine& engine = Engine::Current();
    // A std::function, because the lambda has to call itself by name.
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        if (!object.activeSelf()) {
            // Returning here skips the whole subtree, so the active flags of ancestors need no
            // separate check.
            return;
        }
        if (object.tag == tag) {
            found.push_back(&object);
        }
        for (const auto& child : object.children()) {
            visit(*child);
        }
    };
    for (auto& root : engine.PersistentScene().roots) {
        visit(*root);
    }
    for (const auto& scene : engine.Scenes()) {
        // Scenes in any other state are left out; one that is unloading still counts.
        if (scene->state == SceneState::Loaded || scene->state == SceneState::Unloading) {
            for (auto& root : scene->roots) {
                visit(*root);
            }
        }
    }
    return found;
}

void Destroy(Object* object) {
    Destroy(object, 0.0);
}

// Null is ignored. Even a zero delay goes through the engine's request rather than deleting the
// object here.
void Destroy(Object* object, double delay) {
    if (object != nullptr) {
        Engine::Current().RequestDestroy(object, delay);
    }
}

void DontDestroyOnLoad(GameObject& object) {
    Engine::Current().MarkPersistent(object);
}

}  // namespace engine
