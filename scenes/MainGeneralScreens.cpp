// TEMPORARY stand-in until the general screens' builders land.
#include "scenes/MainGeneralScreens.h"

#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"

namespace scenes::game {
skyvane::LoginScreen& BuildLoginScreen(engine::Vector3 position) {
    engine::GameObject& screen = IsolatedScreen("LoginScreen", position);
    auto& login = screen.AddComponent<skyvane::LoginScreen>();
    first_run::ActionButton(screen, "Btn_LoginGuest", "guest.play", {0, 0}, {600, 160},
                            [&login] { login.Btn_LoginNew_OnClick("guest"); });
    return login;
}
skyvane::MigrateFromGuestScreen& BuildMigrateFromGuestScreen(engine::Vector3 position) {
    return IsolatedScreen("MigrateFromGuestScreen", position)
        .AddComponent<skyvane::MigrateFromGuestScreen>();
}
skyvane::AboutScreen& BuildAboutScreen(engine::Vector3 position) {
    return IsolatedScreen("AboutScreen", position).AddComponent<skyvane::AboutScreen>();
}
skyvane::SettingsScreen& BuildSettingsScreen(engine::Vector3 position, skyvane::ScreenController&,
                                             skyvane::ScreenController&) {
    return IsolatedScreen("SettingsScreen", position).AddComponent<skyvane::SettingsScreen>();
}
engine::Template RatingScreenTemplate() {
    return {};
}
engine::Template KeyScreenTemplate() {
    return {};
}
}  // namespace scenes::game
