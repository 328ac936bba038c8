#pragma once
// A transform places a game object in the world: a position, a rotation and a scale relative to
// its parent transform. World values are derived on demand by walking up the parents, so they
// are always current and nothing has to be marked dirty.
//
// A Transform is an ordinary component. An object that needs a place in the world gets one,
// either with AddComponent<Transform>() when it is built or through GetTransform(object), which
// adds one when it is missing. An object without a Transform sits at its parent's place: the
// parent transform of an object is the Transform of its nearest ancestor that has one, so an
// object that only groups others does not need one.
//
// Reparenting goes through GameObject::SetParent: with WorldPosition::Keep the object keeps its
// world position, rotation and scale (its local values are recomputed under the new parent),
// with WorldPosition::Reset it keeps its local values and moves with the new parent.
//
// Subclasses may derive the local position differently (a rectangle transform computes it from
// anchors): localPosition() and SetLocalPosition() are virtual and every world value goes
// through them.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Whether a move or a turn is measured along the object's own axes or the world's.
enum class Space { Self, World };

class Transform : public Component {
public:
    Transform() = default;

    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 position) { m_localPosition = position; }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation) { m_localRotation = rotation.normalized(); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale) { m_localScale = scale; }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { m_localRotation = Quaternion::Euler(angles); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale as far as a scale can describe it; under rotated, non-uniformly scaled
    // parents the true placement is skewed and only the matrices describe it exactly.
    Vector3 lossyScale() const;

    // The object's axes in the world.
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }

    Matrix4x4 localToParentMatrix() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // A point of this object's space in the world, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // A direction turned by the rotation only (its length stays).
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // A vector through rotation and scale, without the translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    // Moves by the translation, along the object's own axes (rotation only) or the world's.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    // Turns by Euler angles about the object's own axes or the world's.
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);

    // The transform of the nearest ancestor that has one, or null at the top.
    Transform* parent() const;
    // Reparents the object (null: a root of its scene).
    void SetParent(Transform* newParent, WorldPosition worldPosition = WorldPosition::Keep);
    std::size_t childCount() const { return gameObject().childCount(); }
    // The transform of the child object, added when it has none.
    Transform& GetChild(std::size_t index) const;

protected:
    void OnBeforeParentChange(WorldPosition worldPosition) override;
    void OnParentChanged(WorldPosition worldPosition) override;

private:
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one;

    // The world placement held across a reparent that keeps it.
    Vector3 m_keptPosition;
    Quaternion m_keptRotation;
    Vector3 m_keptScale;
};

// The object's Transform; one is added when the object has none.
Transform& GetTransform(GameObject& object);
// The object's Transform, or null, without adding one.
Transform* FindTransform(const GameObject& object);
// The Transform that places the object: its own, else its nearest ancestor's, else null.
Transform* NearestTransform(const GameObject& object);
// Where the object's space lies in the world; the identity when nothing above it is placed.
Matrix4x4 LocalToWorldOf(const GameObject& object);

}  // namespace engine
