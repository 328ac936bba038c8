/*
 * Shows one resolved bet and claims it. Entering resets the views and starts AfterEnter, which
 * leaves for a waiting daily bonus or, with no result, for the celebrity screen, and otherwise
 * copies the first result into betToClaim and fills the widgets of all views at once. The buttons
 * then only switch views, with a timed hand-over from the animator to the swipe script on the
 * results view. Claiming chains two requests, the claim and a refresh of the notifications, before
 * the player is sent back.
 */
#include "modes/celebrity/ui/CelebrityClaimBetScreen.h"

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/settings/SettingsManager.h"
#include "core/sky/WeatherOvercast.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "modes/celebrity/ui/SwipeVerticallyToTurn.h"
#include "modes/ui/ModeScreenSupport.h"
#include "results/NotificationsManager.h"

namespace skyvane {

namespace {

constexpr const char* kPresentFunctionality = "presentFunctionality";
// The presentation leaves the first card facing the player within this time.
constexpr double kPresentationSeconds = 2.3;

// The branch is picked at compile time, so a widget type needs only the setter it uses: text for
// labels, a sprite for images. Empty references in the list are skipped.
template <typename Widget, typename Value>
void SetAll(const std::vector<engine::Ref<Widget>>& widgets, const Value& value) {
    for (const engine::Ref<Widget>& widget : widgets) {
        if (widget) {
            if constexpr (std::is_same_v<Widget, engine::Text>) {
                widget->SetText(value);
            } else {
                widget->SetSprite(value);
            }
        }
    }
}

engine::SpritePtr StaticSky(std::int32_t code, const engine::DateTime& at) {
    AssetManager* assets = AssetManager::Instance();
    return assets != nullptr
               ? assets->GetSpriteStatic(static_cast<WeatherOvercast>(code), at, false, false)
               : nullptr;
}

// Gives the number without its unit, so that a range can carry the unit once at its end, as in "18
// to 24" followed by the unit.
std::string Temperature(float celsius) {
    return AuxiliaryMethods::FloatToString(AuxiliaryMethods::GetTemperatureToSetUnits(celsius));
}

}  // namespace

void CelebrityClaimBetScreen::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
    if (!m_animator) {
        m_animator = GetComponent<engine::Animator>();
    }
}

void CelebrityClaimBetScreen::Start() {
    // Of the four handlers only the daily bonus one is given. It holds a bare this, so the
    // subscriptions are kept as a member of the screen they call.
    m_subscriptions = SubscribeToManagerNews(
        {nullptr, nullptr,
         [this](const DailyBonusServer* bonus) { HandleDailyBonusTrigger(bonus); }, nullptr});
}

CameraController* CelebrityClaimBetScreen::Cam() const {
    // The navigator comes first; the camera found in Awake serves while there is none.
    return Navigator() != nullptr ? Navigator() : m_cam.Get();
}

void CelebrityClaimBetScreen::OnEnter() {
    ClearUI();
    StartRoutine(AfterEnter());
}

void CelebrityClaimBetScreen::OnExit() {
    // A pending TurnSwipeOnAfterAnim would otherwise switch the animator off and the swipe input
    // on after the player has left.
    StopAllRoutines();
    ClearUI();
}

void CelebrityClaimBetScreen::ClearUI() {
    if (m_animator) {
        // TurnSwipeOnAfterAnim leaves the animator disabled, so it is enabled again before its
        // flag is cleared.
        m_animator->SetEnabled(true);
        m_animator->SetBool(kPresentFunctionality, false);
    }
    if (verticalSwipeScript) {
        verticalSwipeScript->ReadInput(false);
    }
    SetActiveScreen(WeatherWas);
    CancelInvoke();
}

void CelebrityClaimBetScreen::SetActiveScreen(int whichOne) {
    // All three are hidden first, so at most one view is visible. A number that names no view
    // falls through to the weather view.
    SetShown(weatherWasScreen, false);
    SetShown(resultsScreen, false);
    SetShown(winLooseCanvas, false);
    if (whichOne == WinLoose) {
        SetShown(winLooseCanvas, true);
    } else if (whichOne == Results) {
        SetShown(resultsScreen, true);
    } else {
        SetShown(weatherWasScreen, true);
    }
}

CelebrityClaimBetScreen::View CelebrityClaimBetScreen::ActiveView() const {
    // The view is read from the objects' own active state; no separate field has to be kept in
    // step with SetActiveScreen.
    if (winLooseCanvas && winLooseCanvas->activeSelf()) {
        return WinLoose;
    }
    if (resultsScreen && resultsScreen->activeSelf()) {
        return Results;
    }
    return WeatherWas;
}

