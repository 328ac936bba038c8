#pragma once
// The scenes of the road into the game: the first-run settings, the location permission, the
// location check and the front weather scene.
namespace scenes {

void BuildInitialSettingsScene();
void BuildAskPermissionsScene();
void BuildLocationServiceScene();
void BuildWeatherAppScene();

}  // namespace scenes
