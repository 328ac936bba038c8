/*
 * Builds three first-run scenes from the shared widgets. Each builder follows one pattern: a
 * camera, a canvas with its sky, the screen's component on that canvas, then the controls, whose
 * handlers call back into the component. In the settings and location scenes the component also
 * gets pointers to parts of the scene. Parts meant for a later moment are built at once but left
 * inactive or transparent, so the component has no building to do.
 */
#include "scenes/FirstRunScenes.h"

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "location/ui/InitialSettingsScreen.h"
#include "location/ui/LocationServiceScreen.h"
#include "location/ui/PermissionsScreen.h"
#include "scenes/FirstRunWidgets.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace first_run;

// A titled step of the first-run settings, hidden unless it is the one showing.
GameObject& Area(GameObject& canvas, const std::string& name, const std::string& titleKey,
                 bool shown) {
    // The area is as large as the canvas, so positions inside it count from the same centre as
    // those on the canvas itself.
    GameObject& area = engine::AddWidget<engine::RectTransform>(canvas, name).gameObject();
    engine::GetRectTransform(area).SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    Label(area, "Title", titleKey, Vector2(0.0f, 620.0f), Vector2(960.0f, 160.0f), 72.0f, kWhite)
        .SetFontStyle(engine::FontStyle::Bold);
    area.SetActive(shown);
    return area;
}

}  // namespace

void BuildInitialSettingsScene() {
    MainCamera();
    GameObject& canvas = ScreenCanvas("InitialSettings");
    Sky(canvas, "4867C3", "5D8EBD");
    auto& screen = canvas.AddComponent<skyvane::InitialSettingsScreen>();
    // The handlers copy this pointer. It outlives the builder's locals, as the component belongs
    // to the canvas that also holds the buttons.
    skyvane::InitialSettingsScreen* owner = &screen;

    GameObject& language = Area(canvas, "LanguageArea", "initial.choose.language", true);
    // The name only tells the button objects apart, the code goes to Btn_SetLanguage, and
    // shownName is written as it stands, so each language is offered in its own spelling.
    struct Choice {
        const char* name;
        const char* code;
        const char* shownName;
        const char* flag;
    };
    // English is the base table, chosen by the empty code.
    const Choice languages[] = {{"english", "", "English", "Languages/default"},
                                {"polish", "polish", "Polski", "Languages/polish"},
                                {"italian", "italian", "Italiano", "Languages/italian"}};
    float y = 260.0f;
    for (const Choice& choice : languages) {
        // Copied into a string that the handler owns, because choice refers to an array that is
        // gone once the builder returns.
        std::string code = choice.code;
        GameObject& button = ActionButton(language, std::string("Btn_SetLanguage ") + choice.name,
                                          "", Vector2(0.0f, y), Vector2(760.0f, 180.0f),
                                          [owner, code] { owner->Btn_SetLanguage(code); });
        // The button was made with an empty key, so it has no LanguageTextElement to replace this
        // name. The lookup relies on ActionButton calling its text child "Label".
        button.FindChild("Label")->GetComponent<engine::Text>()->SetText(choice.shownName);
        Picture(button, "Flag", engine::Resources::LoadSprite(choice.flag), Vector2(-270.0f, 4.0f),
                Vector2(120.0f, 90.0f));
        // Rows stand at 260, 20 and -220; at 180 high that leaves gaps of 60.
        y -= 240.0f;
    }

    GameObject& temperature = Area(canvas, "TemperatureArea", "initial.choose.temperature", false);
    // Nothing is chosen until the player taps: a group that kept one on would choose for them.
    auto& temperatureGroup = temperature.AddComponent<engine::ToggleGroup>();
    temperatureGroup.SetAllowSwitchOff(true);
    ChoiceToggle(temperature, "Toggle_TemperatureCelsius", "units.celsius", Vector2(0.0f, 260.0f),
                 temperatureGroup, [owner](bool on) { owner->Toggle_TemperatureCelsius(on); });
    ChoiceToggle(temperature, "Toggle_TemperatureFahrenheit", "units.fahrenheit",
                 Vector2(0.0f, 60.0f), temperatureGroup,
                 [owner](bool on) { owner->Toggle_TemperatureFahrenheit(on); });
    screen.temperatureToggle = &temperatureGroup;

    GameObject& wind = Area(canvas, "WindspeedArea", "initial.choose.windspeed", false);
    // A group of its own, so that a wind choice does not switch off the temperature choice. The
    // four rows are 180 apart and 150 high, which leaves gaps of 30.
    auto& windGroup = wind.AddComponent<engine::ToggleGroup>();
    windGroup.SetAllowSwitchOff(true);
    ChoiceToggle(wind, "Toggle_WindspeedMPS", "units.mps", Vector2(0.0f, 300.0f), windGroup,
                 [owner](bool on) { owner->Toggle_WindspeedMPS(on); });
    ChoiceToggle(wind, "Toggle_WindspeedMPH", "units.mph", Vector2(0.0f, 120.0f), windGroup,
                 [owner](bool on) { owner->Toggle_WindspeedMPH(on); });
    ChoiceToggle(wind, "Toggle_WindspeedKPH", "units.kph", Vector2(0.0f, -60.0f), windGroup,
                 [owner](bool on) { owner->Toggle_WindspeedKPH(on); });
    ChoiceToggle(wind, "Toggle_WindspeedBft", "units.bft", Vector2(0.0f, -240.0f), windGroup,
                 [owner](bool on) { owner->Toggle_WindspeedBft(on); });
    screen.windspeedToggle = &windGroup;

    engine::Image& units =
        Picture(canvas, "ImageUnits", engine::Resources::LoadSprite("UI/FirstRunUnits"),
                Vector2(0.0f, -560.0f), Vector2(512.0f, 256.0f));
    // White with zero alpha: the picture is active yet invisible until its alpha is raised.
    units.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    screen.imageUnits = &units;

    // This sits on the canvas rather than in an area, so switching areas leaves it as it is and it
    // has to be shown and hidden on its own. The delay is read at the press, not now, so a later
    // change of it counts.
    GameObject& back = ActionButton(
        canvas, "GoToTemperatureArea", "back", Vector2(0.0f, -800.0f), Vector2(520.0f, 150.0f),
        [owner] { owner->GoToTemperatureArea(owner->defaultDelayForSettingsTransition); },
        "UI/ButtonSecondary");
    back.SetActive(false);

    // Just the language area is active now; with these pointers the component can switch between
    // the steps.
    screen.languageArea = &language;
    screen.temperatureArea = &temperature;
    screen.windspeedArea = &wind;
    screen.backBtn = &back;
}

