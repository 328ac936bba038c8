#pragma once
// A stand-alone loader that a scene may carry in place of the start-up chain: it sends a first
// run to the first-run settings, and otherwise loads "Main" alone with the progress in its
// label. Nothing in the game refers to it; it works only where a scene carries it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace skyvane {

class GameLoader : public engine::Component {
public:
    // The store keys of the settings, the same as SettingsManager's.
    static constexpr const char* temperaturePrefsName = "settings_temperature_units";
    static constexpr const char* windspeedPrefsName = "settings_windspeed_units";
    static constexpr const char* soundenabledPrefsName = "settings_sound_enabled";
    // Set in the scene.
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Text> tooltipText;

    bool IsLoadingComplete() const { return isLoadingComplete; }
    void UpdateLoadingText(const std::string& t);
    // Destroys the loader's own object.
    void DestroyLoader();
    // The loader offers no login.
    void Btn_Login_OnClick() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMainScene();

    bool isLoadingComplete = false;
};

}  // namespace skyvane
