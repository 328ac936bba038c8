#pragma once
// The busy indicator of the game's screens: a turning spinner that shows while the requests
// counted in its LoadingScript run.
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace skyvane {
class LoadingScript;
}  // namespace skyvane

namespace scenes::game {

// The indicator "Loading" at the position, its spinner the size given.
skyvane::LoadingScript& BusyIndicator(engine::GameObject& parent, engine::Vector2 position,
                                      float size);

}  // namespace scenes::game
