/*
 * Drives the login with two routines started on each entry: one waits for the location data and
 * then asks for the providers, the other waits for a profile and goes home. A guest click
 * registers through the manager, stores the guest's preferences and raises the new token as an
 * event. A provider click tells the manager to expect a link and opens the provider's page.
 * Progress and outcome come back as events of the manager, which the handlers set in OnEnter turn
 * into popups until OnExit drops them.
 */
#include "account/ui/LoginScreen.h"

#include <algorithm>
#include <cstdint>

#include "account/UserProfileManager.h"
#include "account/ui/TOSToggle.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/shell/IOSWebViewHandler.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "location/LocationManager.h"
#include "screens/ui/general/HomeScreen.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

void LoginScreen::OnEnter() {
    StartRoutine(SetUp());
    // Drops handlers left from an earlier entry, so that no event is handled twice.
    m_loginHandlers.clear();
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        m_loginHandlers.push_back(profiles->OnLoggingIn.Subscribe([] { ShowLoading(); }));
        m_loginHandlers.push_back(profiles->OnLoginFailed.Subscribe([] { ShowError(); }));
        m_loginHandlers.push_back(
            profiles->OnUserProfileChange.Subscribe([](const UserProfilePtr&) {
                if (PopupManager* popups = PopupManager::Instance()) {
                    popups->HidePopup(false);
                }
            }));
    }
    StartRoutine(ReturnHome());
}

void LoginScreen::OnExit() {
    // Ends both routines in whatever wait they are, so that ReturnHome cannot move the player away
    // from a later screen.
    StopAllRoutines();
    // Off this screen a profile re-read must not hide whatever popup is showing.
    m_loginHandlers.clear();
}

void LoginScreen::ShowLoading() {
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->ShowPopupLoading(false);
        popups->setMainImageVisibility(false);
    }
}

void LoginScreen::ShowError() {
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->ShowPopupOk(LocalizationManager::GetLocalizedValue("title.oops"),
                            LocalizationManager::GetLocalizedValue("something.wrong"),
                            LocalizationManager::GetLocalizedValue("ok", TextSizeChange::Uppercase),
                            nullptr);
        popups->IsError();
    }
}

// The texts are set before the first wait and so show at once; the provider list is asked for only
// after both location waits are over.
engine::Routine LoginScreen::SetUp() {
    if (tosScript) {
        // The toggle keeps this function and may call it after the screen is gone; the reference
        // then tests false and every button counts as available.
        engine::Ref<LoginScreen> self = this;
        tosScript->isButtonAvailable = [self](const engine::Button& button) {
            return !self || self->IsOffered(button);
        };
    }
    if (guestLoginButtonText) {
        std::string text = LocalizationManager::GetLocalizedValue("guest.play");
        std::erase(text, '*');
        guestLoginButtonText->SetText(text);
    }
    if (guestInfoText) {
        guestInfoText->SetText(
            FormatWithArgument(LocalizationManager::GetLocalizedValue("guest.explanation"), "30"));
    }
    // The manager is looked up anew on each test, because it may not exist yet when the wait
    // begins.
    co_await engine::WaitUntil{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->WeatherStationLocation().has_value();
    }};
    // Only the end of the check counts here, not its outcome; ReturnHome also needs the service to
    // be enabled.
    co_await engine::WaitUntil{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->LocationServiceCheckDone();
    }};
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        engine::Ref<LoginScreen> self = this;
        profiles->GetAvailableProviders([self](ProvidersPtr providers) {
            if (!self) {
                return;
            }
            if (providers == nullptr) {
                engine::Log::Warning("Cannot get providers in LoginScreen!");
                return;
            }
            for (const Provider& provider : providers->providers) {
                if (provider.name == "facebook" && self->btnLoginFB) {
                    // Nothing resets this flag, so a provider once offered stays offered when the
                    // screen is entered again.
                    self->m_facebookOffered = true;
                    self->btnLoginFB->SetInteractable(true);
                } else if (provider.name == "google" && self->btnLoginGoogle) {
                    self->m_googleOffered = true;
                    self->btnLoginGoogle->SetInteractable(true);
                }
            }
        });
    }
    // Does not wait for the provider list: an answer that comes later enables its buttons itself.
    if (tosScript) {
        tosScript->MakeButtonsInteractible();
    }
    co_await engine::NextFrame{};
}

