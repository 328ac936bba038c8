/*
 * Derives world placement by recursing through the parent transforms, and writes world values by
 * first converting them into the parent's space. Nothing is cached, so a world read climbs the
 * whole chain above the object. Position and scale come out of the combined matrices, while
 * rotation multiplies quaternions alone. A reparent that keeps the world placement runs in two
 * steps: the old placement is stored before the change and turned into new local values after it.
 */
#include "engine/world/Transform.h"

namespace engine {

namespace {

// A scale component divided by another, with a parent scale of zero leaving the value as it is:
// nothing can undo a collapsed parent, and a NaN would poison every child below.
float DivideScale(float value, float by) {
    return by != 0.0f ? value / by : value;
}

}  // namespace

Vector3 Transform::position() const {
    Transform* up = parent();
    // The local position is a point in the parent's space, so the object's own rotation and scale
    // play no part in it.
    return up != nullptr ? up->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 position) {
    Transform* up = parent();
    SetLocalPosition(up != nullptr ? up->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    Transform* up = parent();
    return up != nullptr ? up->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* up = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Under a
    // parent turned 30 degrees about an axis, a wanted 90 about that axis is stored as 60.
    SetLocalRotation(up != nullptr ? Quaternion::Inverse(up->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    // The world matrix with the world rotation taken out leaves the scale on its diagonal.
    Matrix4x4 world = localToWorldMatrix();
    Quaternion unturn = Quaternion::Inverse(rotation());
    // Each axis keeps only its own component, so skew that lands in the other two is dropped.
    // Reading components instead of lengths also keeps the sign of a mirrored scale.
    return {(unturn * world.MultiplyVector(Vector3::right)).x,
            (unturn * world.MultiplyVector(Vector3::up)).y,
            (unturn * world.MultiplyVector(Vector3::forward)).z};
}

Matrix4x4 Transform::localToParentMatrix() const {
    return Matrix4x4::TRS(localPosition(), m_localRotation, m_localScale);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Transform* up = parent();
    // The parent's matrix stands on the left: a point passes through this object's matrix first,
    // then through each ancestor's.
    return up != nullptr ? up->localToWorldMatrix() * localToParentMatrix() : localToParentMatrix();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // Only the rotation is applied, so a step of 3 stays 3 world units long even on an object
        // scaled by 2.
        translation = TransformDirection(translation);
    }
    SetPosition(position() + translation);
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's. Swapping the factors would swap the two meanings.
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

Transform* Transform::parent() const {
    // The search starts above this object, so the recursive world reads climb at each step and end
    // at the root.
    for (GameObject* object = gameObject().parent(); object != nullptr; object = object->parent()) {
        if (Transform* found = FindTransform(*object)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, WorldPosition worldPosition) {
    gameObject().SetParent(newParent != nullptr ? &newParent->gameObject() : nullptr,
                           worldPosition);
}

Transform& Transform::GetChild(std::size_t index) const {
    return GetTransform(gameObject().GetChild(index));
}

void Transform::OnBeforeParentChange(WorldPosition worldPosition) {
    // These reads go through the current parent, so they must happen while the old one is still
    // attached.
    if (worldPosition == WorldPosition::Keep) {
        m_keptPosition = position();
        m_keptRotation = rotation();
        m_keptScale = lossyScale();
    }
}

void Transform::OnParentChanged(WorldPosition worldPosition) {
    if (worldPosition != WorldPosition::Keep) {
        return;
    }
    Transform* up = parent();
    Vector3 parentScale = up != nullptr ? up->lossyScale() : Vector3::one;
    // A kept scale of 6 under a parent scale of 2 becomes 3 locally; under a parent scale of 0 it
    // stays 6.
    m_localScale = {DivideScale(m_keptScale.x, parentScale.x),
                    DivideScale(m_keptScale.y, parentScale.y),
                    DivideScale(m_keptScale.z, parentScale.z)};
    SetRotation(m_keptRotation);
    SetPosition(m_keptPosition);
}

Transform& GetTransform(GameObject& object) {
    if (Transform* found = object.GetComponent<Transform>()) {
        return *found;
    }
    return object.AddComponent<Transform>();
}

Transform* FindTransform(const GameObject& object) {
    return object.GetComponent<Transform>();
}

Transform* NearestTransform(const GameObject& object) {
    // Unlike Transform::parent(), this search begins with the object itself.
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (Transform* found = FindTransform(*at)) {
            return found;
        }
    }
    return nullptr;
}

Matrix4x4 LocalToWorldOf(const GameObject& object) {
    Transform* placing = NearestTransform(object);
    return placing != nullptr ? placing->localToWorldMatrix() : Matrix4x4::identity;
}

}  // namespace engine
