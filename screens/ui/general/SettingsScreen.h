#pragma once
// The settings: temperature and wind units, language, sound, the tutorial reset and quitting.
// A unit or language change restarts the game, because shown texts and values are not refreshed
// in place. The entry shows the stored settings on the toggles silently, so only the player's
// own switch of a toggle to on stores a unit (saved at once) and restarts. The back key closes the
// language panel when it is open, else returns to the screen set in the scene; the balances hide
// here.
#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/ui/general/SoundButtonScript.h"

namespace skyvane {

class SettingsScreen : public ScreenScriptBase {
public:
    // Set in the scene.
    engine::Ref<engine::Toggle> temperature_celsiusToggle;
    engine::Ref<engine::Toggle> temperature_fahrenheitToggle;
    engine::Ref<engine::Toggle> windspeed_mpsToggle;
    engine::Ref<engine::Toggle> windspeed_mphToggle;
    engine::Ref<engine::Toggle> windspeed_kphToggle;
    engine::Ref<engine::Toggle> windspeed_bftToggle;
    engine::Ref<engine::Image> actualLanguageImage;
    engine::Ref<engine::Text> actualLanguageNameText;
    engine::Ref<engine::GameObject> languageChooser;
    engine::Ref<engine::GameObject> languagesList;
    engine::Template languageRowTemplate;
    engine::Ref<SoundButtonScript> soundEnabledBtn;
    engine::Ref<ScreenController> homeScreen;
    std::vector<std::string> tutorialCategories;
    std::vector<int> tutorialCategoryCount;
    // The way to the guest migration, shown on entry only while the stored "isGuestAccount" is 1.
    engine::Ref<engine::GameObject> linkAccountButton;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override {}

    Balances BalancesOnScreen() const override { return Balances::Hidden; }

    // Bound to the toggles' value changes; each acts only when its toggle turns on.
    void OnCelsiusSet(bool isOn);
    void OnFahrenheitSet(bool isOn);
    void OnMPSSet(bool isOn);
    void OnMPHSet(bool isOn);
    void OnKPHSet(bool isOn);
    void OnBFTSet(bool isOn);
    // Stores the language without a restart; null or " " is the base table.
    void OnLanguageSet(const std::string& language);
    void RefreshLanguagesList();

    void Btn_Quit_OnClick();
    void Btn_ShowHideLanguageChooser();
    void Btn_ShowTutorial();
    void ExitApplication();

protected:
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    void SetTemperature(int units);
    void SetWindSpeed(int units);
    static void SaveAndRestart();
};

// A button elsewhere that opens the settings.
class SettingsButtonScript : public engine::Component {
public:
    engine::Ref<ScreenController> settingsScreen;

    void OpenSettings();

protected:
    void Awake() override;

private:
    engine::Ref<CameraController> m_cam;
};

}  // namespace skyvane
