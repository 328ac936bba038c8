#pragma once
// The general screens of the game scene "Main": login, guest migration, about, settings, and the
// templates of the rating and key-legend screens that other screens open on top of themselves.
// Each builder makes its screen under its own object name, as the navigator tells screens apart
// by name, and sets every reference its logic reads but those the scene's other screens give.
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace skyvane {
class AboutScreen;
class LoginScreen;
class MigrateFromGuestScreen;
class ScreenController;
class SettingsScreen;
}  // namespace skyvane

namespace scenes::game {

// Where a player without a profile chooses to play as a guest or through a provider.
skyvane::LoginScreen& BuildLoginScreen(engine::Vector3 position);
// Turns a guest account into a provider account; its back button and a finished migration lead
// to the home screen.
skyvane::MigrateFromGuestScreen& BuildMigrateFromGuestScreen(engine::Vector3 position,
                                                             skyvane::ScreenController& homeScreen);
// Questions about the game that unfold their answers; the scene sets slideToThisScreenOnBack.
skyvane::AboutScreen& BuildAboutScreen(engine::Vector3 position);
// Units, language, sound, the tutorial reset and quitting, with the ways to the about and the
// guest migration screens; the scene sets slideToThisScreenOnBack and homeScreen.
skyvane::SettingsScreen& BuildSettingsScreen(engine::Vector3 position,
                                             skyvane::ScreenController& aboutScreen,
                                             skyvane::ScreenController& migrationScreen);

// The rating screen, placed at (-4000, 0); the home screen moves it down by 3000.
engine::Template RatingScreenTemplate();
// The key legend of the bet screens' symbols, placed at (-5500, 0).
engine::Template KeyScreenTemplate();

}  // namespace scenes::game
