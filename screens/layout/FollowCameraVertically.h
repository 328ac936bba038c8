#pragma once
// A background that follows the camera at a fraction of its movement (camera y / ratio plus an
// offset, and optionally the same along x), held at minPosY once the camera goes below it, and
// nudged by the device's user acceleration where there is a gyroscope. It moves after every
// frame's updates, so it follows where the camera ended up.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/world/Camera.h"

namespace skyvane {

class FollowCameraVertically : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Camera> followCamera;
    float ratio = 1.5f;
    float offsetInYAxis = 0.0f;
    engine::Vector3 objectPosition;
    bool followHorizontally = false;
    float ratioHorizontally = 1.5f;
    float offsetHorizontally = 0.0f;
    float minPosY = -3026.0f;
    float gyroAddY = 0.0f;
    float gyroAddX = 0.0f;

protected:
    void LateUpdate() override;
};

}  // namespace skyvane
