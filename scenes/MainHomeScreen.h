#pragma once
// The game scene's home screen: the current weather with the station button, the play and
// results buttons, the busy indicator, the landscape's sheep, balloon and cloud, and the
// tutorials, which dim the rest of the screen while they show.
#include "engine/core/GameObject.h"

namespace skyvane {
class HomeScreen;
}  // namespace skyvane

namespace scenes::game {

struct HomeScreenParts {
    skyvane::HomeScreen* logic = nullptr;
    // Everything but the tutorials.
    engine::GameObject* content = nullptr;
    engine::GameObject* balloon = nullptr;
};

// The slider screen "HomeScreen" at the origin; its play button leads to the bet floor.
HomeScreenParts BuildHomeScreen(int betFloor);

}  // namespace scenes::game
