// Sections: shared pieces (titles, provider buttons, terms row), login, guest migration, about,
// settings with the language chooser, the rating template, the key-legend template.
#include "scenes/MainGeneralScreens.h"

#include <string>
#include <utility>

#include "account/ui/CurrentUserArea.h"
#include "account/ui/LoginScreen.h"
#include "account/ui/MigrateFromGuestScreen.h"
#include "account/ui/TOSToggle.h"
#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/ui/general/AboutItemScript.h"
#include "screens/ui/general/AboutScreen.h"
#include "screens/ui/general/CreditsScript.h"
#include "screens/ui/general/KeyScreen.h"
#include "screens/ui/general/LanguageElement.h"
#include "screens/ui/general/RatingScreen.h"
#include "screens/ui/general/SettingsScreen.h"
#include "screens/ui/general/SoundButtonScript.h"

namespace scenes::game {

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using first_run::ActionButton;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;

// Calculated by a function call while the program starts, so HexToColor must not depend on globals
// that another source file sets up.
const engine::Color kHighlight = ::AuxiliaryMethods::HexToColor("FFCB06");
// A button of 130 centred at x 445 starts at 380, while a corner title 700 wide reaches 350 to
// each side of its own centre. Widening either one uses up the 30 units left between them.
const Vector2 kTopRightButton(445.0f, 800.0f);
constexpr float kCornerButtonSize = 130.0f;

// A screen's title between the buttons in its top corners.
Text& CornerTitle(GameObject& screen, const std::string& key) {
    // Heading is called without a position, so the title keeps the default place and only its size
    // is replaced here, which keeps long translations out of the corners.
    Text& title = Heading(screen, key);
    title.rectTransform().SetSizeDelta(Vector2(700.0f, 110.0f));
    return title;
}

// A wide button with a picture at its left and its label after it.
GameObject& ProviderButton(GameObject& parent, std::string name, const std::string& key,
                           const char* picture, float y, std::function<void()> action,
                           const char* background = "UI/Button") {
    // The button comes from ActionButton, and the code below depends on it having a child named
    // "Label" that holds a Text. The lookup is not checked, so renaming that child would end in a
    // null dereference here and in BuildLoginScreen.
    GameObject& button = ActionButton(parent, std::move(name), key, Vector2(0.0f, y),
                                      Vector2(820.0f, 160.0f), std::move(action), background);
    Picture(button, "Icon", engine::Resources::LoadSprite(picture), Vector2(-320.0f, 4.0f),
            Vector2(104.0f, 104.0f));
    // One line beside the picture, shrunk to fit rather than wrapped.
    Text& label = *button.FindChild("Label")->GetComponent<Text>();
    label.SetEnableWordWrapping(false);
    label.rectTransform().SetAnchoredPosition(Vector2(50.0f, 6.0f));
    // The label's anchors are stretched over the button, so the delta is a difference: 820 - 200
    // gives a text 620 wide. Shifted right by 50 it runs from -260 to 360, just clear of the
    // picture, which ends at -268.
    label.rectTransform().SetSizeDelta(Vector2(-200.0f, 0.0f));
    return button;
}

// The terms toggle with its two looks and the link to the terms page, guarding the buttons.
skyvane::TOSToggle& TermsRow(GameObject& screen, float y,
                             std::vector<engine::Ref<engine::Button>> guarded) {
    // The script sits on the row and its widgets are children of that row, so the raw owner
    // pointer held by the click handlers refers to a component of their own ancestor. The fields
    // are filled in at the end, once the widgets they point to exist.
    GameObject& row = engine::AddWidget<RectTransform>(screen, "Terms").gameObject();
    Place(engine::GetRectTransform(row), Vector2(0.0f, y), Vector2(900.0f, 220.0f));
    auto& terms = row.AddComponent<skyvane::TOSToggle>();
    skyvane::TOSToggle* owner = &terms;

    Image& hit = engine::AddWidget<Image>(row, "Btn_Toggle_OnClick");
    // Alpha 0 draws nothing. The image is there to give the button an area of 900 by 110, so a tap
    // on the wording counts as well as one on the small picture.
    hit.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(hit.rectTransform(), Vector2(0.0f, 45.0f), Vector2(900.0f, 110.0f));
    auto& toggle = hit.gameObject().AddComponent<engine::Button>();
    toggle.onClick.AddListener(hit.gameObject(), [owner] { owner->Btn_Toggle_OnClick(); });
    // Both looks take the same place and size, and neither is switched off here. TOSToggle
    // receives the two objects and decides which one shows.
    terms.toggleOnGO =
        &Picture(hit.gameObject(), "TermsOn", engine::Resources::LoadSprite("UI/Game/TermsOn"),
                 Vector2(-390.0f, 0.0f), Vector2(96.0f, 96.0f))
             .gameObject();
    terms.toggleOffGO =
        &Picture(hit.gameObject(), "TermsOff", engine::Resources::LoadSprite("UI/Game/TermsOff"),
                 Vector2(-390.0f, 0.0f), Vector2(96.0f, 96.0f))
             .gameObject();
    Label(hit.gameObject(), "Label", "terms.accept", Vector2(50.0f, 0.0f), Vector2(760.0f, 100.0f),
          42.0f, kWhite)
        .SetAlignment(engine::TextAlignment::Left);

    Image& linkArea = engine::AddWidget<Image>(row, "Btn_Link_OnClick");
    linkArea.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // The link covers y -100 to -20 and the toggle above it -10 to 100, so a tap meant for reading
    // the terms cannot also flip the toggle. Keep that gap when moving either one.
    Place(linkArea.rectTransform(), Vector2(50.0f, -60.0f), Vector2(760.0f, 80.0f));
    auto& link = linkArea.gameObject().AddComponent<engine::Button>();
    link.onClick.AddListener(linkArea.gameObject(), [owner] { owner->Btn_Link_OnClick(); });
    Text& linkText = Label(linkArea.gameObject(), "Label", "terms.read", Vector2(0.0f, 0.0f),
                           Vector2(760.0f, 70.0f), 40.0f, kHighlight);
    linkText.SetAlignment(engine::TextAlignment::Left);
    linkText.SetFontStyle(engine::FontStyle::Bold);

    terms.btnToggle = &toggle;
    terms.btnLink = &link;
    // The list is moved from, so this has to be the last use of guarded. It names the buttons that
    // the toggle governs, and a button left out of it would not wait for the terms.
    terms.btnsToToggle = std::move(guarded);
    return terms;
}

// Dereferences the lookup without a check, so the object must already carry a Button, as the rows
// and provider buttons made in this file do.
engine::Button& ButtonOf(GameObject& object) {
    return *object.GetComponent<engine::Button>();
}

}  // namespace

