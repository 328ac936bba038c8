/*
 * One accepted flag drives the whole control: a click inverts it, then the on and off marks and
 * the guarded buttons are set again from it.
 */
#include "account/ui/TOSToggle.h"

#include "engine/device/Application.h"

namespace skyvane {

std::string TOSToggle::websiteHost = "https://skyvane.example.com";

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
    // Empty entries are skipped. With no isButtonAvailable set, acceptance alone decides.
    for (const auto& button : btnsToToggle) {
        if (button) {
            button->SetInteractable(isTosAccepted &&
                                    (!isButtonAvailable || isButtonAvailable(*button)));
        }
    }
}

void TOSToggle::Btn_Toggle_OnClick() {
    isTosAccepted = !isTosAccepted;
    UpdateUI();
}

void TOSToggle::Btn_Link_OnClick() {
    engine::Application::OpenURL(websiteHost + "/terms.html");
}

}  // namespace skyvane