void CelebrityClaimBetScreen::GoBack(CameraController& cam, ScreenController& target) {
    // One press goes back one view: win or loss, then results, then weather, and only from there
    // to the target screen.
    if (winLooseCanvas && winLooseCanvas->activeSelf()) {
        SetActiveScreen(Results);
    } else if (resultsScreen && resultsScreen->activeSelf()) {
        SetActiveScreen(WeatherWas);
    } else {
        cam.TeleportToScreen(&target);
    }
}

engine::Routine CelebrityClaimBetScreen::AfterEnter() {
    // The daily bonus is tested before the results, so a player with both is sent to the bonus
    // first and this screen stays unfilled.
    if (JumpToWaitingDailyBonus(Cam(), dailyBonusScreen.Get())) {
        co_return;
    }
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications == nullptr || !notifications->CurrentCelebrityNotifications() ||
        notifications->CurrentCelebrityNotifications()->empty()) {
        if (CameraController* cam = Cam()) {
            cam->TeleportToScreen(celebrityScreen.Get());
        }
        co_return;
    }
    // The entry is copied, so the claim still names the result on show if the manager's list
    // changes meanwhile.
    betToClaim = notifications->CurrentCelebrityNotifications()->front();
    Fill(*betToClaim);
}

bool CelebrityClaimBetScreen::PlayerWasRight(bool celebrityWasCorrect, std::int32_t voted) {
    // A vote of 0 is agreement and 1 disagreement; another number is never right. A wrong
    // celebrity and a vote of 1 give true.
    return (celebrityWasCorrect && voted == 0) || (!celebrityWasCorrect && voted == 1);
}

void CelebrityClaimBetScreen::Fill(const ResolvedCelebrityBetNotificationServer& bet) {
    if (rewardPointsText) {
        rewardPointsText->SetText("<sprite=0> " + std::to_string(bet.rewardPoints));
    }
    if (rewardCashText) {
        rewardCashText->SetText("<sprite=0> " + std::to_string(bet.rewardCash));
    }
    // The bet's end in local time serves twice: as the text shown and as the moment for which the
    // sky sprites are chosen.
    const engine::DateTime ended = AuxiliaryMethods::UnixTimeStampToLocalDateTime(bet.betEnded);
    SetAll(textTime, AuxiliaryMethods::DateNormalizedString(ended));
    SetAll(textCity, bet.cityName.value_or(""));
    SetAll(weatherWasTemperatureText, Temperature(static_cast<float>(bet.actualWeather.temp_c)) +
                                          SettingsManager::GetTemperatureUnits());
    SetAll(weatherWasOvercast, StaticSky(bet.actualWeather.overcast, ended));
    FillForecast(bet, ended);
    FillDecision(bet);
}

void CelebrityClaimBetScreen::FillForecast(const ResolvedCelebrityBetNotificationServer& bet,
                                           const engine::DateTime& ended) {
    SetAll(textTemperaturePrediction,
           Temperature(static_cast<float>(bet.celebrityTemperatureCelsiusMin)) + " to " +
               Temperature(static_cast<float>(bet.celebrityTemperatureCelsiusMax)) +
               SettingsManager::GetTemperatureUnits());
    // The temperatures are already written at this point. With fewer than two skies both images
    // keep what they had, as indexing the list would read past its end.
    if (bet.celebrityOvercast.size() < 2) {
        engine::Log::Warning("There are less than 2 overcasts in celebrity bet (id=" +
                             bet.notification_id.value_or("") + "), aborting image set.");
        return;
    }
    SetAll(overcast0, StaticSky(bet.celebrityOvercast[0], ended));
    SetAll(overcast1, StaticSky(bet.celebrityOvercast[1], ended));
}

void CelebrityClaimBetScreen::FillDecision(const ResolvedCelebrityBetNotificationServer& bet) {
    const bool disagreed = bet.participant.voted != 0;
    SetAll(celebBoardPlayerDecisionText,
           LocalizationManager::GetLocalizedValue(disagreed ? "disagreed" : "agreed"));
    SetAll(celebBoardPlayerDecisionImage,
           disagreed ? playerDecisionDisagreedBack : playerDecisionAgreedBack);
    // Both backs must be set, since the index is 0 or 1 depending on the result.
    if (celebrityBackSprite.size() >= 2 && !celebrityBackImages.empty()) {
        SetAll(celebrityBackImages, celebrityBackSprite[bet.celebrityWasCorrect ? 0 : 1]);
    }
    if (textRightWrong) {
        const bool right = PlayerWasRight(bet.celebrityWasCorrect, bet.participant.voted);
        // The sentence is joined from two localized parts. A vote of 1 against a wrong celebrity
        // takes "you.disagreed.and" and "you.were.right", then a space between them and a final
        // exclamation mark.
        textRightWrong->SetText(
            LocalizationManager::GetLocalizedValue(disagreed ? "you.disagreed.and"
                                                             : "you.agreed.and") +
            " " +
            LocalizationManager::GetLocalizedValue(right ? "you.were.right" : "you.were.wrong") +
            "!");
    }
}

