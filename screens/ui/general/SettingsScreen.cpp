/*
 * Connects the settings controls to SettingsManager, LocalizationManager and PlayerPrefs. OnEnter
 * copies the stored state into the controls; from then on a toggle's handler passes its unit to
 * SetTemperature or SetWindSpeed, which store it and end in SaveAndRestart. The language list is
 * rebuilt as a whole on entry and after OnLanguageSet, and also feeds the display of the current
 * language. The tutorial reset works on stored keys alone and then leads home. The small button
 * class at the end only jumps to this screen.
 */
#include "screens/ui/general/SettingsScreen.h"

#include <string>

#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "screens/ui/general/LanguageElement.h"

namespace skyvane {

namespace {

using Temperature = SettingsManager::TemperatureUnits;
using Wind = SettingsManager::WindSpeedUnits;

// Sets the toggle without raising its change event; a plain set would reach the On...Set handlers
// and through them the restart. An unset toggle is skipped.
void SwitchOnSilently(const engine::Ref<engine::Toggle>& toggle) {
    if (toggle) {
        toggle->SetIsOnWithoutNotify(true);
    }
}

}  // namespace

void SettingsScreen::GoBack(CameraController& cam, ScreenController& target) {
    // An open panel uses up the key press, so leaving the screen takes a second one.
    if (languageChooser && languageChooser->activeSelf()) {
        languageChooser->SetActive(false);
        return;
    }
    ScreenScriptBase::GoBack(cam, target);
}

void SettingsScreen::OnEnter() {
    // A missing key reads as 0 and hides the button. This stands before the settings check because
    // it needs no SettingsManager.
    if (linkAccountButton) {
        linkAccountButton->SetActive(engine::PlayerPrefs::GetInt("isGuestAccount", 0) == 1);
    }
    SettingsManager* settings = SettingsManager::Instance();
    if (settings == nullptr) {
        return;
    }
    // NOTE: silently, so that showing the stored units never counts as a change and restarts.
    SwitchOnSilently(settings->Temperature() == Temperature::Fahrenheit
                         ? temperature_fahrenheitToggle
                         : temperature_celsiusToggle);
    switch (SettingsManager::PreferenceWindSpeedUnits()) {
        case Wind::MPS:
            SwitchOnSilently(windspeed_mpsToggle);
            break;
        case Wind::MPH:
            SwitchOnSilently(windspeed_mphToggle);
            break;
        case Wind::Bft:
            SwitchOnSilently(windspeed_bftToggle);
            break;
        // Kilometres per hour has no case of its own: it lands here together with any stored value
        // the other cases do not name, so one wind toggle is chosen in every case.
        default:
            SwitchOnSilently(windspeed_kphToggle);
            break;
    }
    // Needed on each entry as well, since it also fills in the current language's flag and name.
    RefreshLanguagesList();
    if (soundEnabledBtn) {
        soundEnabledBtn->SetState(settings->Sound());
    }
}

void SettingsScreen::SaveAndRestart() {
    // Writes the preferences out before the restart, so that the restarted game can read the new
    // values.
    engine::PlayerPrefs::Save();
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->RestartApp();
    }
}

void SettingsScreen::SetTemperature(int units) {
    if (SettingsManager* settings = SettingsManager::Instance()) {
        settings->SetTemperatureUnits(static_cast<Temperature>(units));
    }
    SaveAndRestart();
}

void SettingsScreen::SetWindSpeed(int units) {
    if (SettingsManager* settings = SettingsManager::Instance()) {
        settings->SetWindSpeedUnits(static_cast<Wind>(units));
    }
    SaveAndRestart();
}

// Exclusive toggles also report the member that switches off; only the one switched on stores.
void SettingsScreen::OnCelsiusSet(bool isOn) {
    if (isOn) {
        SetTemperature(static_cast<int>(Temperature::Celsius));
    }
}
void SettingsScreen::OnFahrenheitSet(bool isOn) {
    // Going from Celsius to Fahrenheit reports false to OnCelsiusSet and true here, which makes
    // one store and one restart instead of two.
    if (isOn) {
        SetTemperature(static_cast<int>(Temperature::Fahrenheit));
    }
}
void SettingsScreen::OnMPSSet(bool isOn) {
    if (isOn) {
        SetWindSpeed(static_cast<int>(Wind::MPS));
    }
}
void SettingsScreen::OnMPHSet(bool isOn) {
    if (isOn) {
        SetWindSpeed(static_cast<int>(Wind::MPH));
    }
}
void SettingsScreen::OnKPHSet(bool isOn) {
    if (isOn) {
        SetWindSpeed(static_cast<int>(Wind::KPH));
    }
}
void SettingsScreen::OnBFTSet(bool isOn) {
    if (isOn) {
        SetWindSpeed(static_cast<int>(Wind::Bft));
    }
}

