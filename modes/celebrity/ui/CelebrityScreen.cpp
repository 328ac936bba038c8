/*
 * Decides what the celebrity screen offers: waiting results, a running bet or nothing. Entering
 * leads through AfterEnter to UpdateUI, which shows results at once when some wait and otherwise
 * asks the manager for the celebrity's bets. OnBetsAnswer takes the bet the manager holds and
 * starts UpdateTimer, which counts down each second to the freeze and sets the button. The counter
 * m_visit changes on each entry and exit, so an answer to a request from an earlier visit is
 * ignored.
 */
#include "modes/celebrity/ui/CelebrityScreen.h"

#include <string>

#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/ui/ModeScreenSupport.h"

namespace skyvane {

namespace {

constexpr const char* kShowCelebrityOverlay = "showCelebrityOverlay";
// The same name starts and cancels the repeating call, so both must use this constant.
constexpr const char* kUpdateTimer = "UpdateTimer";

// Null means that no list is held, which differs from an empty list: UpdateUI puts the indicator
// out only for the latter.
const NotificationsManager::CelebrityNotificationList* CelebrityResults() {
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications == nullptr || !notifications->CurrentCelebrityNotifications()) {
        return nullptr;
    }
    return &*notifications->CurrentCelebrityNotifications();
}

bool CelebrityResultsWait() {
    const NotificationsManager::CelebrityNotificationList* results = CelebrityResults();
    return results != nullptr && !results->empty();
}

}  // namespace

void CelebrityScreen::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
}

void CelebrityScreen::Start() {
    SubscribeIndicators(AnnouncementNews::Ignored);
    if (CelebrityManager* celebrities = CelebrityManager::Instance()) {
        // Asked for ahead of the first bet; UpdateUI asks again while none are held.
        celebrities->GetCelebrityMultipliers(nullptr);
    }
}

CameraController* CelebrityScreen::Cam() const {
    return Navigator() != nullptr ? Navigator() : m_cam.Get();
}

void CelebrityScreen::OnEnter() {
    // Marks a new visit before a request can be sent, so the request carries this visit's number.
    ++m_visit;
    ClearUI();
    AssetManager* assets = AssetManager::Instance();
    if (celebrityImage && assets != nullptr && assets->celebritySprite) {
        celebrityImage->SetSprite(assets->celebritySprite);
    }
    if (playButton) {
        // Locked until UpdateUI or the timer knows what a press would do.
        playButton->SetInteractable(false);
    }
    // The overlay does not open on top of a bank overlay that is already visible.
    if (celebrityOverlayAnimator && (!bankOverlay || !bankOverlay->activeInHierarchy())) {
        celebrityOverlayAnimator->SetBool(kShowCelebrityOverlay, true);
    }
    AfterEnter();
}

void CelebrityScreen::OnExit() {
    // From here on a pending bets answer no longer matches and is dropped. It will then not end
    // the loading display either, so that is done here.
    ++m_visit;
    if (loading) {
        loading->FinishLoading();
    }
    StopAllRoutines();
    if (celebrityOverlayAnimator) {
        celebrityOverlayAnimator->SetBool(kShowCelebrityOverlay, false);
    }
    ClearUI();
}

void CelebrityScreen::ClearUI() {
    CancelInvoke();
    SetShown(imageWithCelebrityName, false);
    SetShown(celebrityNotificationsCounter, false);
}

void CelebrityScreen::AfterEnter() {
    LightIndicators();
    // When the player is sent on to a daily bonus, the bets are not requested and the button stays
    // locked.
    if (!JumpToWaitingDailyBonus(Cam(), dailyBonusScreen.Get())) {
        UpdateUI();
    }
}

void CelebrityScreen::SetButton(const char* key, bool interactable) {
    // A null key keeps the present label and changes only whether the button can be pressed.
    if (buttonPlayText && key != nullptr) {
        buttonPlayText->SetText(
            LocalizationManager::GetLocalizedValue(key, TextSizeChange::FirstLetterCapital));
    }
    if (playButton) {
        playButton->SetInteractable(interactable);
    }
}

void CelebrityScreen::SetTimer(const char* key) {
    if (timerText) {
        // Unlike in SetButton, a null key clears the text.
        timerText->SetText(key != nullptr ? LocalizationManager::GetLocalizedValue(key) : "");
    }
}

