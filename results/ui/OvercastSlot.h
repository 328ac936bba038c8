#pragma once
// The animated sky condition of a row, a card or a panel: an object slot in the scene that a
// fresh copy of the sky's animated template replaces, standing where the old object stood.
#include "core/sky/WeatherOvercast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/time/DateTime.h"

namespace skyvane {

// Puts a copy of the animation under the slot object's parent, in its place, size and sibling
// position, destroys the old object and lets the slot name the copy. Nothing for an empty slot or
// an empty template.
void ReplaceOvercastObject(engine::Ref<engine::GameObject>& slot,
                           const engine::Template& animation);

// The animated template of the sky, at a local time of day or for now; empty without a picture
// manager.
engine::Template AnimatedOvercast(WeatherOvercast overcast, const engine::DateTime& timeOfDay);
engine::Template AnimatedOvercast(WeatherOvercast overcast);

}  // namespace skyvane