// ---- Login ----

skyvane::LoginScreen& BuildLoginScreen(Vector3 position) {
    GameObject& screen = IsolatedScreen("LoginScreen", position);
    auto& login = screen.AddComponent<skyvane::LoginScreen>();
    // The handlers capture this pointer by value. Capturing the local reference's name by
    // reference instead would tie them to a variable that is gone when the builder returns.
    skyvane::LoginScreen* owner = &login;
    Heading(screen, "login.title", Vector2(0.0f, 760.0f));
    Label(screen, "Subtitle", "login.choose", Vector2(0.0f, 640.0f), Vector2(900.0f, 90.0f), 50.0f,
          kWhite);

    // The guest button keeps the default background while the two providers below pass the
    // secondary one, which makes guest play the prominent choice. The string given to the handler
    // is what tells the three ways in apart.
    GameObject& guest =
        ProviderButton(screen, "Btn_LoginGuest", "guest.play", "UI/Game/ProviderGuest", 400.0f,
                       [owner] { owner->Btn_LoginNew_OnClick("guest"); });
    // The label inside the guest button is handed to the screen along with the info text below it,
    // so its logic can reword both.
    login.guestLoginButtonText = guest.FindChild("Label")->GetComponent<Text>();
    login.guestInfoText = &Label(screen, "GuestInfo", "", Vector2(0.0f, 170.0f),
                                 Vector2(900.0f, 240.0f), 40.0f, kWhite);

    GameObject& google = ProviderButton(
        screen, "Btn_LoginGoogle", "login.google", "UI/Game/ProviderGoogle", -110.0f,
        [owner] { owner->Btn_LoginNew_OnClick("google"); }, "UI/ButtonSecondary");
    GameObject& facebook = ProviderButton(
        screen, "Btn_LoginFacebook", "login.facebook", "UI/Game/ProviderFacebook", -310.0f,
        [owner] { owner->Btn_LoginNew_OnClick("facebook"); }, "UI/ButtonSecondary");
    // Held disabled until the backend's provider list offers them.
    ButtonOf(google).SetInteractable(false);
    ButtonOf(facebook).SetInteractable(false);
    // The screen needs these two references to enable the providers later. Without them they would
    // stay as disabled as they are left above.
    login.btnLoginGoogle = &ButtonOf(google);
    login.btnLoginFB = &ButtonOf(facebook);

    // Every way in waits for the terms; the screen keeps the providers the backend does not
    // offer disabled whatever the toggle says.
    login.tosScript =
        &TermsRow(screen, -600.0f, {&ButtonOf(guest), &ButtonOf(google), &ButtonOf(facebook)});
    return login;
}

// ---- Guest migration ----

