/*
 * Passes accepted clicks on to onClick's listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    // A refused click is dropped, not kept for later.
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

}  // namespace engine
