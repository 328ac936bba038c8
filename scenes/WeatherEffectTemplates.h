#pragma once
// The front scene's weather effects as particle templates, one per effect type: drops, flakes,
// flashes, fog banks, drifting clouds and, for clear nights, falling sparkles. They are drawn
// on the "Foreground" layer in world units of a 1080 by 1920 screen centred on the origin.
#include "engine/core/Template.h"

namespace scenes {

engine::Template ClearEffectTemplate();
engine::Template ClearNightEffectTemplate();
engine::Template PartlyCloudyEffectTemplate();
engine::Template PartlyCloudyNightEffectTemplate();
engine::Template CloudyEffectTemplate();
engine::Template RainEffectTemplate();
engine::Template StormEffectTemplate();
engine::Template FogEffectTemplate();
engine::Template SnowEffectTemplate();

}  // namespace scenes