skyvane::MigrateFromGuestScreen& BuildMigrateFromGuestScreen(
    Vector3 position, skyvane::ScreenController& homeScreen) {
    GameObject& screen = IsolatedScreen("MigrateFromGuestScreen", position);
    auto& migrate = screen.AddComponent<skyvane::MigrateFromGuestScreen>();
    skyvane::MigrateFromGuestScreen* owner = &migrate;
    // The address of the caller's object is passed on, so the home screen has to be built before
    // this one.
    migrate.homeScreen = &homeScreen;
    // Back where the player came from, as the back key goes.
    BackButton(screen, BackArrow::Corner, BackKeyOf(screen));
    CornerTitle(screen, "migrate.title");
    // Despite the field's name, it receives the subtitle under the title and not the label of a
    // button.
    migrate.guestLoginButtonText =
        &Label(screen, "Subtitle", "migrate.subtitle", Vector2(0.0f, 660.0f),
               Vector2(900.0f, 90.0f), 50.0f, kWhite);
    Picture(screen, "Guest", engine::Resources::LoadSprite("UI/Game/ProviderGuest"),
            Vector2(0.0f, 450.0f), Vector2(220.0f, 220.0f));
    migrate.guestInfoText = &Label(screen, "Explanation", "migrate.explanation",
                                   Vector2(0.0f, 170.0f), Vector2(900.0f, 280.0f), 44.0f, kWhite);

    // The provider is part of the object's name, which keeps the two sibling buttons distinct
    // although both call the same method. The argument in the handler, not the name, selects the
    // provider.
    GameObject& google = ProviderButton(screen, "Btn_MigrateFromGuest google", "migrate.google",
                                        "UI/Game/ProviderGoogle", -120.0f,
                                        [owner] { owner->Btn_MigrateFromGuest("google"); });
    GameObject& facebook = ProviderButton(screen, "Btn_MigrateFromGuest facebook",
                                          "migrate.facebook", "UI/Game/ProviderFacebook", -320.0f,
                                          [owner] { owner->Btn_MigrateFromGuest("facebook"); });
    migrate.btnLoginGoogle = &ButtonOf(google);
    migrate.btnLoginFB = &ButtonOf(facebook);
    // Only the two providers are guarded, as this screen has no guest button. Unlike the login
    // builder, this one does not switch them off itself before handing them over.
    migrate.tosScript = &TermsRow(screen, -610.0f, {&ButtonOf(google), &ButtonOf(facebook)});
    return migrate;
}

// ---- About ----

namespace {

// The pointers refer to string literals, which live as long as the program, so the table needs no
// ownership. The topic only completes the item's object name, while the other two are text keys.
struct Question {
    const char* topic;
    const char* question;
    const char* answer;
};

// The order here is the order on the screen. A new entry needs no other change in this file, since
// the list measures itself.
constexpr Question kQuestions[] = {
    {"forecast", "about.q.forecast", "about.a.forecast"},
    {"odds", "about.q.odds", "about.a.odds"},
    {"claim", "about.q.claim", "about.a.claim"},
    {"celebrity", "about.q.celebrity", "about.a.celebrity"},
    {"quick", "about.q.quick", "about.a.quick"},
    {"bonus", "about.q.bonus", "about.a.bonus"},
};

// The height of a folded item. The answer is placed exactly this far down, so the two constants
// together, 150 + 330 = 480, are the height at which an item shows its whole answer.
constexpr float kQuestionHeight = 150.0f;
constexpr float kAnswerHeight = 330.0f;

// Pins a rectangle to the top edge of its parent and stretches it across. The top distance is
// given as a positive number downwards and negated here, because y grows upwards. The height is
// absolute as both vertical anchors are equal, but the width is relative: an inset of 50 in a
// parent 980 wide leaves 880.
RectTransform& TopStretched(RectTransform& rect, float top, float height, float inset) {
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    rect.SetPivot(Vector2(0.5f, 1.0f));
    rect.SetAnchoredPosition(Vector2(0.0f, -top));
    rect.SetSizeDelta(Vector2(-2.0f * inset, height));
    return rect;
}

void AboutItem(GameObject& list, const Question& entry) {
    Image& item =
        engine::AddWidget<Image>(list, std::string("Btn_ToggleQuestionVisibility ") + entry.topic);
    item.SetSprite(engine::Resources::LoadSprite("UI/Panel"));
    item.SetType(Image::Type::Sliced);
    GameObject& object = item.gameObject();
    // The list's layout group controls the heights of its children and takes them from this
    // preferred height, so a height set directly on the item's rectangle would be overwritten.
    object.AddComponent<engine::LayoutElement>().SetPreferredHeight(kQuestionHeight);
    // The answer below the question shows only as far as the item's height reaches.
    object.AddComponent<engine::RectMask2D>();
    auto& script = object.AddComponent<skyvane::AboutItemScript>();
    auto& button = object.AddComponent<engine::Button>();
    skyvane::AboutItemScript* owner = &script;
    // The button covers the whole panel, so a tap on an unfolded answer toggles the item just as a
    // tap on its question does.
    button.onClick.AddListener(object, [owner] { owner->ToggleQuestionVisibility(); });

    Text& question = Label(object, "Question", entry.question, Vector2(0.0f, 0.0f),
                           Vector2(0.0f, 0.0f), 44.0f, kBodyText);
    // Inside the panel picture's soft edge, clear of the chevron.
    TopStretched(question.rectTransform(), 22.0f, kQuestionHeight - 44.0f, 0.0f);
    // This and the next line replace the size and position just set and keep only the anchors and
    // the pivot. In an item 980 wide the text is 830 wide and starts 50 from the left, in line
    // with the answer's inset of 50.
    question.rectTransform().SetSizeDelta(Vector2(-150.0f, kQuestionHeight - 44.0f));
    question.rectTransform().SetAnchoredPosition(Vector2(-25.0f, -22.0f));
    question.SetAlignment(engine::TextAlignment::Left);
    question.SetFontStyle(engine::FontStyle::Bold);
    question.gameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(kQuestionHeight);
    Image& chevron = Picture(object, "Chevron", engine::Resources::LoadSprite("UI/Game/Chevron"),
                             Vector2(0.0f, 0.0f), Vector2(64.0f, 64.0f));
    // Picture places its image from the centre, which would make the chevron slide down as the
    // item unfolds. Anchored to the top right corner it stays level with the question, 75 below
    // the top edge.
    chevron.rectTransform().SetAnchors(Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f));
    chevron.rectTransform().SetAnchoredPosition(Vector2(-70.0f, -kQuestionHeight / 2.0f));

