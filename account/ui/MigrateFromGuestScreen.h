#pragma once
// Turns a guest account into a provider account: the backend names the provider's login page
// for the migration, the player logs in there in the system browser, and the provider link that
// brings the token back reports whether the migration succeeded.
#include <any>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class TOSToggle;

class MigrateFromGuestScreen : public ScreenScriptBase {
public:
    static constexpr const char* guestString = "guest";

    // Set in the scene; the code itself uses only homeScreen.
    engine::Ref<engine::Button> btnLoginFB;
    engine::Ref<engine::Button> btnLoginGoogle;
    engine::Ref<engine::Text> guestLoginButtonText;
    engine::Ref<engine::Text> guestInfoText;
    engine::Ref<TOSToggle> tosScript;
    // Where a finished migration returns; the scene's home screen when unset.
    engine::Ref<ScreenController> homeScreen;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;
    void Btn_MigrateFromGuest(const std::string& providerName);

    // The title sits where the balances would.
    Balances BalancesOnScreen() const override { return Balances::Hidden; }

protected:
    void Awake() override;

private:
    void OnMigrationUrl(bool isError, const std::optional<std::string>& redirectURL);
    void OnMigrationResult(bool success);
    void CloseOwnLoadingPopup();

    // The loading popup this screen showed, so that only it is closed when the profile arrives.
    engine::Ref<engine::GameObject> m_loadingPopup;
    engine::Subscription m_migrationResult;
    engine::Subscription m_profileChange;
};

}  // namespace skyvane
