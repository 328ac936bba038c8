/*
 * Keeps a menu label in step with the profile's cash. Start writes the current balance, then
 * subscribes, so later profiles reach the label through SetCashAmount, which writes the text first
 * and signals only a value that differs from the last one.
 */
#include "economy/ui/MenuCashController.h"

#include <string>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "engine/core/GameObject.h"

namespace skyvane {

void MenuCashController::Start() {
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        if (const UserProfilePtr& profile = profiles->CurrentUserProfile()) {
            SetCashAmount(profile->Cash);
        }
        m_profileSubscription =
            profiles->OnUserProfileChange.Subscribe([this](const UserProfilePtr& profile) {
                if (profile != nullptr) {
                    SetCashAmount(profile->Cash);
                }
            });
    }
    // Only the label's children are hidden; its text is still written meanwhile.
    SetActive(false);
}

void MenuCashController::SetCashAmount(std::int64_t value) {
    // The field starts at 0, so a first balance of 500 already counts as a change, while one of 0
    // is silent.
    const bool changed = value != cash;
    cash = value;
    if (textField) {
        textField->SetText("$" + AuxiliaryMethods::IntegerFormat(std::to_string(value), ","));
    }
    if (!changed) {
        return;
    }
    if (iconAnimator && iconAnimator->isInitialized()) {
        iconAnimator->SetTrigger("Shake");
    }
    if (cashReceivedAudio && cashReceivedAudio->isActiveAndEnabled()) {
        cashReceivedAudio->source.Play();
    }
}

void MenuCashController::SetActive(bool flag) {
    if (!textField) {
        return;
    }
    for (const auto& child : textField->gameObject().children()) {
        child->SetActive(flag);
    }
}

}  // namespace skyvane
