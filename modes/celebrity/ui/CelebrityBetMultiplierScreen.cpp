/*
 * Takes a chosen stake and multiplier through to a sent vote. Activation copies the manager's bet,
 * the setters refresh the shown product, and OK runs its checks before handing the vote to the
 * manager. The answer comes back through a callback to one handler, which either starts the
 * routine back to the celebrity screen or reports the failure; both ways end with the panel closed
 * and the covered bet area visible again.
 */
#include "modes/celebrity/ui/CelebrityBetMultiplierScreen.h"

#include <string>

#include "account/UserProfileManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/core/Engine.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/celebrity/ui/SwipeHorizontallyMultipliers.h"
#include "modes/ui/ModeScreenSupport.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

namespace {

// The pointer is borrowed from the manager and is null when there is no manager or no profile, so
// use it within the call and don't store it.
const UserProfileDataObject* HeldProfile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr ? profiles->CurrentUserProfile().get() : nullptr;
}

void ShowRefusal(const char* key) {
    ShowOopsPopup(LocalizationManager::GetLocalizedValue(key), PopupIcon::None,
                  TextSizeChange::Uppercase);
}

}  // namespace

void CelebrityBetMultiplierScreen::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
}

void CelebrityBetMultiplierScreen::OnEnable() {
    // The bet screen opens the panel over the bet it shows, which is the manager's current one.
    CelebrityManager* celebrities = CelebrityManager::Instance();
    // This is a copy, so a later change of the manager's bet reaches the panel only when it is
    // next activated.
    m_betData = celebrities != nullptr ? celebrities->CelebrityBet : std::nullopt;
}

void CelebrityBetMultiplierScreen::OnEnter() {
    WriteWager();
    ClosePanel();
    StartRoutine(AfterEnter());
}

void CelebrityBetMultiplierScreen::OnExit() {
    StopAllRoutines();
    ClosePanel();
}

// A non-empty participants list means the player has already joined, so there is nothing left to
// choose and the panel leaves at once.
engine::Routine CelebrityBetMultiplierScreen::AfterEnter() {
    CelebrityManager* celebrities = CelebrityManager::Instance();
    if (celebrities != nullptr && celebrities->CurrentCelebrityBets() && m_betData &&
        !m_betData->participants.empty()) {
        engine::Routine leave = GoToMainCelebrityScreen();
        co_await std::move(leave);
    }
}

void CelebrityBetMultiplierScreen::SetWager(std::int64_t valueToSet) {
    wagerValue = valueToSet;
    WriteWager();
}

void CelebrityBetMultiplierScreen::SetMultiplier(std::int32_t setTo) {
    multiplier = setTo;
    WriteWager();
}

void CelebrityBetMultiplierScreen::WriteWager() {
    if (wagerText) {
        // A stake of 200 with multiplier 3 shows 600; the product is computed in 64 bits because
        // wagerValue is.
        wagerText->SetText("<sprite=0>" + std::to_string(wagerValue * multiplier));
    }
}

void CelebrityBetMultiplierScreen::ClosePanel() {
    SetShown(celebrityPlaceBetScreen, true);
    gameObject().SetActive(false);
}

void CelebrityBetMultiplierScreen::Btn_Ok_Click(bool /*agree*/) {
    if (!m_betData || !m_betData->betID) {
        ShowRefusal("celebrity.no.bet");
        return;
    }
    const UserProfileDataObject* profile = HeldProfile();
    // Compares the stake before the multiplier: 200 at x3 needs 200 in cash although the panel
    // shows 600, since the multiplier is paid for in Coins below.
    if (profile != nullptr && profile->Cash < wagerValue) {
        ShowRefusal("not.enough.coins");
        return;
    }
    const std::int32_t price = horizontalSwipe ? horizontalSwipe->hardCurrencyCosts : 0;
    if (profile != nullptr && profile->Coins < price) {
        ShowRefusal("not.enough.gems");
        return;
    }
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->ShowPopupLoading(false);
        popups->setMainImageVisibility(false);
    }
    // Without a manager the empty answer takes the same failure path as a refused vote, so the
    // player still gets a popup and the panel closes.
    CelebrityManager* celebrities = CelebrityManager::Instance();
    if (celebrities == nullptr) {
        OnVoteAnswer(std::nullopt);
        return;
    }
    VoteDataObject vote(profile != nullptr ? profile->UserID.value_or("") : "", wagerValue,
                        multiplier, voteAgree);
    // The answer can arrive after the screen is gone, so the callback holds a Ref and tests it
    // before the call.
    engine::Ref<CelebrityBetMultiplierScreen> self(this);
    celebrities->SendVoteRequestToServer(std::move(vote), *m_betData->betID,
                                         [self](const std::optional<CelebrityBetObject>& answer) {
                                             if (self) {
                                                 self->OnVoteAnswer(answer);
                                             }
                                         });
}

void CelebrityBetMultiplierScreen::OnVoteAnswer(const std::optional<CelebrityBetObject>& answer) {
    // Only an answer that carries a betID counts as accepted; one with just an error has its text
    // appended in brackets to the general message.
    if (answer && answer->betID) {
        if (horizontalSwipe) {
            horizontalSwipe->readInput = true;
        }
        if (tutorialCelebrityScreen9) {
            tutorialCelebrityScreen9->Btn_ClaimThisTutorialState();
        }
        if (tableAnimator) {
            tableAnimator->SetTrigger("WaveMessage");
        }
        StartRoutine(GoToMainCelebrityScreen());
        return;
    }
    std::string message = LocalizationManager::GetLocalizedValue("something.wrong");
    if (answer && answer->error) {
        message += "(" + *answer->error + ")";
    }
    ShowOopsPopup(message, PopupIcon::None, TextSizeChange::Uppercase);
    ClosePanel();
}

engine::Routine CelebrityBetMultiplierScreen::GoToMainCelebrityScreen() {
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->HidePopup(true);
    }
    // A popup that is still there blocks animated moves; it is gone on the next frame.
    co_await engine::NextFrame{};
    if (m_cam && celebrityScreen) {
        m_cam->SlideToScreen(celebrityScreen.Get(), std::any(), CameraController::slideSpeed,
                             false);
    }
    // Closing comes last because it deactivates the object this routine was started on.
    ClosePanel();
}

}  // namespace skyvane
