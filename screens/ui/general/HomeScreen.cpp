/*
 * Runs the main screen's entry as a chain of waits on data the managers hold. Awake and Start
 * subscribe to manager events; OnEnter, or a focus change while home is active, leads to Enter,
 * which locks the controls and starts AfterEnter. That routine unlocks them step by step, then
 * shows badges, tutorials, the rating prompt or the daily bonus. The trigger handlers serve both
 * ways in: AfterEnter uses them for data already present, the subscriptions for data that changes
 * later.
 */
#include "screens/ui/general/HomeScreen.h"

#include <string>

#include "account/UserProfileManager.h"
#include "bets/BetsManager.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/world/Transform.h"
#include "location/LocationManager.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/quick/QuickModeManager.h"
#include "results/NotificationsManager.h"
#include "screens/navigation/IsolatedScreenController.h"
#include "screens/navigation/ScreenWithData.h"
#include "weather/WeatherDataManager.h"

namespace skyvane {

namespace {

bool HasProfile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr && profiles->CurrentUserProfile() != nullptr;
}

bool HasNotifications() {
    NotificationsManager* notifications = NotificationsManager::Instance();
    return notifications != nullptr && notifications->CurrentNotifications().has_value();
}

bool HasDailyBonus() {
    DailyBonusManager* bonus = DailyBonusManager::Instance();
    return bonus != nullptr && bonus->DailyBonus() != nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void HomeScreen::Awake() {
    m_screenCtrl = GetComponent<ScreenController>();
    // The first Awake reads 0 and stores 1. WillShowRatingScreen compares this count with
    // kLoadsBeforeRating.
    gameLoadedTimes = engine::PlayerPrefs::GetInt("gameLoadedTimes", 0) + 1;
    engine::PlayerPrefs::SetInt("gameLoadedTimes", gameLoadedTimes);
    if (m_screenCtrl) {
        m_screenCtrl->SetEnabled(false);
    }
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->HidePopup(false);
    }
    WeatherDataManager* weather = WeatherDataManager::Instance();
    // Returning here skips only the weather subscription; a step added below it would be lost too
    // when the manager is absent.
    if (weather == nullptr) {
        engine::Log::Error("Weather data manager is null!");
        return;
    }
    // The weather passed in is ignored, because the widget also needs the station's location and
    // reads both from their managers.
    m_weatherSubscription = weather->OnCurrentWeatherChange.Subscribe(
        [this](const std::optional<CurrentWeatherServer>&) { UpdateWeatherWidget(); });
}

void HomeScreen::Start() {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        m_notificationsSubscription = notifications->OnCurrentNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::NotificationList& list) {
                HandleNotificationsTrigger(list);
            });
        m_celebrityNotificationsSubscription =
            notifications->OnCurrentCelebrityNotificationsUpdate.Subscribe(
                [this](const NotificationsManager::CelebrityNotificationList& list) {
                    HandleCelebrityNotificationsTrigger(list);
                });
    }
    if (DailyBonusManager* bonus = DailyBonusManager::Instance()) {
        m_dailyBonusSubscription = bonus->OnDailyBonusChange.Subscribe(
            [this](const DailyBonusServer* dailyBonus) { HandleDailyBonusTrigger(dailyBonus); });
    }
    if (AnnouncementManager* announcements = AnnouncementManager::Instance()) {
        m_announcementsSubscription = announcements->OnAnnouncementsUpdate.Subscribe(
            [this] { HandleAnnouncementsTrigger(); });
    }
    CameraController* cam = Navigator();
    // With no profile at Start the player goes to the login screen. AfterEnter waits for the same
    // profile, so an entry's controls stay locked until there is one.
    if (!HasProfile() && cam != nullptr && loginScreen) {
        cam->TeleportToScreen(loginScreen.Get(), std::any(), true);
    }
}

void HomeScreen::OnEnter() {
    m_isActiveScreen = true;
    Enter();
}

void HomeScreen::OnApplicationFocus(bool /*hasFocus*/) {
    // The entry follows the profile re-read of every focus change, but only on the home screen
    // itself: under another screen it would enable this screen's controls there.
    if (m_isActiveScreen) {
        Enter();
    }
}

