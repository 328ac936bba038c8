#pragma once
// The end of a game that cannot go on without the backend: the provider list or the player's
// profile did not arrive even after the retries. The player is told why before the game closes,
// and the process says so in its exit status.
#include "engine/core/Routine.h"

namespace skyvane {

// The exit status of a game that quit because the backend could not be reached.
inline constexpr int kNetworkFailureExitStatus = 4;

// Shows the OK popup "title.oops" / "login.error.restart", whose OK quits with
// kNetworkFailureExitStatus. It waits for a popup manager (none is loaded while the first-run
// settings show alone), and shows the popup again when another one replaces it, so that the
// player always learns why the game is ending. Quits at once when no popup can be made.
engine::Routine QuitAfterNetworkFailure();

}  // namespace skyvane