// Compares addresses, so only the two provider buttons depend on the list. A button not set in the
// scene is null here and matches nothing.
bool LoginScreen::IsOffered(const engine::Button& button) const {
    if (&button == btnLoginFB.Get()) {
        return m_facebookOffered;
    }
    if (&button == btnLoginGoogle.Get()) {
        return m_googleOffered;
    }
    return true;
}

// A profile already held on entry counts as well as a new one. While the location service is off
// the player stays here, even with a profile.
engine::Routine LoginScreen::ReturnHome() {
    co_await engine::WaitUntil{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->LocationServiceCheckDone() &&
               location->IsLocationServiceEnabled();
    }};
    co_await engine::WaitUntil{[] {
        UserProfileManager* profiles = UserProfileManager::Instance();
        return profiles != nullptr && profiles->CurrentUserProfile() != nullptr;
    }};
    if (CameraController* cam = Navigator()) {
        // Without a home screen the routine ends where it is, and the next attempt comes with the
        // next OnEnter.
        if (auto* home = engine::FindObjectOfType<HomeScreen>()) {
            if (auto* screen = home->GetComponent<ScreenController>()) {
                cam->TeleportToScreen(screen, std::any(), true);
            }
        }
    }
    co_await engine::NextFrame{};
}

void LoginScreen::Btn_LoginNew_OnClick(const std::string& providerName) {
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr) {
        return;
    }
    // The guest's way comes before the provider check because it needs no list.
    if (providerName == guestString) {
        ShowLoading();
        engine::Ref<LoginScreen> self = this;
        profiles->RegisterGuest([self](bool isError, std::optional<std::string> jwt,
                                       std::optional<std::string> deviceID) {
            if (self) {
                self->OnGuestRegistered(isError, jwt, deviceID);
            }
        });
        return;
    }
    if (profiles->AvailableProviders() == nullptr) {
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
        // Told before the page opens, so that the manager already expects the link when the player
        // comes back.
        profiles->ExpectProviderLink();
        OpenProviderPage(*provider.redirect);
    }
}

void LoginScreen::OpenProviderPage(const std::string& url) {
    if (engine::Application::platform() == "ios") {
        if (IOSWebViewHandler* webView = IOSWebViewHandler::Instance()) {
            webView->OpenURL(url);
        }
    } else {
        engine::Application::OpenURL(url);
    }
}

// For example, with now at 1,000,000 and a local clock two hours ahead of UTC, 1,000,120 is read
// as local time and converts back to 1,007,320. The result can therefore be compared only with a
// time made the same way, not with plain Unix seconds.
std::int32_t LoginScreen::MigrationPopupAfter() {
    const double now = static_cast<double>(engine::DateTime::UtcNow().ToUnixSeconds());
    const double later = AuxiliaryMethods::DateTimeToUnixTimestamp(
        AuxiliaryMethods::UnixTimeStampToLocalDateTime(now + kMigrationPopupDelayMinutes * 60.0));
    // Goes through 64 bits because converting a double beyond the 32-bit range directly is
    // undefined; this way the low 32 bits remain.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(later));
}

void LoginScreen::OnGuestRegistered(bool isError, const std::optional<std::string>& jwt,
                                    const std::optional<std::string>& deviceID) {
    // A missing or empty token counts as a failure, and nothing is stored then.
    if (isError || !jwt || jwt->empty()) {
        ShowError();
        return;
    }
    // The preferences are written and saved before the event is raised, so that the login it
    // starts already finds the guest's values. A missing device id is stored as an empty text.
    engine::PlayerPrefs::SetString("deviceID", deviceID.value_or(""));
    engine::PlayerPrefs::SetString("loginProvider", guestString);
    engine::PlayerPrefs::SetInt("isGuestAccount", 1);
    engine::PlayerPrefs::SetInt("showMigrationPopupAfter", MigrationPopupAfter());
    engine::PlayerPrefs::Save();
    // The manager's guest handler stores the token in the credential store and logs in.
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        profiles->OnGuestAccountCreated.Raise(*jwt);
    }
}

}  // namespace skyvane