void HomeScreen::Enter() {
    // The navigator enables the screen it enters; home's controls wait for the data (AfterEnter).
    if (m_screenCtrl) {
        m_screenCtrl->SetEnabled(false);
    }
    if (betButton) {
        betButton->SetInteractable(false);
    }
    if (loading) {
        loading->StartLoading();
    }
    // Claim mode is dropped at each entry and comes back through HandleNotificationsTrigger if a
    // resolved bet still waits, so nothing is carried over from the last visit.
    SetPlayButtonToClaimBetMode(false);
    // The popup covers only the wait for notifications and the daily bonus. Without a profile none
    // is opened, nor when both are already loaded.
    if (HasProfile() && (!HasNotifications() || !HasDailyBonus())) {
        if (PopupManager* popups = PopupManager::Instance()) {
            popups->ShowPopupLoading(false);
            popups->setMainImageVisibility(false);
            // Kept so that HideLoadingPopup can tell this popup from one that replaces it.
            m_loadingPopup = popups->instanciatedPopup;
        }
    }
    UpdateWeatherWidget();
    StartRoutine(AfterEnter());
}

void HomeScreen::OnExit() {
    m_isActiveScreen = false;
    if (loading) {
        loading->FinishLoading();
    }
    // A wait left running could end under another screen and there unlock controls or teleport the
    // player. As AfterEnter then never reaches its own cleanup, the loading display and the popup
    // are ended here.
    StopAllRoutines();
    HideLoadingPopup();
}

// Closes the popup only if it is still the one this entry opened; another popup shown since then
// stays. The reference is dropped in both cases, so a second call does nothing.
void HomeScreen::HideLoadingPopup() {
    PopupManager* popups = PopupManager::Instance();
    if (popups != nullptr && m_loadingPopup && popups->instanciatedPopup == m_loadingPopup) {
        popups->HidePopup(true);
    }
    m_loadingPopup = nullptr;
}

// Passes three waits in order: station location and profile, then notifications and daily bonus,
// then bets. The screen controller is enabled after the second, the bet button only after the
// third. Each condition asks for the manager instance again, so a manager created later is still
// found.
engine::Routine HomeScreen::AfterEnter() {
    HandleQuickModeTrigger();
    co_await engine::WaitUntil{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->WeatherStationLocation().has_value() &&
               HasProfile();
    }};
    co_await engine::WaitUntil{[] { return HasNotifications() && HasDailyBonus(); }};
    if (m_screenCtrl && m_isActiveScreen) {
        m_screenCtrl->SetEnabled(true);
    }
    co_await engine::WaitUntil{[] {
        BetsManager* bets = BetsManager::Instance();
        return bets != nullptr && bets->CurrentBets().has_value() &&
               bets->CurrentBets()->bets.has_value();
    }};
    HideLoadingPopup();
    if (loading) {
        loading->FinishLoading();
    }
    if (betButton) {
        betButton->SetInteractable(true);
    }

    // The second wait has already seen this manager, and the use without a null check rests on
    // that. The same holds for the daily bonus manager below, so neither block may move above that
    // wait.
    NotificationsManager* notifications = NotificationsManager::Instance();
    const auto& current = notifications->CurrentNotifications();
    // Any waiting notification holds the tutorials back, even if the list has no resolved bet and
    // the handler therefore changes nothing.
    if (current.has_value() && !current->empty()) {
        HandleNotificationsTrigger(*current);
    } else {
        SetShown(notificationsIndicator, false);
        if (tutorialScreenToShow) {
            tutorialScreenToShow->ShowTutorialIfShould(FirstTutorialText());
        }
        if (tutorialScreenToShow1) {
            tutorialScreenToShow1->ShowTutorialIfShould("");
        }
        if (tutorialCelebrityScreen0) {
            tutorialCelebrityScreen0->ShowTutorialIfShould("");
        }
    }
    const auto& celebrity = notifications->CurrentCelebrityNotifications();
    if (celebrity.has_value() && !celebrity->empty()) {
        HandleCelebrityNotificationsTrigger(*celebrity);
    }
    if (AnnouncementManager* announcements = AnnouncementManager::Instance();
        announcements != nullptr && announcements->IsNewAnnouncementAvailable()) {
        HandleAnnouncementsTrigger();
    }
    // This call is more than a question: it may open the rating prompt and move the camera to it.
    // A true result skips the bonus jump, so that one entry does not send the camera to two
    // screens.
    if (!WillShowRatingScreen()) {
        const DailyBonusServer* bonus = DailyBonusManager::Instance()->DailyBonus();
        CameraController* cam = Navigator();
        if (bonus != nullptr && bonus->IsBonusAvailable() && cam != nullptr && dailyBonusScreen) {
            cam->TeleportToScreen(dailyBonusScreen.Get());
        }
    }
}

