/*
 * Turns its object a fixed step each frame until it is inactive in the hierarchy.
 */
#include "core/shell/LoadinImageRotator.h"

#include "engine/core/GameObject.h"
#include "engine/world/Transform.h"

namespace skyvane {

void LoadinImageRotator::Start() {
    StartRoutine(Spin());
}

engine::Routine LoadinImageRotator::Spin() {
    while (gameObject().activeInHierarchy()) {
        if (auto* transform = GetComponent<engine::Transform>()) {
            // A rotationSpeed of 3 at 60 frames a second gives 180 degrees a second.
            transform->Rotate(engine::Vector3(0.0f, 0.0f, -rotationSpeed));
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace skyvane
