#pragma once
// "RestartScene": loaded alone to start the game over; its screen reloads "Managers".
namespace scenes {

void BuildRestartScene();

}  // namespace scenes
