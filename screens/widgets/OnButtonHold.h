#pragma once
// A pointer-event trigger whose entries the scene sets up (a control that reacts while it is
// held); it adds no behaviour of its own.
#include "engine/ui/EventTrigger.h"

namespace skyvane {

class OnButtonHold : public engine::EventTrigger {};

}  // namespace skyvane
