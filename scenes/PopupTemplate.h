#pragma once
// The popup template: a world-space canvas that covers the camera's view, with a dimmed
// backdrop, the panel, the icon, title, message and the three buttons, the glows, the spinner
// and the progress bar, and the animator that shows and hides it.
#include "engine/core/Template.h"

namespace scenes {

engine::Template PopupTemplate();

}  // namespace scenes
