/*
 * Maps points between the world and the screen's pixels for an orthographic view, and finds the
 * cameras in use. Both mappings build on the same position, rotation, orthographicSize and aspect,
 * read afresh on each call, so nothing has to be refreshed after the camera moves or the screen
 * changes. Placement comes from the nearest Transform, and a camera without one stands unrotated
 * at the world's origin.
 */
#include "engine/world/Camera.h"

#include "engine/core/Engine.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"

namespace engine {

float Camera::aspect() const {
    if (m_aspect > 0.0f) {
        return m_aspect;
    }
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::SetAspect(float aspect) {
    // A view without width cannot map anything; keep following the screen instead.
    m_aspect = aspect > 0.0f ? aspect : 0.0f;
}

void Camera::ResetAspect() {
    m_aspect = 0.0f;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

Vector3 Camera::position() const {
    Transform* placing = NearestTransform(gameObject());
    return placing != nullptr ? placing->position() : Vector3::zero;
}

Quaternion Camera::rotation() const {
    Transform* placing = NearestTransform(gameObject());
    return placing != nullptr ? placing->rotation() : Quaternion::identity;
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    // The 3x4 product is enough because an orthographic view needs no division by depth.
    return worldToScreenMatrix().MultiplyPoint3x4(position);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    // Pixels become -1..1 across the screen, then world units from the centre: on a screen 800
    // wide with halfWidth 10, x = 600 gives 0.5 and then 5.
    Vector3 local{(position.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f) * halfWidth,
                  (position.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f) * halfHeight,
                  position.z};
    // The parameter hides the method of the same name, hence this->.
    return this->position() + rotation() * local;
}

Matrix4x4 Camera::worldToScreenMatrix() const {
    // Into the camera's space (position and rotation only), then from the view box to pixels.
    Matrix4x4 toCamera = Matrix4x4::TRS(position(), rotation(), Vector3::one).inverse();
    float halfWidth = orthographicSize * aspect();
    float halfHeight = orthographicSize;
    float width = static_cast<float>(pixelWidth());
    float height = static_cast<float>(pixelHeight());
    Matrix4x4 toPixels = Matrix4x4::identity;
    // A view without extent would divide by zero; the scale then stays 1.
    if (halfWidth != 0.0f && halfHeight != 0.0f) {
        // Pixels per world unit: 1000 pixels of height with orthographicSize 5 give 100. The z row
        // stays as it was, so depth remains in world units.
        toPixels(0, 0) = width * 0.5f / halfWidth;
        toPixels(1, 1) = height * 0.5f / halfHeight;
    }
    // The camera's centre lands in the middle of the screen, while pixels count from the corner.
    toPixels(0, 3) = width * 0.5f;
    toPixels(1, 3) = height * 0.5f;
    // The right-hand matrix applies first, so points reach the camera's space before they are
    // scaled.
    return toPixels * toCamera;
}

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled() && camera->gameObject().tag == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

}  // namespace engine
