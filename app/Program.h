#pragma once
// The program: sets up the engine services from the config, starts the first scene and runs
// the frame loop in real time until the game quits or the run's time is up.
#include "engine/core/AppConfig.h"

namespace app {

// Runs the game and returns the process's exit status.
int RunProgram(const engine::AppConfig& config);

}  // namespace app
