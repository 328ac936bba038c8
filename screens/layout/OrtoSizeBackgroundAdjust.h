#pragma once
// Moves backgrounds and overlay tops down once when the camera shows more than 960 units above
// and below its centre (tall phones), so that they stay where the layout put them against the
// top of the view.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Transform.h"

namespace skyvane {

class FollowCameraVertically;

class OrtoSizeBackgroundAdjust : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::Transform>> backgrounds;
    std::vector<engine::Ref<FollowCameraVertically>> cameraFollowingElements;
    std::vector<engine::Ref<engine::RectTransform>> overlayTopElements;
    bool alreadyShifted = false;

    // A negative size means the main camera's current size. Backgrounds move down by the size
    // beyond 960 and overlay tops by half of it, the first time only.
    void Setup(float newOrtoSize);

protected:
    void Start() override;

private:
    float m_ortoSize = 0.0f;
};

}  // namespace skyvane
