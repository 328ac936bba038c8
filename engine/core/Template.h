#pragma once
// Templates: registered builders that make a fresh object tree at every instantiation (live
// objects are never cloned). The builder makes one root object and sets the references inside
// it; the tree wakes once it is complete and placed.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class Template {
public:
    using Builder = std::function<GameObject&()>;
    Template() = default;
    Template(std::string name, Builder builder)
        : m_name(std::move(name)), m_builder(std::move(builder)) {}
    explicit operator bool() const { return static_cast<bool>(m_builder); }
    const std::string& name() const { return m_name; }

private:
    friend GameObject* Instantiate(const Template&, GameObject*, WorldPosition);
    std::string m_name;
    Builder m_builder;
};

// Makes a fresh tree from the template under the parent (a root of the active scene when none).
// Returns null for an empty template.
GameObject* Instantiate(const Template& objectTemplate, GameObject* parent = nullptr,
                        WorldPosition worldPosition = WorldPosition::Keep);

// Typed form: the component of that type on the new root.
template <typename T>
T* Instantiate(const Template& objectTemplate, GameObject* parent = nullptr,
               WorldPosition worldPosition = WorldPosition::Keep) {
    GameObject* root = Instantiate(objectTemplate, parent, worldPosition);
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

}  // namespace engine
