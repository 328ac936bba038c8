#pragma once
// Registers the builders of every named scene and template of the game with the running engine.
namespace scenes {

void RegisterScenes();

}  // namespace scenes
