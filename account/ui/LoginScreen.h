#pragma once
// Where a player without a profile chooses how to play: as a guest, or through a provider's page
// in the system browser. It enables the provider buttons the backend offers, shows the login's
// progress and failures in the popup while it is the active screen, and returns home as soon as
// a profile is held.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class TOSToggle;

class LoginScreen : public ScreenScriptBase {
public:
    static constexpr const char* guestString = "guest";
    // The minutes after a guest registration before the migration popup may come.
    static constexpr int kMigrationPopupDelayMinutes = 2;
    // The stored "showMigrationPopupAfter" for now: the local wall-clock reading two minutes
    // ahead taken as UTC, as the migration popup's check reads it back, truncated to 32 bits.
    static std::int32_t MigrationPopupAfter();
    // Opens a provider's login page: in the web view on iOS, in the system browser elsewhere.
    static void OpenProviderPage(const std::string& url);

    // Set in the scene.
    engine::Ref<engine::Button> btnLoginFB;
    engine::Ref<engine::Button> btnLoginGoogle;
    engine::Ref<engine::Text> guestLoginButtonText;
    engine::Ref<TOSToggle> tosScript;
    engine::Ref<engine::Text> guestInfoText;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;
    void Btn_LoginNew_OnClick(const std::string& providerName);

    // The player has no way back from the login.
    bool IsBackKeyBlocked() const override { return true; }

private:
    engine::Routine SetUp();
    engine::Routine ReturnHome();
    void OnGuestRegistered(bool isError, const std::optional<std::string>& jwt,
                           const std::optional<std::string>& deviceID);
    static void ShowLoading();
    static void ShowError();
    // A provider button is offered once the backend's list named its provider; the others are.
    bool IsOffered(const engine::Button& button) const;

    // The login handlers, in force only while the screen is shown.
    std::vector<engine::Subscription> m_loginHandlers;
    bool m_facebookOffered = false;
    bool m_googleOffered = false;
};

}  // namespace skyvane
