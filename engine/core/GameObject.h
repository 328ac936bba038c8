#pragma once
// A game object: a named node of the object tree with components. An object owns its children
// and its components; a root object belongs to a scene. Objects are made with
// GameObject::Create (a root of the scene being built, or of the active scene) or AddChild.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

struct SceneData;

class GameObject : public Object {
public:
    // Makes a root object in the scene being built, or else in the active scene.
    static GameObject& Create(std::string name);
    // Makes a child object.
    GameObject& AddChild(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    GameObject& GetChild(std::size_t index) const { return *m_children.at(index); }
    // The first direct child of that name, or null.
    GameObject* FindChild(std::string_view childName) const;
    // Moves this object under another parent (null: a root of its scene).
    void SetParent(GameObject* newParent, WorldPosition worldPosition = WorldPosition::Keep);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    SceneData* scene() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // Searches this object and its descendants, depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : m_children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->m_parent) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Finds the first active object of that name (load order, then hierarchy order).
    // A name with "/" is a path from a root object.
    static GameObject* Find(std::string_view name);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class SceneLoader;
    friend struct SceneData;
    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}
    void Attach(std::unique_ptr<Component> component);

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            found.push_back(own);
        }
        for (const auto& child : m_children) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }

    bool m_activeSelf = true;
    bool m_dying = false;  // its tree's destruction is being applied
    GameObject* m_parent = nullptr;
    SceneData* m_scene = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

// Destroys an object or a component at the end of this frame (or after a delay of game time).
void Destroy(Object* object);
void Destroy(Object* object, double delay);
inline void Destroy(Object& object) {
    Destroy(&object);
}

// Marks a root object (or the root of the given object) to survive scene loads alone.
void DontDestroyOnLoad(GameObject& object);

// The first component of that type on an active object, in load order then hierarchy order.
template <typename T>
T* FindObjectOfType();
// Every component of that type on active objects (or all objects when asked).
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine
