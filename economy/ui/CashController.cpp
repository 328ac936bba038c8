/*
 * Shows the player's cash and gems and keeps them in step with the profile and the active screen.
 * Awake finds the scene objects and follows screen changes; Start applies the balances already
 * known and then follows profile changes. Each balance passes through an outer setter, which
 * handles sound and visibility, and an inner one, which stores the value, writes the text and
 * fires the animation. First-update flags keep the initial balances from sounding or animating.
 */
#include "economy/ui/CashController.h"

#include <string>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

void CashController::Awake() {
    m_canvasGroup = engine::FindObjectOfType<engine::CanvasGroup>();
    if (m_canvasGroup) {
        // Transparent until SetCash or SetGems reveals it, so no text is seen before a balance is
        // known.
        m_canvasGroup->SetAlpha(0.0f);
    }
    m_anim = GetComponent<engine::Animator>();
    m_cam = engine::FindObjectOfType<CameraController>();
    if (m_cam) {
        m_screenChangeSubscription = m_cam->OnScreenChange.Subscribe([this](ScreenController*) {
            SetCashControllerState(GetCashControllerStateForCurrentScreen(m_cam.Get()));
        });
    }
}

void CashController::Start() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    // A profile that was loaded earlier may raise no further change, so its balances are taken
    // directly; without one, the first change brings them.
    if (const UserProfilePtr& profile = profiles->CurrentUserProfile()) {
        SetCash(profile->Cash);
        // The profile's Coins are the balance shown as gems.
        SetGems(profile->Coins);
    }
    m_profileSubscription = profiles->OnUserProfileChange.Subscribe(
        [this](const UserProfilePtr& profile) { HandleUserProfileChange(profile); });
}

void CashController::HandleUserProfileChange(const UserProfilePtr& userProfile) {
    if (userProfile == nullptr) {
        return;
    }
    SetCash(userProfile->Cash);
    SetGems(userProfile->Coins);
}

// Only a screen whose script asks for hidden balances gives Inactive; without a camera controller,
// an active screen or a script they stay shown.
CashController::CashControllerState CashController::GetCashControllerStateForCurrentScreen(
    CameraController* cam) {
    if (cam == nullptr) {
        return CashControllerState::Active;
    }
    ScreenController* active = cam->GetActiveScreen();
    if (active == nullptr) {
        return CashControllerState::Active;
    }
    auto* logic = active->GetComponent<ScreenScriptBase>();
    if (logic == nullptr) {
        return CashControllerState::Active;
    }
    return logic->BalancesOnScreen() == ScreenScriptBase::Balances::Hidden
               ? CashControllerState::Inactive
               : CashControllerState::Active;
}

void CashController::SetCashControllerState(CashControllerState state) {
    inactiveScreenState = state;
    // The screen subscription is kept while the object is inactive, so a later screen can switch
    // it on again.
    gameObject().SetActive(state == CashControllerState::Active);
}

void CashController::ShowCanvasGroup() {
    if (m_canvasGroup && m_canvasGroup->alpha() != 1.0f) {
        m_canvasGroup->SetAlpha(1.0f);
    }
}

void CashController::FireTrigger(const char* trigger) {
    // Balances can change while a screen hides them, and the animator is then not active.
    if (m_anim && m_anim->isActiveAndEnabled()) {
        m_anim->SetTrigger(trigger);
    }
}

void CashController::SetCash(std::int64_t amount) {
    AudioController* audio = AudioController::Instance();
    // This has to run before SetCashAmount overwrites cash. After the first update, going from 500
    // to 450 sounds just as 500 to 600 does, while a repeated 500 is silent.
    if (audio != nullptr && !firstCashAmountUpdate && amount != cash) {
        audio->PlayAudioClip_cash();
    }
    firstCashAmountUpdate = false;
    ShowCanvasGroup();
    SetCashAmount(amount);
}

void CashController::SetGems(std::int64_t amount) {
    AudioController* audio = AudioController::Instance();
    if (audio != nullptr && !firstCoinsAmountUpdate && amount != coins) {
        audio->PlayAudioClip_CoinSpin();
    }
    firstCoinsAmountUpdate = false;
    ShowCanvasGroup();
    SetCoinsAmount(amount);
}

void CashController::SetCashAmount(std::int64_t value) {
    // Returning here leaves isFirstUpdate as it is, so the flag falls with the first value that
    // differs from cash.
    if (value == cash) {
        return;
    }
    cash = value;
    if (textField) {
        textField->SetText(AuxiliaryMethods::IntegerFormat(std::to_string(value), ","));
    }
    if (!isFirstUpdate) {
        FireTrigger("CashChanged");
    }
    isFirstUpdate = false;
}

void CashController::SetCoinsAmount(std::int64_t value) {
    if (value == coins) {
        return;
    }
    coins = value;
    if (textFieldGems) {
        textFieldGems->SetText(AuxiliaryMethods::IntegerFormat(std::to_string(value), ","));
    }
    // Gems have their own flag, so the first cash value does not make the first gem value animate.
    if (!isFirstUpdateGem) {
        FireTrigger("GemsChanged");
    }
    isFirstUpdateGem = false;
}

}  // namespace skyvane
