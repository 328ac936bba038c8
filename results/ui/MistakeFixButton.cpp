/*
 * Shows a fix offer or its cancel picture, and a parameter's mistake count, by switching sprites
 * and scene objects that may be unset.
 */
#include "results/ui/MistakeFixButton.h"

#include "results/ui/Labels.h"

namespace skyvane {

void MistakeFixButton::Start() {
    buttonImage = buttonObject ? buttonObject->GetComponent<engine::Image>() : nullptr;
    SetButtonState(FixButtonState::FixButtonNormal);
}

void MistakeFixButton::SetButtonState(FixButtonState state) {
    // There is no image until Start, which then sets the normal picture, so a state asked for
    // earlier is dropped; SetActive needs no image.
    if (!buttonImage) {
        return;
    }
    const bool cancel = state == FixButtonState::FixButtonCancel;
    buttonImage->SetSprite(cancel ? cancelButtonSprite : normalButtonSprite);
    SetShown(buttonTextObject, !cancel);
}

void MistakeFixButton::SetActive(bool active) {
    SetShown(buttonObject, active);
}

void WeatherParameterMistake::Setup(std::int32_t mistakesValue) {
    MistakesValue = mistakesValue;
    SetShown(incorrectGO, HasMistakes());
    SetShown(correctGO, !HasMistakes());
    SetTextIfSet(mistakesNumberText, std::to_string(mistakesValue));
}

}  // namespace skyvane
