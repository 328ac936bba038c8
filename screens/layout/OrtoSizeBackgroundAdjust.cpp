/*
 * Start calls Setup with -1 to use the main camera's size, and the part beyond 960 becomes a
 * downward shift. A size of 1100 gives 140: backgrounds and followers go down by 140, overlay tops
 * by 70.
 */
#include "screens/layout/OrtoSizeBackgroundAdjust.h"

#include "core/AuxiliaryMethods.h"
#include "engine/log/Log.h"
#include "engine/world/Camera.h"
#include "screens/layout/FollowCameraVertically.h"

namespace skyvane {

namespace {

void MoveBy(engine::Transform& transform, engine::Vector3 offset) {
    transform.SetLocalPosition(transform.localPosition() + offset);
}

}  // namespace

void OrtoSizeBackgroundAdjust::Start() {
    Setup(-1.0f);
}

void OrtoSizeBackgroundAdjust::Setup(float newOrtoSize) {
    if (newOrtoSize < 0) {
        engine::Camera* camera = engine::Camera::main();
        newOrtoSize = camera != nullptr ? camera->orthographicSize : 960.0f;
    }
    m_ortoSize = newOrtoSize;
    float shift = m_ortoSize - 960.0f;
    engine::Log::Info("orto size: " + AuxiliaryMethods::FloatToString(m_ortoSize) +
                      ", pixel shift: " + AuxiliaryMethods::FloatToString(shift));
    // The flag is set only when a shift is applied, so a call with a small size leaves a later one
    // free to act.
    if (shift <= 0 || alreadyShifted) {
        return;
    }
    alreadyShifted = true;
    for (const auto& background : backgrounds) {
        if (background) {
            MoveBy(*background, {0, -shift, 0});
        }
    }
    // Followers rewrite their position in every late update, so the shift has to go into their
    // offset.
    for (const auto& follower : cameraFollowingElements) {
        if (follower) {
            follower->offsetInYAxis -= shift;
        }
    }
    for (const auto& element : overlayTopElements) {
        if (element) {
            MoveBy(*element, {0, -shift / 2.0f, 0});
        }
    }
}

}  // namespace skyvane
