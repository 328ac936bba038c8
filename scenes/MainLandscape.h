#pragma once
// The game scene's landscape: the sky that goes with the camera, the layers of hills under the
// main floor in seven columns, and the background manager with its three looks and effects.
#include "engine/core/GameObject.h"

namespace skyvane {
class BackgroundManager;
}  // namespace skyvane

namespace scenes::game {

// The manager goes under the camera, so its effects follow the view.
skyvane::BackgroundManager& BuildLandscape(engine::GameObject& camera);

}  // namespace scenes::game