void CelebrityScreen::UpdateUI() {
    CelebrityManager* celebrities = CelebrityManager::Instance();
    const std::optional<CelebrityObject> noCelebrity;
    const std::optional<CelebrityObject>& celebrity =
        celebrities != nullptr ? celebrities->CurrentCelebrity() : noCelebrity;
    if (!celebrityNameText.empty()) {
        const std::string name = celebrity && celebrity->name && !celebrity->name->empty()
                                     ? *celebrity->name
                                     : LocalizationManager::GetLocalizedValue("celebrity.title");
        SetShown(imageWithCelebrityName, true);
        for (const engine::Ref<engine::Text>& label : celebrityNameText) {
            if (label) {
                label->SetText(name);
            }
        }
    }
    if (celebrityShortMessageText) {
        celebrityShortMessageText->SetText(
            LocalizationManager::GetLocalizedValue("celebrity.mesage"));
    }
    if (tutorialCelebrityScreen10) {
        tutorialCelebrityScreen10->ShowTutorialIfShould("");
    }
    if (const NotificationsManager::CelebrityNotificationList* results = CelebrityResults()) {
        // Waiting results take precedence over a running bet: with three of them the counter reads
        // 3, the button opens the results, and the return skips the bets request.
        if (!results->empty()) {
            SetTimer(nullptr);
            SetButton("results", true);
            SetShown(celebrityNotificationsCounter, true);
            if (celebrityNotificationsCounterText) {
                celebrityNotificationsCounterText->SetText(std::to_string(results->size()));
            }
            return;
        }
        SetShown(celebrityNotificationsIndicator, false);
    }
    // Past this test the manager is known to exist, because the celebrity came from it; the calls
    // below rely on that.
    if (!celebrity || !celebrity->celebrityID) {
        SetTimer("come.back.later");
        SetButton("unavailable", false);
        return;
    }
    if (!celebrities->CurrentCelebrityMultipliers) {
        celebrities->GetCelebrityMultipliers(nullptr);
    }
    SetTimer("contacting.celebrity");
    // The button is locked while the request runs but keeps its label, and OnBetsAnswer or the
    // timer settles it.
    SetButton(nullptr, false);
    if (loading) {
        loading->StartLoading();
    }
    engine::Ref<CelebrityScreen> self(this);
    const int visit = m_visit;
    celebrities->GetActiveCelebrityBetsByCelebrityId(
        *celebrity->celebrityID, [self, visit](const std::optional<CelebrityBetsServer>& answer) {
            // Both tests are needed: the screen may be gone, or it may have been left and entered
            // again, in which case the newer visit sends its own request.
            if (self && self->m_visit == visit) {
                self->OnBetsAnswer(answer.has_value());
            }
        });
}

void CelebrityScreen::OnBetsAnswer(bool answered) {
    if (loading) {
        loading->FinishLoading();
    }
    // A request that failed leaves nothing to count down to; the player comes back later.
    if (!answered) {
        SetTimer("come.back.later");
        SetButton(nullptr, false);
        return;
    }
    CelebrityManager* celebrities = CelebrityManager::Instance();
    // The answer tells only whether the request succeeded; the bet itself is read from the
    // manager, which must hold it by now.
    if (celebrities == nullptr || !celebrities->CelebrityBet) {
        SetTimer("no.bets.come.back.later");
        SetButton(nullptr, false);
        return;
    }
    m_betData = celebrities->CelebrityBet;
    // Called once directly so that the text does not wait a second for the first tick. If betting
    // has already closed, that tick finds it so and stops the repetition.
    UpdateTimer();
    InvokeRepeating(kUpdateTimer, 1.0, 1.0, [this] { UpdateTimer(); });
}

void CelebrityScreen::UpdateTimer() {
    if (!m_betData) {
        return;
    }
    const double now = NowUnixSeconds();
    // The bet has three phases. With a freeze at 1000 and an end at 2000, betting is open up to
    // and including 1000, 1500 shows "betting.ended" with "check", and 2001 shows "results".
    if (m_betData->betFreeze < now) {
        if (m_betData->timeEnds < now) {
            SetTimer(nullptr);
            SetButton("results", true);
        } else {
            SetTimer("betting.ended");
            SetButton("check", true);
        }
        // Nothing is left to count after the freeze, so the phase is not worked out again until
        // the screen is updated anew.
        CancelInvoke(kUpdateTimer);
        return;
    }
    // The list of participants picks the label: empty offers "play", otherwise "check". The
    // tutorial is asked for on each tick while the list is empty.
    if (m_betData->participants.empty()) {
        SetButton("play", true);
        if (tutorialCelebrityScreen1) {
            tutorialCelebrityScreen1->ShowTutorialIfShould("");
        }
    } else {
        SetButton("check", true);
    }
    if (timerText) {
        timerText->SetText(AuxiliaryMethods::TimeStampDeltaToReadableDate(
            AuxiliaryMethods::UnixTimeStampToLocalDateTime(m_betData->betFreeze) -
            engine::DateTime::Now()));
    }
}

void CelebrityScreen::Btn_Play_Click() {
    if (tutorialCelebrityScreen1) {
        tutorialCelebrityScreen1->Btn_ClaimThisTutorialState();
    }
    AudioController* audio = AudioController::Instance();
    CameraController* cam = Cam();
    // The target depends on the results waiting at the moment of the press, not on the label. A
    // "results" label set by UpdateTimer while none wait still slides to the bet screen.
    if (CelebrityResultsWait()) {
        if (audio != nullptr) {
            audio->PlayAudioClip_clickNotification();
        }
        if (cam != nullptr) {
            cam->TeleportToScreen(celebrityClaimBetScreen.Get());
        }
        return;
    }
    if (audio != nullptr) {
        audio->PlayAudioClip_windowSlideTopBottom();
    }
    if (cam != nullptr) {
        cam->SlideToScreen(celebrityBetScreen.Get(), std::any(), CameraController::slideSpeed,
                           false);
    }
}

void CelebrityScreen::HandleCelebrityNotificationsTrigger(
    const NotificationsManager::CelebrityNotificationList& notifications) {
    // The base class handles the news first, even when this screen is inactive or the list is
    // empty.
    IndicatorScreen::HandleCelebrityNotificationsTrigger(notifications);
    if (!isActiveAndEnabled() || notifications.empty()) {
        return;
    }
    CameraController* cam = Cam();
    // Being enabled is not enough: the screen is rewritten only while the camera shows it.
    // UpdateUI reads the list from the manager, not from the argument.
    if (cam != nullptr && cam->GetActiveScreen() == GetComponent<ScreenController>()) {
        UpdateUI();
    }
}

}  // namespace skyvane
