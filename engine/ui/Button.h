#pragma once
// A button raises onClick when the player taps it: a press and a release over it, while it is
// interactable, without a drag that something else (a scroll view around it) took over.
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    ControlEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
