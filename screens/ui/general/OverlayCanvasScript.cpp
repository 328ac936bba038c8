/*
 * Swaps the scene's content for the bank and back by switching lists of objects, with the bank
 * object's own active flag as the record of whether it is open. Opening hides the 3D items and the
 * navbar objects, lowers the celebrity animator's flag and blocks sliding. Closing undoes these,
 * and wasShown carries from one to the other whether the flag has to be raised again. The first
 * reveal of the canvas runs apart from this, in a routine started on waking.
 */
#include "screens/ui/general/OverlayCanvasScript.h"

#include "account/UserProfileManager.h"
#include "bets/ui/PlaceBetScreen.h"
#include "economy/ui/OverlayBankScript.h"
#include "engine/core/Engine.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

namespace {

constexpr const char* kShowCelebrityOverlay = "showCelebrityOverlay";

}  // namespace

void OverlayCanvasScript::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
    m_canvasGroup = GetComponent<engine::CanvasGroup>();
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(0.0f);
        m_canvasGroup->SetInteractable(false);
        m_canvasGroup->SetBlocksRaycasts(false);
    }
    StartRoutine(ShowOnceProfileExists());
}

engine::Routine OverlayCanvasScript::ShowOnceProfileExists() {
    // The manager may not exist yet either, so the condition looks it up afresh at each check
    // instead of keeping a pointer.
    co_await engine::WaitUntil{[] {
        UserProfileManager* profiles = UserProfileManager::Instance();
        return profiles != nullptr && profiles->CurrentUserProfile() != nullptr;
    }};
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1.0f);
        m_canvasGroup->SetInteractable(true);
        m_canvasGroup->SetBlocksRaycasts(true);
    }
}

void OverlayCanvasScript::SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                       bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void OverlayCanvasScript::Btn_GoToBank() {
    // OpenBank and CloseBank use bankOverlay without a check of their own and rely on this one.
    if (!bankOverlay) {
        return;
    }
    if (bankOverlay->activeSelf()) {
        CloseBank();
    } else {
        OpenBank();
    }
}

void OverlayCanvasScript::OpenBank() {
    SetAllActive(scenario3DItems, false);
    SetAllActive(navigationBarObjects, false);
    if (celebrityOverlay && celebrityOverlay->isInitialized() &&
        celebrityOverlay->GetBool(kShowCelebrityOverlay)) {
        // Set only when the flag was really on, so that closing the bank does not raise an overlay
        // that was not showing before.
        wasShown = true;
        celebrityOverlay->SetBool(kShowCelebrityOverlay, false);
    }
    if (m_cam) {
        m_cam->disableSliding = true;
    }
    bankOverlay->SetActive(true);
    auto* bank = bankOverlay->GetComponent<OverlayBankScript>();
    // Only a bank without a chosen tab is sent to the item bundles; a tab chosen earlier stays.
    if (bank != nullptr && bank->selectedTab() == OverlayBankScript::SelectedTab::TabNone) {
        bank->Btn_ShowItemBundles();
    }
}

void OverlayCanvasScript::CloseBank() {
    SetAllActive(scenario3DItems, true);
    // Checked after the 3D items are back on, because activeInHierarchy also depends on the
    // parents. ReopenItemDeck relies on the script check made here.
    if (items3DCanvas && placeBetScreenScript && items3DCanvas->activeInHierarchy()) {
        ReopenItemDeck();
    }
    SetAllActive(navigationBarObjects, true);
    if (wasShown) {
        // Cleared even when the animator cannot take the flag, so the mark never carries over to a
        // later closing.
        wasShown = false;
        if (celebrityOverlay && celebrityOverlay->isInitialized()) {
            celebrityOverlay->SetBool(kShowCelebrityOverlay, true);
        }
    }
    if (m_cam) {
        m_cam->disableSliding = false;
    }
    // The bank gets OnHide while its object is still active; switching it off comes last.
    if (auto* bank = bankOverlay->GetComponent<OverlayBankScript>()) {
        bank->OnHide();
    }
    bankOverlay->SetActive(false);
}

void OverlayCanvasScript::ReopenItemDeck() {
    placeBetScreenScript->Btn_ShowItems_OnClick();
}

}  // namespace skyvane
