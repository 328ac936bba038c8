#include "core/startup/RestartScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace skyvane {

void RestartScreen::Start() {
    StartRoutine(Restart());
}

void RestartScreen::DestroyPersistentObjects() {
    // A manager that this build does not have is simply not found.
    for (std::string_view name : kPersistentObjectNames) {
        if (engine::GameObject* object = engine::GameObject::Find(name)) {
            engine::Destroy(object);
        }
    }
}

engine::Routine RestartScreen::Restart() {
    DestroyPersistentObjects();
    co_await engine::WaitForSeconds{kReloadDelaySeconds};
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
}

}  // namespace skyvane
