#pragma once
// The component of "RestartScene". Loading that scene alone has removed every object that is
// not persistent; at its first frame the screen destroys the persistent ones by name and loads
// "Managers" again a second later, so the game starts over with the new unit or language and
// exactly one copy of each persistent object.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/device/PushClient.h"

namespace skyvane {

class RestartScreen : public engine::Component {
public:
    // The persistent objects, in the order they are destroyed.
    static constexpr std::array<std::string_view, 7> kPersistentObjectNames = {
        "UserProfileManager",
        "GameLoaderManager",
        "LocationManager",
        "LocalizationManager",
        "DontDestroy",
        "WeatherDataManager",
        engine::PushClient::kServiceObjectName,
    };
    // How long the restart scene stays before "Managers" comes back.
    static constexpr double kReloadDelaySeconds = 1.0;

    // Destroys the persistent objects by name, skipping those that are not there. Whatever
    // reloads "Managers" calls it first, because the engine never drops duplicates of
    // persistent objects.
    static void DestroyPersistentObjects();

protected:
    void Start() override;

private:
    engine::Routine Restart();
};

}  // namespace skyvane
