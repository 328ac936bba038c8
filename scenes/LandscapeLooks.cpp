/*
 * Loads the sprites of the three landscape looks and puts them into a BackgroundManager, one
 * single-sprite container per layer, in the order of kLandscapeLayers.
 */
#include "scenes/LandscapeLooks.h"

#include <string>

#include "engine/resources/Resources.h"

namespace skyvane {

namespace {

// Joins folder, look and layer into the resource path, so "Sunny" with "Far" loads
// "Landscape/SunnyFar"; the look must match the picture names exactly.
std::vector<BackgroundContainer> LayersOf(std::string_view look) {
    std::vector<BackgroundContainer> layers;
    layers.reserve(kLandscapeLayers.size());
    for (std::string_view layer : kLandscapeLayers) {
        std::string path = "Landscape/";
        path.append(look).append(layer);
        layers.push_back({{engine::Resources::LoadSprite(path)}});
    }
    return layers;
}

}  // namespace

std::vector<BackgroundContainer> SunnyLandscape() {
    return LayersOf("Sunny");
}

std::vector<BackgroundContainer> GreyLandscape() {
    return LayersOf("Grey");
}

std::vector<BackgroundContainer> SnowyLandscape() {
    return LayersOf("Snowy");
}

void AssignLandscapes(BackgroundManager& manager) {
    manager.sunnyBackground.backgroundSprites = SunnyLandscape();
    manager.greyBackground.backgroundSprites = GreyLandscape();
    manager.snowBackground.backgroundSprites = SnowyLandscape();
}

}  // namespace skyvane
