#pragma once
// The program: sets up the engine services from the config, starts the first scene and runs
// the frame loop in real time until the game quits or the run's time is up.
#include "engine/core/AppConfig.h"

namespace app {

// The length of one frame for the game's target frame rate; 60 frames per second while the
// game has not set one (-1).
double FrameSeconds(int targetFrameRate);

// Runs the game and returns the process's exit status.
int RunProgram(const engine::AppConfig& config);

}  // namespace app
