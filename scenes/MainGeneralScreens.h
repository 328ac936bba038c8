#pragma once
// TEMPORARY stand-in until the general screens' builders land.
#include "account/LoginScreen.h"
#include "account/MigrateFromGuestScreen.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "screens/general/AboutScreen.h"
#include "screens/general/SettingsScreen.h"

namespace scenes::game {
skyvane::LoginScreen& BuildLoginScreen(engine::Vector3 position);
skyvane::MigrateFromGuestScreen& BuildMigrateFromGuestScreen(engine::Vector3 position);
skyvane::AboutScreen& BuildAboutScreen(engine::Vector3 position);
skyvane::SettingsScreen& BuildSettingsScreen(engine::Vector3 position,
                                             skyvane::ScreenController& aboutScreen,
                                             skyvane::ScreenController& migrationScreen);
engine::Template RatingScreenTemplate();
engine::Template KeyScreenTemplate();
}  // namespace scenes::game
