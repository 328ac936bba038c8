#pragma once
// The game scene "Main": the navigator's camera with its floors (the navbar's five screens, the
// bet screens above them, the isolated screens below), the overlay with the balances and the
// navbar, the landscape that follows the station's weather, the touch handler and the home
// screen with its tutorials.
namespace scenes {

void BuildMainScene();

}  // namespace scenes
