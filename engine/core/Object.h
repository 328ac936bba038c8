#pragma once
// The base of everything that lives in the object tree (game objects and components), and the
// weak handle to it. A handle reads as null from the end of the frame in which its object was
// destroyed; until then the object is still there, as in game engines. Handles are how managers'
// Instance accessors and "was it destroyed" checks are written.
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
struct ObjectHandle {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object() : m_handle(std::make_shared<detail::ObjectHandle>(detail::ObjectHandle{this})) {}
    virtual ~Object() { m_handle->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Destroyed and not yet removed: the object is still usable until the end of the frame.
    bool IsDestroyRequested() const { return m_destroyRequested; }

    const std::shared_ptr<detail::ObjectHandle>& Handle() const { return m_handle; }

protected:
    friend class Engine;
    friend class GameObject;
    // Turns every handle to null; called when the destruction is applied.
    void DetachHandles() { m_handle->object = nullptr; }
    bool m_destroyRequested = false;

private:
    std::shared_ptr<detail::ObjectHandle> m_handle;
};

// A weak handle to an object or component. Compare with nullptr or test as a bool before use.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            m_handle = static_cast<const Object*>(object)->Handle();
            m_typed = object;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_handle && m_handle->object != nullptr ? m_typed : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        m_handle.reset();
        m_typed = nullptr;
    }

private:
    std::shared_ptr<detail::ObjectHandle> m_handle;
    T* m_typed = nullptr;
};

}  // namespace engine
