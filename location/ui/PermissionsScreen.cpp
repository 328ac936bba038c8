/*
 * On Android, Start, Update and a regained focus all run TestGrant, whose loadedScene flag lets
 * only the first success ask for the location scene. On other platforms Start asks for that scene
 * directly and m_runsGrantTest stays false, which leaves Update and the focus hook with nothing to
 * do.
 */
#include "location/ui/PermissionsScreen.h"

#include "core/startup/GameLoaderManager.h"
#include "engine/device/Application.h"
#include "engine/device/Permissions.h"

namespace skyvane {

void PermissionsScreen::Start() {
    m_runsGrantTest = engine::Application::platform() == "android";
    if (m_runsGrantTest) {
        TestGrant();
        return;
    }
    loadedScene = true;
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->LoadLocationCheckScene();
    }
}

void PermissionsScreen::Update() {
    if (m_runsGrantTest) {
        TestGrant();
    }
}

void PermissionsScreen::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && m_runsGrantTest) {
        TestGrant();
    }
}

// The flag is tested before the permission, so the per-frame calls stop querying the platform once
// the scene has been asked for.
void PermissionsScreen::TestGrant() {
    if (loadedScene ||
        !engine::Permissions::Current().HasUserAuthorizedPermission(locationPermissionString)) {
        return;
    }
    loadedScene = true;
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->LoadLocationCheckScene();
    }
}

void PermissionsScreen::Btn_AskForPermission(const std::string& /*permission*/) {
    engine::Permissions& permissions = engine::Permissions::Current();
    // After a final refusal a new request is pointless, so the player is sent to the settings
    // page, where the permission can still be granted.
    if (permissions.Check(locationPermissionString) == engine::PermissionState::RefusedForGood) {
        permissions.OpenApplicationSettings();
        return;
    }
    // The answer is not used: the per-frame grant test notices a grant.
    m_request = permissions.RequestUserPermission(locationPermissionString, {});
}

void PermissionsScreen::Btn_ExitApp() {
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->QuitApp();
    }
}

}  // namespace skyvane
