/*
 * Clicks flip the state even without an image; Start has to run first to save the picture they
 * restore.
 */
#include "screens/widgets/ButtonTwoState.h"

namespace skyvane {

void ButtonTwoState::Start() {
    if (imageTarget) {
        notPressedSprite = imageTarget->sprite();
    }
}

void ButtonTwoState::OnClick() {
    isPressed = !isPressed;
    if (imageTarget) {
        imageTarget->SetSprite(isPressed ? pressedSprite : notPressedSprite);
    }
}

}  // namespace skyvane
