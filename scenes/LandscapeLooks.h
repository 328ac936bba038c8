#pragma once
// The game scene's landscape pictures for the three looks of the background manager: four layers
// from far to near (far hills, middle hills, near hills, the foreground ground strip), one
// picture per layer, so a layer of several children shows it on its first and last child.
#include <array>
#include <string_view>
#include <vector>

#include "weather/ui/BackgroundManager.h"

namespace skyvane {

// The layers' file name endings, far to near; a picture is "Landscape/<Look><Layer>".
inline constexpr std::array<std::string_view, 4> kLandscapeLayers = {"Far", "Middle", "Near",
                                                                     "Ground"};

std::vector<BackgroundContainer> SunnyLandscape();
std::vector<BackgroundContainer> GreyLandscape();
std::vector<BackgroundContainer> SnowyLandscape();

// Gives the manager's three looks their layer pictures; the rest of each look stays scene data.
void AssignLandscapes(BackgroundManager& manager);

}  // namespace skyvane