// Puts the name between two localized halves: halves "A" and "B" with the name "N" give "A N. B".
// With no current celebrity, or one without a name, a localized default name is used.
std::string HomeScreen::FirstTutorialText() const {
    std::string name;
    CelebrityManager* celebrities = CelebrityManager::Instance();
    if (celebrities != nullptr && celebrities->CurrentCelebrity().has_value() &&
        celebrities->CurrentCelebrity()->name.has_value()) {
        name = *celebrities->CurrentCelebrity()->name;
    } else {
        name = LocalizationManager::GetLocalizedValue("weather.geenie");
    }
    return LocalizationManager::GetLocalizedValue("tutorial.mainMode.0a") + " " + name + ". " +
           LocalizationManager::GetLocalizedValue("tutorial.mainMode.0b");
}

// Needs both the station's location and the current weather. If either is missing the widget keeps
// what it shows, and the next weather change or entry tries again.
void HomeScreen::UpdateWeatherWidget() {
    if (!currentWeatherArea) {
        return;
    }
    LocationManager* location = LocationManager::Instance();
    WeatherDataManager* weather = WeatherDataManager::Instance();
    if (location == nullptr || !location->WeatherStationLocation().has_value() ||
        weather == nullptr || !weather->CurrentWeather().has_value()) {
        return;
    }
    currentWeatherArea->Setup(&*location->WeatherStationLocation(), &*weather->CurrentWeather());
}

// Shows or hides the results button and the counter together. The counter gives the size of the
// whole list, not of the resolved bets: three notifications with one resolved bet among them read
// "3". When hiding, the text is left as it was.
void HomeScreen::SetPlayButtonToClaimBetMode(bool showClaimInsteadOfPlay) {
    SetShown(resultsButton, showClaimInsteadOfPlay);
    SetShown(notificationsCounter, showClaimInsteadOfPlay);
    if (showClaimInsteadOfPlay && notificationsCounterText) {
        NotificationsManager* notifications = NotificationsManager::Instance();
        std::size_t count = 0;
        if (notifications != nullptr && notifications->CurrentNotifications().has_value()) {
            count = notifications->CurrentNotifications()->size();
        }
        notificationsCounterText->SetText(std::to_string(count));
    }
}

bool HomeScreen::IsShownAndEnabled() const {
    return isActiveAndEnabled();
}

// The argument only tells whether there is anything to do. The list searched is the manager's
// current one, which the counter reads as well, so the two agree. The first resolved bet is enough
// to enter claim mode; with none, buttons and indicator stay as they are.
void HomeScreen::HandleNotificationsTrigger(
    const std::vector<std::shared_ptr<INotification>>& notifications) {
    if (!IsShownAndEnabled() || notifications.empty()) {
        return;
    }
    NotificationsManager* manager = NotificationsManager::Instance();
    if (manager == nullptr || !manager->CurrentNotifications().has_value()) {
        return;
    }
    const auto& current = *manager->CurrentNotifications();
    for (const auto& notification : current) {
        if (notification != nullptr && notification->Type() == NotificationType::ResolvedBet) {
            engine::Log::Info("There are " + std::to_string(current.size()) +
                              " notifications to claim, going to claim screen");
            SetPlayButtonToClaimBetMode(true);
            SetShown(notificationsIndicator, true);
            return;
        }
    }
}

void HomeScreen::HandleCelebrityNotificationsTrigger(
    const std::vector<ResolvedCelebrityBetNotificationServer>& notifications) {
    if (IsShownAndEnabled() && !notifications.empty()) {
        SetShown(celebrityNotificationsIndicator, true);
    }
}

// Does not ask whether home is shown, unlike the notification handlers, so an update that arrives
// while home is disabled can still set the badge.
void HomeScreen::HandleAnnouncementsTrigger() {
    AnnouncementManager* announcements = AnnouncementManager::Instance();
    if (announcementsNotificationsIndicator && announcements != nullptr &&
        announcements->IsNewAnnouncementAvailable()) {
        announcementsNotificationsIndicator->SetActive(true);
    }
}

