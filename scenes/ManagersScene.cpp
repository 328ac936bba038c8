#include "scenes/ManagersScene.h"

#include "core/settings/SettingsManager.h"
#include "engine/core/GameObject.h"

namespace scenes {

void BuildManagersScene() {
    engine::GameObject::Create("SettingsManager").AddComponent<skyvane::SettingsManager>();
}

}  // namespace scenes