void BuildAskPermissionsScene() {
    MainCamera();
    GameObject& canvas = ScreenCanvas("AskPermissions");
    Sky(canvas, "0778C3", "3ABAFF");
    // No part is handed to this component; the two buttons that call it are its only wiring here.
    auto& screen = canvas.AddComponent<skyvane::PermissionsScreen>();
    skyvane::PermissionsScreen* owner = &screen;
    Picture(canvas, "LocationPin", engine::Resources::LoadSprite("UI/LocationPin"),
            Vector2(0.0f, 420.0f), Vector2(360.0f, 360.0f));
    Label(canvas, "Title", "permission.title", Vector2(0.0f, 120.0f), Vector2(960.0f, 160.0f),
          72.0f, kWhite)
        .SetFontStyle(engine::FontStyle::Bold);
    Label(canvas, "Message", "permission.message", Vector2(0.0f, -120.0f), Vector2(900.0f, 300.0f),
          48.0f, kWhite);
    ActionButton(
        canvas, "Btn_AskForPermission", "permission.ask", Vector2(0.0f, -520.0f),
        Vector2(720.0f, 170.0f), [owner] {
            owner->Btn_AskForPermission(skyvane::PermissionsScreen::locationPermissionString);
        });
    ActionButton(
        canvas, "Btn_ExitApp", "quit", Vector2(0.0f, -740.0f), Vector2(520.0f, 150.0f),
        [owner] { owner->Btn_ExitApp(); }, "UI/ButtonSecondary");
}

void BuildLocationServiceScene() {
    MainCamera();
    GameObject& canvas = ScreenCanvas("LocationService");
    Sky(canvas, "0778C3", "3ABAFF");
    auto& screen = canvas.AddComponent<skyvane::LocationServiceScreen>();
    skyvane::LocationServiceScreen* owner = &screen;
    Picture(canvas, "LocationPin", engine::Resources::LoadSprite("UI/LocationPin"),
            Vector2(0.0f, 420.0f), Vector2(360.0f, 360.0f));
    engine::Text& title = Label(canvas, "Title", "waiting.for.location", Vector2(0.0f, 120.0f),
                                Vector2(960.0f, 160.0f), 64.0f, kWhite);
    title.SetFontStyle(engine::FontStyle::Bold);
    screen.titleText = &title;
    // Spinner and message share the centre at -160, so they are meant to take turns: the spinner
    // is there from the start and the message begins hidden.
    screen.loadingIndicator = &Spinner(canvas, Vector2(0.0f, -160.0f), 160.0f);
    engine::Text& message = Label(canvas, "Message", "location.error.not.available",
                                  Vector2(0.0f, -160.0f), Vector2(900.0f, 300.0f), 48.0f, kWhite);
    message.gameObject().SetActive(false);
    // The component gets the message as an object to show or hide, while the title goes in as a
    // Text whose words can change.
    screen.messageText = &message.gameObject();
    GameObject& retry =
        ActionButton(canvas, "Btn_RestartClick", "location.retry", Vector2(0.0f, -520.0f),
                     Vector2(720.0f, 170.0f), [owner] { owner->Btn_RestartClick(); });
    retry.SetActive(false);
    screen.restartButton = &retry;
    GameObject& settings = ActionButton(
        canvas, "Btn_GoToAppSettings", "location.settings", Vector2(0.0f, -740.0f),
        Vector2(720.0f, 150.0f), [owner] { owner->Btn_GoToAppSettings(); }, "UI/ButtonSecondary");
    settings.SetActive(false);
    screen.goToSettingsButton = &settings;
}

}  // namespace scenes