void CelebrityClaimBetScreen::Btn_ShowResultsScreen() {
    SetActiveScreen(Results);
    if (m_animator) {
        // The animator may still be off from an earlier presentation, and the flag needs it
        // running to play the cards in.
        m_animator->SetEnabled(true);
        m_animator->SetBool(kPresentFunctionality, true);
    }
    if (verticalSwipeScript) {
        verticalSwipeScript->setActiveItem(0);
    }
    StartRoutine(TurnSwipeOnAfterAnim());
}

engine::Routine CelebrityClaimBetScreen::TurnSwipeOnAfterAnim() {
    // The swipe script waits until the presentation is over, so that the animator and the player's
    // finger do not move the cards at the same time.
    co_await engine::WaitForSeconds{kPresentationSeconds};
    if (m_animator) {
        m_animator->SetEnabled(false);
    }
    if (verticalSwipeScript) {
        // The script is set up before its input is turned on, so the first swipe meets prepared
        // items.
        verticalSwipeScript->Setup();
        verticalSwipeScript->ReadInput(true);
        verticalSwipeScript->setItemsAligning(true);
    }
}

void CelebrityClaimBetScreen::Btn_ClaimNotification() {
    // Without a filled result there is nothing to claim, and the button does nothing.
    if (betToClaim) {
        ClaimNotification(betToClaim->notification_id.value_or(""));
    }
}

void CelebrityClaimBetScreen::ClaimNotification(std::string notificationId) {
    if (PopupManager* popups = PopupManager::Instance()) {
        // The loading popup covers both requests. The success path hides it at the end, while a
        // failed claim shows an error popup.
        popups->ShowPopupLoading(false);
        popups->setMainImageVisibility(false);
    }
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications == nullptr) {
        ShowOopsPopup(LocalizationManager::GetLocalizedValue("info.something.wrong.try.again"),
                      PopupIcon::None, TextSizeChange::Default);
        return;
    }
    // The answers can arrive after the screen is gone, so the callbacks hold a reference that can
    // be tested instead of a bare this.
    engine::Ref<CelebrityClaimBetScreen> self(this);
    notifications->ClaimCelebrityNotificationForUser(
        std::move(notificationId), [self](const std::optional<CelebrityBetObject>& claimed) {
            // Two failures are told apart: no answer at all gives the general text, while an
            // answer with an error adds its reason.
            if (!claimed) {
                ShowOopsPopup(
                    LocalizationManager::GetLocalizedValue("info.something.wrong.try.again"),
                    PopupIcon::None, TextSizeChange::Default);
                return;
            }
            if (claimed->error) {
                ShowOopsPopup(
                    LocalizedWithReason("info.something.wrong.try.again", *claimed->error),
                    PopupIcon::None, TextSizeChange::Default);
                return;
            }
            NotificationsManager* manager = NotificationsManager::Instance();
            if (manager == nullptr) {
                return;
            }
            // The notifications are fetched again before the teleport, so that the celebrity
            // screen decides from the list after the claim. The callback does not look at the list
            // it gets, so the player returns even when the refresh brings none.
            manager->GetCurrentNotifications(
                [self](const std::optional<NotificationsManager::NotificationList>&) {
                    // The profile update and the popup do not need the screen and run even when it
                    // is gone; only the teleport tests self.
                    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
                        profiles->UpdateUserProfile();
                    }
                    if (PopupManager* popups = PopupManager::Instance()) {
                        popups->HidePopup(false);
                    }
                    if (self) {
                        if (CameraController* cam = self->Cam()) {
                            cam->TeleportToScreen(self->celebrityScreen.Get());
                        }
                    }
                });
        });
}

void CelebrityClaimBetScreen::HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus) {
    CameraController* cam = Cam();
    // The news can come while another screen is shown, and only an active screen may move the
    // player.
    if (isActiveAndEnabled() && dailyBonus != nullptr && dailyBonus->IsBonusAvailable() &&
        cam != nullptr) {
        cam->TeleportToScreen(dailyBonusScreen.Get());
    }
}

}  // namespace skyvane
