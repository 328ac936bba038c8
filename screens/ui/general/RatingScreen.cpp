/*
 * Takes a star choice, sends it through UserProfileManager and acts on the answer. Btn_RateStars
 * must have stored a choice before Btn_Rate sends anything; sending locks the screen and starts
 * the busy indicator. HandleAnswer ends the indicator, then either reports an error and unlocks
 * the screen for another try, or stores the marker, opens the store page for a high rating and
 * closes. The answer path and the close button share Btn_CloseScreen, so the steps for leaving are
 * kept in one place.
 */
#include "screens/ui/general/RatingScreen.h"

#include "account/UserProfileManager.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/settings/SettingsManager.h"
#include "core/shell/IOSWebViewHandler.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

void RatingScreen::OnEnter() {
    loadingScript = engine::FindObjectOfType<LoadingScript>();
}

void RatingScreen::Start() {
    m_screenCtrl = GetComponent<ScreenController>();
}

void RatingScreen::Btn_RateStars(int howManyStars) {
    starsGiven = howManyStars;
    // The index counts from zero: a choice of 3 lights stars 0, 1 and 2 and darkens the rest, so a
    // lower second choice takes stars back.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) {
            stars[i]->SetActive(static_cast<int>(i) < howManyStars);
        }
    }
    if (button) {
        button->SetActive(true);
    }
}

void RatingScreen::SetInteractable(bool interactable) {
    if (m_screenCtrl && m_screenCtrl->ScreenCanvasGroup() != nullptr) {
        m_screenCtrl->ScreenCanvasGroup()->SetInteractable(interactable);
    }
}

// May be called repeatedly: the flag lets only the first call after a start reach the loading
// script. HandleAnswer calls it and then, on success, Btn_CloseScreen does so again, which must
// not finish the loading twice.
void RatingScreen::FinishRequestLoading() {
    if (m_loadingStarted && loadingScript) {
        loadingScript->FinishLoading();
    }
    m_loadingStarted = false;
}

void RatingScreen::Btn_Rate() {
    // The count stays 0 until a star is touched. Returning here, before the screen is locked,
    // leaves the player free to choose after the popup.
    if (starsGiven <= 0) {
        if (PopupManager* popups = PopupManager::Instance()) {
            popups->ShowPopupOk("Give rating first!",
                                "Touch number of stars that You want to give us!",
                                LocalizationManager::GetLocalizedValue("ok"), nullptr);
        }
        return;
    }
    SetInteractable(false);
    // The flag keeps a repeated press from starting the indicator twice, as it would be finished
    // only once.
    if (loadingScript && !m_loadingStarted) {
        loadingScript->StartLoading();
        m_loadingStarted = true;
    }
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    // A late answer after the screen was closed finds it gone and is dropped.
    engine::Ref<RatingScreen> self = this;
    profiles->SetUserReviewRating(starsGiven, [self](UserReviewResponsePtr answer) {
        if (self) {
            self->HandleAnswer(answer);
        }
    });
}

// Ends the indicator first, so that every outcome below is free of it. A null answer counts as a
// failure without a reason text.
void RatingScreen::HandleAnswer(const UserReviewResponsePtr& answer) {
    FinishRequestLoading();
    if (answer == nullptr) {
        ShowInformationAboutError("");
        return;
    }
    const std::string error = answer->error.value_or("");
    engine::Log::Warning("User data " + error + answer->errorDescription.value_or(""));
    // Only the error field decides: a missing and an empty error both count as success, even when
    // a description came along.
    if (!error.empty()) {
        ShowInformationAboutError(error);
        return;
    }
    engine::PlayerPrefs::SetInt("ratingQuestionAlreadyShown", 1);
    // With 4 stars the store page opens and the screen then closes; with 3 it just closes.
    if (starsGiven > 3) {
        OpenStorePage();
    }
    Btn_CloseScreen();
}

void RatingScreen::OpenStorePage() {
    const std::string& platform = engine::Application::platform();
    if (platform == "android") {
        engine::Application::OpenURL(SettingsManager::androidURL);
    } else if (platform == "ios") {
        // On iOS the page goes through the web view handler, and without one nothing opens.
        if (IOSWebViewHandler* webView = IOSWebViewHandler::Instance()) {
            webView->OpenURL(SettingsManager::iphonePlayerURL);
        }
    } else {
        engine::Log::Warning("Platform without store URL!");
        engine::Application::OpenURL(SettingsManager::svUnknownPlatformURL);
    }
}

void RatingScreen::ShowInformationAboutError(const std::string& additionamText) {
    engine::Log::Warning("Error when trying to rate!");
    // Undoes the lock set by Btn_Rate. It comes before the popup check, so the player can try
    // again even when there is no popup manager.
    SetInteractable(true);
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    std::string message = LocalizationManager::GetLocalizedValue("something.wrong") + " ";
    // The reason is added only when there is one; a null answer passes an empty text and shows
    // just the general sentence.
    if (!additionamText.empty()) {
        message +=
            FormatWithArgument(LocalizationManager::GetLocalizedValue("reason"), additionamText);
    }
    popups->ShowPopupOk(LocalizationManager::GetLocalizedValue("title.oops"), message,
                        LocalizationManager::GetLocalizedValue("ok", TextSizeChange::Uppercase),
                        nullptr);
    popups->isInformation();
}

void RatingScreen::Btn_CloseScreen() {
    engine::PlayerPrefs::SetInt("gameLoadedTimes", 0);
    // A choice that was made but never sent also sets the marker; closing without any star leaves
    // it as it was.
    if (starsGiven > 0) {
        engine::PlayerPrefs::SetInt("ratingQuestionAlreadyShown", 1);
    }
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_MainClick();
    }
    // Closing ends the busy indicator this screen started, also when no answer came.
    FinishRequestLoading();
    // The navigator is fetched and the caller shown again before this object is removed and
    // destroyed, so destruction has to stay the last step.
    CameraController* cam = Navigator();
    caller.ReturnToCaller(cam);
    ScreenOnTop::RemoveAndDestroy(cam, gameObject());
}

}  // namespace skyvane
