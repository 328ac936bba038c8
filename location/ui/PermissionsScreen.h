#pragma once
// The permission screen of "AskPermissionsScene": waits until the game may read the fine
// location, asking for it on Android, then asks for the location scene once. Elsewhere the
// permission is never asked for and the location scene follows at the first frame.
#include "engine/core/Component.h"
#include "engine/device/CallbackHandle.h"

namespace skyvane {

class PermissionsScreen : public engine::Component {
public:
    static constexpr const char* locationPermissionString =
        "android.permission.ACCESS_FINE_LOCATION";

    bool loadedScene = false;

    // The argument is ignored: the screen asks for the fine location only.
    void Btn_AskForPermission(const std::string& permission);
    void Btn_ExitApp();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void TestGrant();
    bool m_runsGrantTest = false;
    engine::CallbackHandle m_request;
};

}  // namespace skyvane