void SettingsScreen::RefreshLanguagesList() {
    if (!languagesList) {
        return;
    }
    // The old rows go first, or each call would add a second set below them. This happens before
    // the manager check, so without a LocalizationManager the list ends up empty.
    for (const auto& child : languagesList->children()) {
        engine::Destroy(child.get());
    }
    LocalizationManager* localization = LocalizationManager::Instance();
    if (localization == nullptr) {
        return;
    }
    AssetManager* assets = AssetManager::Instance();
    const std::string chosen = LocalizationManager::GetChosenLanguage();
    for (const LanguageInfoObject& language : localization->LanguagesList()) {
        auto* row = engine::Instantiate<LanguageElement>(languageRowTemplate, languagesList.Get());
        // A row that could not be created is skipped together with its language; the others still
        // appear.
        if (row == nullptr) {
            continue;
        }
        engine::SpritePtr flag =
            assets != nullptr ? assets->GetLanguageSprite(language.languageInternalName) : nullptr;
        const bool isChosen = language.languageInternalName == chosen;
        if (isChosen) {
            // A chosen language without a flag leaves the image with the sprite it had, while the
            // name below is still updated. The row itself is handed the null flag.
            if (actualLanguageImage && flag != nullptr) {
                actualLanguageImage->SetSprite(flag);
            }
            if (actualLanguageNameText) {
                actualLanguageNameText->SetText(language.languageDisplayName);
            }
        }
        row->Setup(language.languageDisplayName, language.languageInternalName, flag, isChosen);
    }
}

// Takes the internal name, the same kind of value that RefreshLanguagesList compares with the
// chosen language. The rebuild afterwards reads that choice again, so the mark and the
// current-language display can follow it.
void SettingsScreen::OnLanguageSet(const std::string& language) {
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        localization->SetLanguage(language == " " ? std::string() : language);
    }
    RefreshLanguagesList();
}

void SettingsScreen::Btn_ShowHideLanguageChooser() {
    if (languageChooser) {
        languageChooser->SetActive(!languageChooser->activeSelf());
    }
}

void SettingsScreen::Btn_Quit_OnClick() {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    // The popup may outlive this screen. The captured reference then tests false and the answer is
    // dropped, where a plain pointer would dangle.
    engine::Ref<SettingsScreen> self = this;
    popups->ShowPopupYesNo(
        LocalizationManager::GetLocalizedValue("quit"),
        LocalizationManager::GetLocalizedValue("quit.message"),
        LocalizationManager::GetLocalizedValue("yes"), LocalizationManager::GetLocalizedValue("no"),
        [self] {
            if (self) {
                self->ExitApplication();
            }
        },
        nullptr);
}

void SettingsScreen::ExitApplication() {
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->QuitApp();
    }
}

// Resets the stored progress category by category. For a category "Shop" with a count of 2,
// TutorialShop0 and TutorialShop1 are set to 0 and TutorialShopFinished is deleted. The key format
// must stay the same as where the progress is written.
void SettingsScreen::Btn_ShowTutorial() {
    for (std::size_t i = 0; i < tutorialCategories.size(); ++i) {
        const std::string prefix = "Tutorial" + tutorialCategories[i];
        // The two lists are paired by index. A category beyond the end of the count list gets 0
        // steps, so only its "Finished" key is removed.
        const int steps = i < tutorialCategoryCount.size() ? tutorialCategoryCount[i] : 0;
        for (int n = 0; n < steps; ++n) {
            const std::string key = prefix + std::to_string(n);
            // Only steps already stored are reset; no keys are created for steps never reached.
            if (engine::PlayerPrefs::HasKey(key)) {
                engine::PlayerPrefs::SetInt(key, 0);
            }
        }
        if (engine::PlayerPrefs::HasKey(prefix + "Finished")) {
            engine::PlayerPrefs::DeleteKey(prefix + "Finished");
        }
    }
    // The reset above is already done, so a missing home screen or navigator only means that the
    // player stays here.
    CameraController* cam = Navigator();
    if (homeScreen && cam != nullptr) {
        cam->TeleportToScreen(homeScreen.Get());
    }
}

// The navigator is looked up once on waking; OpenSettings does nothing if none was found or no
// settings screen is set.
void SettingsButtonScript::Awake() {
    m_cam = engine::FindObjectOfType<CameraController>();
}

void SettingsButtonScript::OpenSettings() {
    if (m_cam && settingsScreen) {
        m_cam->TeleportToScreen(settingsScreen.Get());
    }
}

}  // namespace skyvane
