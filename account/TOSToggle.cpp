/*
 * Keeps the on and off objects and the guarded buttons in step with isTosAccepted: a click flips
 * the flag, then UpdateUI applies it, skipping unset references.
 */
#include "account/TOSToggle.h"

namespace skyvane {

void TOSToggle::UpdateUI() {
    if (toggleOnGO) {
        toggleOnGO->SetActive(isTosAccepted);
    }
    if (toggleOffGO) {
        toggleOffGO->SetActive(!isTosAccepted);
    }
    MakeButtonsInteractible();
}

void TOSToggle::MakeButtonsInteractible() {
    for (const auto& button : btnsToToggle) {
        if (button) {
            button->SetInteractable(isTosAccepted);
        }
    }
}

void TOSToggle::Btn_Toggle_OnClick() {
    isTosAccepted = !isTosAccepted;
    UpdateUI();
}

}  // namespace skyvane
