#pragma once
// Runtime permissions by name ("android.permission.ACCESS_FINE_LOCATION"). A check says
// whether the user granted one, and whether asking again can show the system dialog; a
// request shows that dialog and answers on a later frame with one of three callbacks. The
// desktop grants everything. Tests script the state of each permission and the answer the
// dialog gives, and can grant a permission later as the settings page would.
//
// "Open the application's settings page" is only recorded here: the desktop has no such page.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/CallbackHandle.h"

namespace engine {

enum class PermissionState {
    Granted,
    // Not granted; a request shows the dialog.
    MayAsk,
    // Refused, and the system will not ask again: only the settings page can grant it.
    RefusedForGood,
};

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain, NoAnswer };

struct PermissionCallbacks {
    std::function<void(const std::string& permission)> granted;
    std::function<void(const std::string& permission)> denied;
    std::function<void(const std::string& permission)> deniedAndDontAskAgain;
};

class Permissions {
public:
    static Permissions& Current();
    static void SetCurrent(Permissions* permissions);

    bool HasUserAuthorizedPermission(std::string_view permission) const {
        return Check(permission) == PermissionState::Granted;
    }
    PermissionState Check(std::string_view permission) const;

    // Asks the user. The answer changes the permission's state and calls the matching
    // callback on the next Tick, unless the handle was dropped first. A scripted dialog
    // without an answer stays open until the script gives one or the permission is decided.
    CallbackHandle RequestUserPermission(std::string_view permission,
                                         PermissionCallbacks callbacks);

    void OpenApplicationSettings() { ++m_settingsPageOpenings; }
    int settingsPageOpenings() const { return m_settingsPageOpenings; }

    // Delivers answers; the frame loop calls it once per frame.
    void Tick();

    // Test controls. Scripted permissions start as MayAsk; a request is answered with the
    // permission's scripted answer (Denied when none was set).
    void SetScripted(bool scripted) { m_scripted = scripted; }
    void SetState(std::string_view permission, PermissionState state);
    void SetAnswer(std::string_view permission, PermissionAnswer answer);
    // Permissions requested so far, in order.
    const std::vector<std::string>& requests() const { return m_requests; }

private:
    struct Pending {
        std::string permission;
        PermissionCallbacks callbacks;
        std::weak_ptr<void> alive;
    };

    PermissionAnswer AnswerFor(const std::string& permission) const;

    bool m_scripted = false;
    std::map<std::string, PermissionState, std::less<>> m_states;
    std::map<std::string, PermissionAnswer, std::less<>> m_answers;
    std::vector<Pending> m_pending;
    std::vector<std::string> m_requests;
    int m_settingsPageOpenings = 0;
};

}  // namespace engine
