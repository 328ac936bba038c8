#pragma once
// "Managers": the first scene, holding the game's managers.
namespace scenes {

void BuildManagersScene();

}  // namespace scenes
