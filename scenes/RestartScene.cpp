/*
 * Creates the scene's one object, which carries just the restart screen component.
 */
#include "scenes/RestartScene.h"

#include "core/startup/RestartScreen.h"
#include "engine/core/GameObject.h"

namespace scenes {

void BuildRestartScene() {
    engine::GameObject::Create("RestartScreen").AddComponent<skyvane::RestartScreen>();
}

}  // namespace scenes
