/*
 * Moves a guest to a provider account in steps joined by callbacks. A click shows a loading popup
 * and asks the manager for the page's address, the answer opens that page, and the link that
 * follows comes back as the manager's migration result. Both subscriptions are made in Awake and
 * outlast OnExit, because the result may arrive while another screen is showing. The loading popup
 * is remembered from the click until the next profile change.
 */
#include "account/ui/MigrateFromGuestScreen.h"

#include "account/UserProfileManager.h"
#include "account/ui/LoginScreen.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/core/Engine.h"
#include "engine/http/UrlOrigin.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "screens/ui/general/HomeScreen.h"

namespace skyvane {

// The manager must already exist here, as the subscriptions are made nowhere else. The handlers
// hold a bare pointer to this screen, so the subscriptions are members and end with it.
void MigrateFromGuestScreen::Awake() {
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        m_migrationResult = profiles->OnGuestMigrationResult.Subscribe(
            [this](bool success) { OnMigrationResult(success); });
        // The manager re-reads the profile after every provider link; its arrival ends the
        // migration's wait, whichever screen is showing by then.
        m_profileChange = profiles->OnUserProfileChange.Subscribe(
            [this](const UserProfilePtr&) { CloseOwnLoadingPopup(); });
    }
}

void MigrateFromGuestScreen::OnEnter() {
    // Each visit starts the popup's delay anew.
    engine::PlayerPrefs::SetInt("showMigrationPopupAfter", LoginScreen::MigrationPopupAfter());
}

void MigrateFromGuestScreen::OnExit() {
    StopAllRoutines();
}

void MigrateFromGuestScreen::Btn_MigrateFromGuest(const std::string& providerName) {
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr || profiles->AvailableProviders() == nullptr) {
        engine::Log::Warning("Providers null!");
        return;
    }
    for (const Provider& provider : profiles->AvailableProviders()->providers) {
        if (provider.name != providerName) {
            continue;
        }
        if (!provider.redirect) {
            engine::Log::Warning("Provider " + providerName + " redirect url was null - aborting!");
            break;
        }
        profiles->IsLoggingIn = true;
        if (PopupManager* popups = PopupManager::Instance()) {
            popups->ShowPopupLoading(false);
            popups->setMainImageVisibility(false);
            // Taken right after showing, while the manager's current popup is still this one;
            // CloseOwnLoadingPopup compares against it later.
            m_loadingPopup = popups->instanciatedPopup;
        }
        engine::Ref<MigrateFromGuestScreen> self = this;
        profiles->GetUrlForGuestMigration(
            *provider.redirect, [self](bool isError, std::optional<std::string> redirectURL) {
                if (self) {
                    self->OnMigrationUrl(isError, redirectURL);
                }
            });
    }
}

void MigrateFromGuestScreen::OnMigrationUrl(bool isError,
                                            const std::optional<std::string>& redirectURL) {
    // No page was opened in this case, so the manager is not told to expect a link.
    if (isError || !redirectURL) {
        if (PopupManager* popups = PopupManager::Instance()) {
            popups->ShowPopupOk(
                LocalizationManager::GetLocalizedValue("title.oops"),
                LocalizationManager::GetLocalizedValue("error.migrating"),
                LocalizationManager::GetLocalizedValue("ok", TextSizeChange::Uppercase), nullptr);
            popups->IsError();
        }
        return;
    }
    // The provider page's query carries the login's state: it never goes to the log.
    engine::Log::Warning("URL received! " + engine::LinkForLog(*redirectURL));
    // Only a link that follows a page this client opened counts as the migration's answer.
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        profiles->ExpectProviderLink();
    }
    LoginScreen::OpenProviderPage(*redirectURL);
}

// Both outcomes lead to the home screen; only the guest flag depends on success. The flag is
// cleared first, so it changes even when there is no navigator to move the player.
void MigrateFromGuestScreen::OnMigrationResult(bool success) {
    if (success) {
        // No longer a guest: the next provider link counts as a login.
        engine::PlayerPrefs::SetInt("isGuestAccount", 0);
    }
    CameraController* cam = Navigator();
    if (cam == nullptr) {
        return;
    }
    ScreenController* target = homeScreen.Get();
    if (target == nullptr) {
        if (auto* home = engine::FindObjectOfType<HomeScreen>()) {
            target = home->GetComponent<ScreenController>();
        }
    }
    if (target != nullptr) {
        cam->TeleportToScreen(target, std::any(), true);
    }
}

// Runs on every profile change, including those that have nothing to do with a migration, and does
// nothing unless a popup of this screen is remembered.
void MigrateFromGuestScreen::CloseOwnLoadingPopup() {
    if (!m_loadingPopup) {
        return;
    }
    PopupManager* popups = PopupManager::Instance();
    // A popup shown since (an error, the session's end) replaced ours and stays.
    if (popups != nullptr && popups->instanciatedPopup.Get() == m_loadingPopup.Get()) {
        popups->HidePopup(false);
    }
    // Forgotten whether or not it was hidden, so that later profile changes leave the popups
    // alone.
    m_loadingPopup = nullptr;
}

}  // namespace skyvane
