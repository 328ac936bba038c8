#pragma once
// The location screen of "LocationServiceScene": runs the location check, waits for the
// nearest station and moves the game on, to the front scene or, for a country without it,
// straight to "Main" once the celebrity pictures are in. Without a location it shows an error
// with a retry button and, on Android, a button to the application's settings page.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "screens/navigation/ScreenController.h"

namespace engine {
class Text;
}

namespace skyvane {

class LocationServiceScreen : public ScreenController {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> restartButton;
    engine::Ref<engine::GameObject> goToSettingsButton;
    engine::Ref<engine::GameObject> messageText;
    engine::Ref<engine::GameObject> loadingIndicator;
    engine::Text* titleText = nullptr;

    bool settingUp = false;

    void Btn_RestartClick();
    void Btn_GoToAppSettings();

    // The screen's own set-up routine below shares the name of the navigator's hook.
    using ScreenController::Setup;

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void CheckAgain();
    engine::Routine Setup();
    void ShowError();
};

}  // namespace skyvane