// AfterEnter calls this ahead of its first wait, so a list that is not there at that moment leaves
// the badge unchanged.
void HomeScreen::HandleQuickModeTrigger() {
    QuickModeManager* quick = QuickModeManager::Instance();
    if (notificationsNotificationsIndicator && quick != nullptr &&
        quick->Notifications.has_value() && !quick->Notifications->empty()) {
        notificationsNotificationsIndicator->SetActive(true);
    }
}

// Handles a bonus that changes while home is up; AfterEnter makes the same jump for one already
// present. A change to the condition therefore belongs in both places. The null test comes first
// because the event passes a pointer.
void HomeScreen::HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus) {
    if (dailyBonus == nullptr || !IsShownAndEnabled() || !dailyBonus->IsBonusAvailable()) {
        return;
    }
    CameraController* cam = Navigator();
    if (cam != nullptr && dailyBonusScreen) {
        cam->TeleportToScreen(dailyBonusScreen.Get());
    }
}

// Decides and acts in one call: when all conditions hold it creates the prompt, registers it with
// the camera and teleports there. The result tells the caller to leave the camera alone.
bool HomeScreen::WillShowRatingScreen() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    const bool profileAsks = profiles != nullptr && profiles->CurrentUserProfile() != nullptr &&
                             profiles->CurrentUserProfile()->AskForReviewRating == 0;
    // With a limit of 26, a count of 25 is refused and 26 passes. The profile must exist with a
    // rating value of 0, the stored key must be unset or 0, and this object must not have prompted
    // before.
    if (gameLoadedTimes < kLoadsBeforeRating || !profileAsks ||
        engine::PlayerPrefs::GetInt("ratingQuestionAlreadyShown", 0) != 0 ||
        isAskForReviewPopupShown) {
        return false;
    }
    // Set before the prompt is built, so this object tries once only. If the template or a
    // component is missing, the result is still true and the bonus jump is skipped for this entry.
    isAskForReviewPopupShown = true;
    if (!ratingScreenTemplate) {
        return true;
    }
    engine::GameObject* rating = engine::Instantiate(ratingScreenTemplate);
    if (rating == nullptr) {
        return true;
    }
    askForReviewPopup = rating;
    engine::Transform& place = engine::GetTransform(*rating);
    // The shift of 3000 down is made before the screen is registered and teleported to, so both
    // steps find it at its final place.
    place.SetPosition(place.position() + engine::Vector3(0.0f, -3000.0f, 0.0f));
    auto* screen = rating->GetComponent<IsolatedScreenController>();
    CameraController* cam = Navigator();
    if (screen == nullptr || cam == nullptr) {
        return true;
    }
    cam->AddIsolatedScreen(screen);
    ScreenWithData back;
    // Home's own controller travels with the teleport as data, which gives the prompt a screen to
    // go back to.
    back.screen = m_screenCtrl;
    cam->TeleportToScreen(screen, std::any(back), false);
    return true;
}

void HomeScreen::Btn_OnPlayClick(int changeCameraFloorTo) {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_MainClick();
    }
    CameraController* cam = Navigator();
    if (cam == nullptr || !betTimeSlotScreen) {
        engine::Log::Warning("Camera controller or screen null in HomeScreen button click!");
        return;
    }
    cam->SlideToScreen(betTimeSlotScreen.Get());
    cam->ChangeCameraFloorTo(changeCameraFloorTo);
    // The tutorial step is claimed only after the slide has been requested; the early return above
    // leaves it unclaimed.
    if (tutorialScreenToShow1) {
        tutorialScreenToShow1->Btn_ClaimThisTutorialState();
    }
}

void HomeScreen::Btn_Results(int /*changeCameraFloorTo*/) {
    AudioController* audio = AudioController::Instance();
    NotificationsManager* notifications = NotificationsManager::Instance();
    if (notifications != nullptr && notifications->CurrentNotifications().has_value() &&
        !notifications->CurrentNotifications()->empty()) {
        if (audio != nullptr) {
            audio->PlayAudioClip_clickNotification();
        }
        CameraController* cam = Navigator();
        if (cam != nullptr && claimBetsScreen) {
            cam->TeleportToScreen(claimBetsScreen.Get());
        }
    }
    // Plays on each press, whether or not there was anything to claim, and follows the
    // notification sound when there was.
    if (audio != nullptr) {
        audio->PlayAudioClip_MainClick();
    }
}

void HomeScreen::Btn_OnClickBackToWeatherApp() {
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->BackToLocationScreen();
    }
}

}  // namespace skyvane
