/*
 * Switches a bet button between its three looks and lets it be pressed only in the active one.
 */
#include "bets/ui/PlaceBetButton.h"
#include "engine/core/GameObject.h"

namespace skyvane {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void PlaceBetButton::Awake() {
    m_button = GetComponent<engine::Button>();
}

void PlaceBetButton::IsActive(ButtonState state) {
    // A call while the button is hidden is dropped, not stored, so State() keeps the earlier value
    // and the caller has to set the state again once the button is visible.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // All three contents go off first, so at most one is on afterwards whichever was shown before.
    SetShown(buttonActiveContent, false);
    SetShown(buttonInactiveContent, false);
    SetShown(buttonNotEnoughCashContent, false);
    switch (state) {
        case ButtonState::Active:
            SetShown(buttonActiveContent, true);
            break;
        case ButtonState::Inactive:
            SetShown(buttonInactiveContent, true);
            break;
        case ButtonState::NotEnoughCash:
            SetShown(buttonNotEnoughCashContent, true);
            break;
        default:
            return;
    }
    m_state = state;
    if (m_button) {
        m_button->SetInteractable(state == ButtonState::Active);
    }
}

}  // namespace skyvane