    Text& answer = Label(object, "Answer", entry.answer, Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f),
                         38.0f, kMutedText);
    // Starts at the folded height, so the item's mask hides all of it until the item grows.
    TopStretched(answer.rectTransform(), kQuestionHeight, kAnswerHeight, 50.0f);
    answer.SetAlignment(engine::TextAlignment::TopLeft);

    script.questionText = &question;
    script.answerText = &answer;
    script.toggleQuestionBtn = &button;
}

}  // namespace

skyvane::AboutScreen& BuildAboutScreen(Vector3 position) {
    GameObject& screen = IsolatedScreen("AboutScreen", position);
    auto& about = screen.AddComponent<skyvane::AboutScreen>();
    BackButton(screen, BackArrow::Corner, BackKeyOf(screen));
    CornerTitle(screen, "settings.about");

    Image& view = engine::AddWidget<Image>(screen, "Questions");
    view.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(view.rectTransform(), Vector2(0.0f, -100.0f), Vector2(980.0f, 1600.0f));
    // Clips the items to the view. Without it, content taller than 1600 would be drawn over the
    // title and beyond.
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;

    RectTransform& content = engine::AddWidget<RectTransform>(view.gameObject(), "Content");
    // The zero height is only a start, as the fitter below replaces it with the sum of the items.
    // The pivot at the top makes the content grow downwards, so unfolding an item leaves the ones
    // above it in place.
    TopStretched(content, 0.0f, 0.0f, 0.0f);
    auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(24.0f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    // Extra height is not shared out among the items, which would open them partly and reveal
    // their answers.
    layout.SetChildForceExpandHeight(false);
    // With everything folded, the content is 6 * 150 for the questions, 160 for the credits and 6
    // * 24 for the gaps, 1204 in all. That fits the view of 1600, so there is something to scroll
    // only after items have grown.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);

    for (const Question& entry : kQuestions) {
        AboutItem(content.gameObject(), entry);
    }
    Text& credits = Label(content.gameObject(), "Credits", "about.credits", Vector2(0.0f, 0.0f),
                          Vector2(900.0f, 160.0f), 40.0f, kWhite);
    credits.gameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(160.0f);
    // Shown only to the player the credits name.
    credits.SetEnabled(false);
    credits.gameObject().AddComponent<skyvane::CreditsScript>();
    return about;
}

// ---- Settings ----

namespace {

using skyvane::SettingsScreen;

// Builds one row as an object without a parent, for the template that LanguageChooser registers.
// The flag, name and check mark are placeholders that LanguageElement refers to, and the button
// starts without a listener.
GameObject& LanguageRowTemplate() {
    GameObject& object = GameObject::Create("Btn_Language");
    engine::GetRectTransform(object);
    Image& row = object.AddComponent<Image>();
    row.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    row.SetType(Image::Type::Sliced);
    // A cloud's shaded white, so the rows stand out on the white panel.
    row.SetColor(::AuxiliaryMethods::HexToColor("E3EAF3"));
    engine::GetRectTransform(object).SetSizeDelta(Vector2(800.0f, 130.0f));
    // The list's layout group reads this value for the row's height. It repeats the 130 of the
    // size above, so change both together.
    object.AddComponent<engine::LayoutElement>().SetPreferredHeight(130.0f);
    object.AddComponent<engine::Button>();
    auto& element = object.AddComponent<skyvane::LanguageElement>();
    element.languageImage =
        &Picture(object, "Flag", engine::Resources::LoadSprite("Languages/default"),
                 Vector2(-310.0f, 0.0f), Vector2(120.0f, 90.0f));
    Text& name =
        Label(object, "Name", "", Vector2(20.0f, 0.0f), Vector2(480.0f, 100.0f), 48.0f, kBodyText);
    name.SetAlignment(engine::TextAlignment::Left);
    element.languageNameText = &name;
    // The whole object is stored rather than its image, so the mark can be shown or hidden by
    // switching the object.
    element.checkMark = &Picture(object, "Check", engine::Resources::LoadSprite("UI/Game/Check"),
                                 Vector2(320.0f, 0.0f), Vector2(80.0f, 80.0f))
                             .gameObject();
    return object;
}

// The chooser over the settings: a dimmed sky that holds the taps, and the list of languages.
void LanguageChooser(GameObject& screen, SettingsScreen& settings) {
    SettingsScreen* owner = &settings;
    GameObject& chooser = engine::AddWidget<RectTransform>(screen, "LanguageChooser").gameObject();
    Stretch(engine::GetRectTransform(chooser));
    // Added before the panel and the list so that these are drawn over it.
    Image& dim = engine::AddWidget<Image>(chooser, "Dim");
    dim.SetSprite(engine::Resources::LoadSprite("UI/Game/Dim"));
    dim.SetType(Image::Type::Sliced);
    Stretch(dim.rectTransform());

    Panel(chooser, "Panel", Vector2(0.0f, 60.0f), Vector2(920.0f, 700.0f), PanelPlace::OverTexts);
    Label(chooser, "Title", "settings.language", Vector2(-40.0f, 320.0f), Vector2(640.0f, 100.0f),
          56.0f, kBodyText)
        .SetFontStyle(engine::FontStyle::Bold);
    // The close button calls the same method as the language row that opens the chooser, so one
    // method serves both directions.
    IconButton(chooser, "Btn_HideLanguageChooser", "UI/Game/Close", Vector2(370.0f, 320.0f), 100.0f,
               [owner] { owner->Btn_ShowHideLanguageChooser(); });

    RectTransform& list = engine::AddWidget<RectTransform>(chooser, "LanguagesList");
    // The height holds exactly three rows: 3 * 130 + 2 * 20 = 430. There is neither a mask nor a
    // scroll view here, so a fourth language would run past the list and needs a taller panel.
    Place(list, Vector2(0.0f, -10.0f), Vector2(800.0f, 430.0f));
    auto& layout = list.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(20.0f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);

    settings.languageChooser = &chooser;
    settings.languagesList = &list.gameObject();
    settings.languageRowTemplate = engine::Template("LanguageRow", LanguageRowTemplate);
    // The chooser starts hidden, and its references are stored first so that the settings can
    // bring it up later.
    chooser.SetActive(false);
}

void UnitToggles(GameObject& screen, SettingsScreen& settings) {
    SettingsScreen* owner = &settings;
    Image& panel = Panel(screen, "Units", Vector2(0.0f, 360.0f), Vector2(980.0f, 580.0f));
    GameObject& units = panel.gameObject();
    // Adds a section's title and an object for its toggle group, and returns the group so the
    // chips can join it. It captures units by reference, which holds because it is called only
    // inside this function.
    auto section = [&units](const char* name, const char* key, float y) -> engine::ToggleGroup& {
        Label(units, std::string(name) + "Title", key, Vector2(0.0f, y), Vector2(880.0f, 70.0f),
              40.0f, kMutedText)
            .SetAlignment(engine::TextAlignment::Left);
        GameObject& groupObject = engine::AddWidget<RectTransform>(units, name).gameObject();
        auto& group = groupObject.AddComponent<engine::ToggleGroup>();
        // The entry shows the stored unit; a group that switched one on by itself would store it.
        group.SetAllowSwitchOff(true);
        return group;
    };
    // Chips centred at -230 and 230 with a width of 440 leave 20 between them and reach 450 to
    // each side, inside the panel's half width of 490.
    const Vector2 chip(440.0f, 104.0f);
    // Turns a member function into a callback. The inner lambda copies owner and handler, since it
    // outlives this function. It passes isOn through unchanged, so a handler has to tell on from
    // off itself.
    auto bind = [owner](void (SettingsScreen::*handler)(bool)) {
        return [owner, handler](bool isOn) { (owner->*handler)(isOn); };
    };

    engine::ToggleGroup& temperature = section("Temperature", "settings.temperature", 230.0f);
    GameObject& t = temperature.gameObject();
    settings.temperature_celsiusToggle =
        &ChipToggle(t, "Toggle_Celsius", "units.celsius", Vector2(-230.0f, 135.0f), chip,
                    temperature, bind(&SettingsScreen::OnCelsiusSet));
    settings.temperature_fahrenheitToggle =
        &ChipToggle(t, "Toggle_Fahrenheit", "units.fahrenheit", Vector2(230.0f, 135.0f), chip,
                    temperature, bind(&SettingsScreen::OnFahrenheitSet));

    // Wind speed has a group of its own, so choosing a unit here leaves the temperature choice
    // alone.
    engine::ToggleGroup& wind = section("Windspeed", "settings.windspeed", 25.0f);
    GameObject& w = wind.gameObject();
    settings.windspeed_mpsToggle =
        &ChipToggle(w, "Toggle_MPS", "units.mps", Vector2(-230.0f, -75.0f), chip, wind,
                    bind(&SettingsScreen::OnMPSSet));
    settings.windspeed_mphToggle =
        &ChipToggle(w, "Toggle_MPH", "units.mph", Vector2(230.0f, -75.0f), chip, wind,
                    bind(&SettingsScreen::OnMPHSet));
    // The second row of wind chips reaches down to -252, and the panel ends at -290. A third row
    // would need a taller panel, which would then meet the rows below it.
    settings.windspeed_kphToggle =
        &ChipToggle(w, "Toggle_KPH", "units.kph", Vector2(-230.0f, -200.0f), chip, wind,
                    bind(&SettingsScreen::OnKPHSet));
    settings.windspeed_bftToggle =
        &ChipToggle(w, "Toggle_BFT", "units.bft", Vector2(230.0f, -200.0f), chip, wind,
                    bind(&SettingsScreen::OnBFTSet));
}

}  // namespace

skyvane::SettingsScreen& BuildSettingsScreen(Vector3 position,
                                             skyvane::ScreenController& aboutScreen,
                                             skyvane::ScreenController& migrationScreen) {
    GameObject& screen = IsolatedScreen("SettingsScreen", position);
    auto& settings = screen.AddComponent<SettingsScreen>();
    SettingsScreen* owner = &settings;
    BackButton(screen, BackArrow::Corner, BackKeyOf(screen));
    CornerTitle(screen, "settings.title");
    auto& user = screen.AddComponent<skyvane::CurrentUserArea>();
    user.displayNameText = &Label(screen, "DisplayName", "", Vector2(0.0f, 705.0f),
                                  Vector2(760.0f, 70.0f), 40.0f, kWhite);

    UnitToggles(screen, settings);

    // The rows stand one under another; the hidden link-account row leaves no gap.
    RectTransform& rows = engine::AddWidget<RectTransform>(screen, "Rows");
    // Room for six rows: 6 * 132 + 5 * 18 = 882 of the 900. With the link-account row hidden they
    // take 732. A seventh row would need 1032 and run past the end.
    Place(rows, Vector2(0.0f, -460.0f), Vector2(980.0f, 900.0f));
    auto& layout = rows.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(18.0f);
    // Unlike in the other lists of this file, the group does not size its children, so each row
    // keeps the size given to RowButton. The group does set their positions, which is why the rows
    // pass zero.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    GameObject& list = rows.gameObject();
    const Vector2 row(980.0f, 132.0f);

    GameObject& language =
        RowButton(list, "Btn_ShowHideLanguageChooser", "settings.language", nullptr,
                  Vector2(0.0f, 0.0f), row, [owner] { owner->Btn_ShowHideLanguageChooser(); });
    settings.actualLanguageImage =
        &Picture(language, "Flag", engine::Resources::LoadSprite("Languages/default"),
                 Vector2(130.0f, 0.0f), Vector2(100.0f, 75.0f));
    Text& languageName = Label(language, "LanguageName", "", Vector2(310.0f, 0.0f),
                               Vector2(230.0f, 80.0f), 40.0f, kMutedText);
    languageName.SetAlignment(engine::TextAlignment::Left);
    settings.actualLanguageNameText = &languageName;
    Picture(language, "Chevron", engine::Resources::LoadSprite("UI/Game/Chevron"),
            Vector2(450.0f, 0.0f), Vector2(50.0f, 50.0f));
    // The label is moved and narrowed to the left part of the row, -450 to -10, to make room for
    // the flag from 80 to 180, the language name from 195 to 425 and the chevron after it.
    RectTransform& languageLabel = engine::GetRectTransform(*language.FindChild("Label"));
    languageLabel.SetAnchoredPosition(Vector2(-230.0f, 0.0f));
    languageLabel.SetSizeDelta(Vector2(440.0f, 100.0f));

    // The switch script can be added only once the row exists, so the row is made with an empty
    // action, which is then replaced by one that calls the script.
    GameObject& sound = RowButton(list, "Btn_Sound", "settings.sound", "UI/Game/SoundOn",
                                  Vector2(0.0f, 0.0f), row, [] {});
    auto& soundSwitch = sound.AddComponent<skyvane::SoundButtonScript>();
    skyvane::SoundButtonScript* soundOwner = &soundSwitch;
    ButtonOf(sound).onClick.RemoveAllListeners();
    ButtonOf(sound).onClick.AddListener(sound, [soundOwner] { soundOwner->Btn_ToggleState(); });
    // The row's picture is the switch's "on" look; the "off" look stands in its place.
    GameObject& on = *sound.FindChild("Icon");
    // Position and size are copied from the "on" picture, so the icon does not jump when the two
    // are swapped, even if RowButton's layout changes.
    Image& off = Picture(sound, "IconOff", engine::Resources::LoadSprite("UI/Game/SoundOff"),
                         engine::GetRectTransform(on).anchoredPosition(),
                         engine::GetRectTransform(on).sizeDelta());
    off.gameObject().SetActive(false);
    soundSwitch.enabledGO = &on;
    soundSwitch.disabledGO = &off.gameObject();
    settings.soundEnabledBtn = &soundSwitch;

    RowButton(list, "Btn_ShowTutorial", "settings.tutorial", "UI/Game/Tutorial",
              Vector2(0.0f, 0.0f), row, [owner] { owner->Btn_ShowTutorial(); });
    RowButton(list, "Btn_About", "settings.about", "UI/Game/Info", Vector2(0.0f, 0.0f), row,
              JumpTo(aboutScreen));
    // The row is kept by reference so that the settings can hide it.
    settings.linkAccountButton =
        &RowButton(list, "Btn_LinkAccount", "settings.link.account", "UI/Game/ProviderGuest",
                   Vector2(0.0f, 0.0f), row, JumpTo(migrationScreen));
    RowButton(list, "Btn_Quit_OnClick", "settings.quit", "UI/Game/Quit", Vector2(0.0f, 0.0f), row,
              [owner] { owner->Btn_Quit_OnClick(); });

    // The home screen's tutorials and their step counts.
    settings.tutorialCategories = {"mainMode", "celebrity"};
    settings.tutorialCategoryCount = {2, 1};

    // Built last, so the chooser comes after the units and rows among the screen's children and is
    // drawn over them.
    LanguageChooser(screen, settings);
    return settings;
}

// ---- Rating ----

engine::Template RatingScreenTemplate() {
    // The lambda captures nothing, so the template can run it after this function has returned.
    // Each run makes a new screen whose handlers point to that screen's own script.
    return engine::Template("RatingScreen", []() -> GameObject& {
        GameObject& screen =
            IsolatedScreen("RatingScreen", Vector3(-4000.0f, 0.0f, 0.0f), kOnTopOrder);
        auto& rating = screen.AddComponent<skyvane::RatingScreen>();
        skyvane::RatingScreen* owner = &rating;
        Panel(screen, "Panel", Vector2(0.0f, 40.0f), Vector2(940.0f, 960.0f));
        IconButton(screen, "Btn_CloseScreen", "UI/Game/Close", Vector2(380.0f, 430.0f), 110.0f,
                   [owner] { owner->Btn_CloseScreen(); });
        Label(screen, "Title", "rating.title", Vector2(0.0f, 300.0f), Vector2(780.0f, 120.0f),
              60.0f, kBodyText)
            .SetFontStyle(engine::FontStyle::Bold);
        Label(screen, "Message", "rating.message", Vector2(0.0f, 160.0f), Vector2(820.0f, 120.0f),
              44.0f, kMutedText);
        for (int count = 1; count <= 5; ++count) {
            // Centres the five stars on the third: count 1 gives -330, 3 gives 0 and 5 gives 330.
            // With stars 150 wide the step of 165 leaves 15 between them.
            const float x = static_cast<float>(count - 3) * 165.0f;
            // The count is captured by value, so each star reports its own number. A reference to
            // the loop variable would dangle once the loop is over.
            GameObject& star = IconButton(screen, "Btn_RateStars " + std::to_string(count),
                                          "UI/Game/StarEmpty", Vector2(x, -20.0f), 150.0f,
                                          [owner, count] { owner->Btn_RateStars(count); });
            // The filled star is a child of the empty one and has the same size, so switching it
            // on covers the outline without changing the button.
            GameObject& filled =
                Picture(star, "Star", engine::Resources::LoadSprite("UI/Game/Star"),
                        Vector2(0.0f, 0.0f), Vector2(150.0f, 150.0f))
                    .gameObject();
            filled.SetActive(false);
            // The order matters, as the star for a count stands at index count - 1.
            rating.stars.emplace_back(&filled);
        }
        GameObject& rate = ActionButton(screen, "Btn_Rate", "rating.rate", Vector2(0.0f, -280.0f),
                                        Vector2(560.0f, 150.0f), [owner] { owner->Btn_Rate(); });
        // Shown once the player has chosen stars.
        rate.SetActive(false);
        // The screen keeps the button's object, not only its Button component, because the whole
        // object has to be switched on.
        rating.button = &rate;
        return screen;
    });
}

// ---- Key legend ----

namespace {

struct Sky {
    skyvane::WeatherOvercast overcast;
    const char* key;
};

// The placement in KeyScreenTemplate is made for seven entries. An eighth would be centred at x
// 480, and its picture 170 wide would stick out of the area's half width of 490.
constexpr Sky kSkies[] = {
    {skyvane::WeatherOvercast::Clear, "key.sky.clear"},
    {skyvane::WeatherOvercast::FewClouds, "key.sky.fewclouds"},
    {skyvane::WeatherOvercast::Clouds, "key.sky.clouds"},
    {skyvane::WeatherOvercast::Rain, "key.sky.rain"},
    {skyvane::WeatherOvercast::Snow, "key.sky.snow"},
    {skyvane::WeatherOvercast::Thunderstorm, "key.sky.thunderstorm"},
    {skyvane::WeatherOvercast::Fog, "key.sky.fog"},
};

// The name is used for the objects, the picture is a sprite path and the key selects the
// explaining text.
struct Symbol {
    const char* name;
    const char* picture;
    const char* key;
};

constexpr Symbol kSymbols[] = {
    {"Cash", "UI/InlineCash", "key.cash"},
    {"Gems", "UI/InlineGems", "key.gems"},
    {"ExpectedWin", "UI/InlineExpectedWin", "key.expected.win"},
};

// Asks the asset manager when there is one and otherwise loads the sprite through a static
// function, so the legend can be built in a scene without a manager.
engine::SpritePtr SkyIcon(skyvane::WeatherOvercast overcast) {
    if (skyvane::AssetManager* assets = skyvane::AssetManager::Instance()) {
        return assets->GetSpriteStatic(overcast, false, true);
    }
    return skyvane::AssetManager::LoadStaticSprite(overcast, false, false);
}

}  // namespace

engine::Template KeyScreenTemplate() {
    return engine::Template("KeyScreen", []() -> GameObject& {
        GameObject& screen =
            IsolatedScreen("KeyScreen", Vector3(-5500.0f, 0.0f, 0.0f), kOnTopOrder);
        auto& key = screen.AddComponent<skyvane::KeyScreen>();
        skyvane::KeyScreen* owner = &key;
        CornerTitle(screen, "key.title");
        IconButton(screen, "Btn_CloseScreen", "UI/Game/Close", kTopRightButton, kCornerButtonSize,
                   [owner] { owner->Btn_CloseScreen(); });

        // The sky icons are drawn for the sky, so they stand on it rather than on a panel,
        // where white clouds and flakes would fade.
        GameObject& skies = engine::AddWidget<RectTransform>(screen, "Skies").gameObject();
        // The area spans y -50 to 690 and the symbols panel below ends at -120, which leaves 70
        // between the two.
        Place(engine::GetRectTransform(skies), Vector2(0.0f, 320.0f), Vector2(980.0f, 740.0f));
        Label(skies, "Title", "key.sky", Vector2(0.0f, 310.0f), Vector2(900.0f, 70.0f), 46.0f,
              kWhite)
            .SetAlignment(engine::TextAlignment::Left);
        int index = 0;
        for (const Sky& sky : kSkies) {
            // Four in the upper row, three centred under them.
            const int row = index < 4 ? 0 : 1;
            const int column = row == 0 ? index : index - 4;
            // Subtracting half of the row's last column number centres it: 1.5 for four icons, 1
            // for three. Index 0 gives -360, index 3 gives 360, and index 5 is column 1 of the
            // lower row and gives 0.
            const float x = row == 0 ? (static_cast<float>(column) - 1.5f) * 240.0f
                                     : (static_cast<float>(column) - 1.0f) * 240.0f;
            const float y = row == 0 ? 120.0f : -180.0f;
            Picture(skies, std::string("Sky ") + sky.key, SkyIcon(sky.overcast),
                    Vector2(x, y + 20.0f), Vector2(170.0f, 170.0f));
            // Names are 226 wide on a step of 240, so neighbours stay 14 apart. A wider box would
            // let long names in the upper row run into each other.
            Text& name = Label(skies, std::string("Name ") + sky.key, sky.key,
                               Vector2(x, y - 100.0f), Vector2(226.0f, 70.0f), 36.0f, kWhite);
            name.SetEnableWordWrapping(false);
            ++index;
        }

        Image& money = Panel(screen, "Symbols", Vector2(0.0f, -430.0f), Vector2(980.0f, 620.0f));
        // Starting at 190 and going down by 190 puts the three symbols at 190, 0 and -190, centred
        // in the panel. A fourth would land at -380, below the panel's edge at -310.
        float y = 190.0f;
        for (const Symbol& symbol : kSymbols) {
            Picture(money.gameObject(), std::string(symbol.name) + "Icon",
                    engine::Resources::LoadSprite(symbol.picture), Vector2(-390.0f, y),
                    Vector2(100.0f, 100.0f));
            Label(money.gameObject(), symbol.name, symbol.key, Vector2(70.0f, y),
                  Vector2(760.0f, 160.0f), 40.0f, kBodyText)
                .SetAlignment(engine::TextAlignment::Left);
            y -= 190.0f;
        }
        return screen;
    });
}

}  // namespace scenes::game
