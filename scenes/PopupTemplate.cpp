/*
 * Builds a popup as a tree of widgets under one world-space canvas and offers the builder as an
 * engine template. BuildPopup makes the widgets through small helpers, stores pointers to the ones
 * that change in the PopupScreen on the root, and connects the buttons to that screen's handlers.
 * Optional parts start inactive, so a new popup is an icon, title, message and OK button. Popups
 * share one animation controller, whose tracks find their targets by path, so object names matter
 * here.
 */
#include "scenes/PopupTemplate.h"

#include <memory>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupScreen.h"
#include "core/shell/LoadinImageRotator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/popup/PopupGlowMove.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using skyvane::PopupScreen;

// The popup is laid out on the game's 1080 x 1920 screen and placed in the world in front of
// the camera, whose view is 10 units high.
constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;
// One canvas unit is about 0.0052 world units, so the canvas comes out 5.625 units wide and 10
// high.
constexpr float kWorldUnitsPerCanvasUnit = 10.0f / kScreenHeight;
// Above every screen canvas.
constexpr int kPopupSortingOrder = 100;

using first_run::kBodyText;
using first_run::kMutedText;
const Color kBackdrop{0x1F / 255.0f, 0x24 / 255.0f, 0x37 / 255.0f, 0.6f};

// Images made here let touches through; a caller that wants them, as the panel and the buttons do,
// must turn the raycast target on afterwards. Simple pictures keep their proportions within the
// given size, while sliced ones fill it.
Image& AddImage(GameObject& parent, std::string name, engine::SpritePtr sprite, Vector2 position,
                Vector2 size, Image::Type type = Image::Type::Simple) {
    Image& image = engine::AddWidget<Image>(parent, std::move(name));
    image.SetSprite(std::move(sprite));
    image.SetType(type);
    image.SetPreserveAspect(type == Image::Type::Simple);
    image.SetRaycastTarget(false);
    Place(image.rectTransform(), position, size);
    return image;
}

Text& AddLabel(GameObject& parent, std::string name, std::string text, Vector2 position,
               Vector2 size, float fontSize, Color color) {
    Text& label = engine::AddWidget<Text>(parent, std::move(name));
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAlignment::Center);
    label.SetRaycastTarget(false);
    // The font is chosen once, for the language current at build time; an empty name leaves the
    // label's default font.
    if (std::string font = skyvane::LocalizationManager::GetFontForCurrentLanguage();
        !font.empty()) {
        label.SetFont(std::move(font));
    }
    Place(label.rectTransform(), position, size);
    return label;
}

// A button whose first child is its label.
GameObject& AddButton(GameObject& parent, std::string name, const std::string& label,
                      Vector2 position, Vector2 size, const char* picture, PopupScreen& screen,
                      void (PopupScreen::*handler)()) {
    Image& background = AddImage(parent, std::move(name), engine::Resources::LoadSprite(picture),
                                 position, size, Image::Type::Sliced);
    background.SetRaycastTarget(true);
    GameObject& object = background.gameObject();
    auto& button = object.AddComponent<engine::Button>();
    // The screen is held by reference, so it must live as long as the button can be pressed; here
    // both belong to the same popup root.
    button.onClick.AddListener(screen, [&screen, handler] { (screen.*handler)(); });
    Text& text = AddLabel(object, "Label", label, Vector2(0.0f, 6.0f), Vector2(0.0f, 0.0f), 44.0f,
                          kBodyText);
    // With stretched anchors a zero size delta means the parent's full size, so the label covers a
    // 420 by 140 button exactly.
    Stretch(text.rectTransform());
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetRichText(false);
    return object;
}

// Fades and grows in when made; on "hidePopup" fades and shrinks away while the manager waits
// to destroy it.
std::shared_ptr<const engine::AnimatorController> PopupAnimations() {
    // Built on the first call and shared by every popup afterwards; it is const, so one popup
    // cannot alter the animation of another.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        made->parameters.push_back({"hidePopup", engine::AnimatorParameterType::Trigger, 0.0f});
        // Copied into both Appear and Shown below, so the popup can be dismissed before it has
        // finished appearing. Changes made here after the first copy would not reach it.
        engine::AnimatorTransition hide;
        hide.destination = "Hide";
        hide.conditions.push_back({engine::AnimatorConditionMode::If, "hidePopup", 0.0f});

        engine::AnimatorState appear;
        appear.name = "Appear";
        appear.duration = 0.2f;
        // The empty path is the animator's own object, whose CanvasGroup fades the whole popup;
        // "Panel" must match the child's name in BuildPopup. The backdrop and the celebrity
        // picture therefore fade without scaling.
        appear.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}, {0.2f, 1.0f}}));
        appear.tracks.push_back(AnimationTrack::Scale(
            "Panel", {{0.0f, Vector3(0.9f, 0.9f, 1.0f)}, {0.2f, Vector3(1.0f, 1.0f, 1.0f)}}));
        appear.transitions.push_back(hide);
        // No condition is set, so the end of the 0.2 second animation alone leads on to Shown.
        engine::AnimatorTransition shown;
        shown.destination = "Shown";
        shown.hasExitTime = true;
        appear.transitions.push_back(shown);

        engine::AnimatorState still;
        still.name = "Shown";
        still.transitions.push_back(hide);

        // This state has no transitions, so a hidden popup does not come back by itself. The wait
        // before destroying it must cover these 0.3 seconds, or the fade is cut short.
        engine::AnimatorState away;
        away.name = "Hide";
        away.duration = 0.3f;
        away.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 1.0f}, {0.3f, 0.0f}}));
        away.tracks.push_back(AnimationTrack::Scale(
            "Panel", {{0.0f, Vector3(1.0f, 1.0f, 1.0f)}, {0.3f, Vector3(0.9f, 0.9f, 1.0f)}}));

        made->states = {appear, still, away};
        made->defaultState = "Appear";
        return made;
    }();
    return controller;
}

// The pointers given to PopupScreen refer to objects under this same root, so they hold only while
// the popup's tree does.
GameObject& BuildPopup() {
    GameObject& root = GameObject::Create("Popup");
    RectTransform& rootRect = engine::GetRectTransform(root);
    rootRect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    rootRect.SetLocalScale(Vector3(kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit, 1.0f));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(kPopupSortingOrder);
    root.AddComponent<engine::CanvasGroup>();
    auto& screen = root.AddComponent<PopupScreen>();

    // The backdrop catches every touch, so nothing behind the popup can be pressed.
    Image& backdrop = engine::AddWidget<Image>(root, "Background");
    // Made with AddWidget directly, since AddImage would switch off the touch catching this image
    // is here for.
    Stretch(backdrop.rectTransform());
    backdrop.SetColor(kBackdrop);
    screen.backgroundImg = &backdrop;

    // The lower edge lies at 720 - 210 = 510 and the panel's top at 540, so the picture and the
    // panel overlap by 30 units.
    Image& celebrity =
        AddImage(root, "CelebrityImage", engine::Resources::LoadSprite("UI/CelebritySilhouette"),
                 Vector2(0.0f, 720.0f), Vector2(420.0f, 420.0f));
    celebrity.gameObject().SetActive(false);
    screen.celebrityImage = &celebrity.gameObject();

    Image& panel = AddImage(root, "Panel", engine::Resources::LoadSprite("UI/PanelOpaque"),
                            Vector2(0.0f, 0.0f), Vector2(900.0f, 1080.0f), Image::Type::Sliced);
    panel.SetRaycastTarget(true);
    GameObject& body = panel.gameObject();

    // A holder of no size, centred at the same 340 as the small icon, so both glows can sit at its
    // origin and be switched together.
    GameObject& glows = engine::AddWidget<RectTransform>(body, "Glows").gameObject();
    // The glows drift about behind the icon.
    Place(engine::GetRectTransform(glows), Vector2(0.0f, 340.0f), Vector2(0.0f, 0.0f));
    engine::SpritePtr glow = engine::Resources::LoadSprite("UI/Glow");
    Image& glow1 = AddImage(glows, "Glow1", glow, Vector2(0.0f, 0.0f), Vector2(520.0f, 520.0f));
    auto& drift1 = glow1.gameObject().AddComponent<skyvane::PopupGlowMove>();
    drift1.a = 40;
    drift1.b = 24;
    Image& glow2 = AddImage(glows, "Glow2", glow, Vector2(0.0f, 0.0f), Vector2(440.0f, 440.0f));
    auto& drift2 = glow2.gameObject().AddComponent<skyvane::PopupGlowMove>();
    drift2.a = -30;
    drift2.b = 44;
    drift2.x = -12;
    drift2.y = 6;
    glows.SetActive(false);
    screen.glows = &glows;
    screen.glow1Img = &glow1;
    screen.glow2Img = &glow2;

    screen.spriteAbout = engine::Resources::LoadSprite("UI/IconInformation");
    screen.spriteQuestion = engine::Resources::LoadSprite("UI/IconQuestion");
    screen.spriteError = engine::Resources::LoadSprite("UI/IconError");
    Image& small = AddImage(body, "SmallImage", screen.spriteAbout, Vector2(0.0f, 340.0f),
                            Vector2(220.0f, 220.0f));
    screen.smallImage = &small.gameObject();

    Image& main =
        AddImage(body, "MainImage", nullptr, Vector2(0.0f, 40.0f), Vector2(620.0f, 380.0f));
    main.gameObject().SetActive(false);
    screen.mainImage = &main.gameObject();

    Text& title = AddLabel(body, "Title", "", Vector2(0.0f, 170.0f), Vector2(800.0f, 100.0f), 60.0f,
                           kBodyText);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetRichText(false);
    // Long titles shrink as far as 36; the upper bound repeats the size given above, so short ones
    // are not enlarged.
    title.SetEnableAutoSizing(true);
    title.SetFontSizeMin(36.0f);
    title.SetFontSizeMax(60.0f);
    screen.textTitle = &title;

    Text& message = AddLabel(body, "Message", "", Vector2(0.0f, -60.0f), Vector2(780.0f, 340.0f),
                             42.0f, kMutedText);
    message.SetEnableAutoSizing(true);
    message.SetFontSizeMin(28.0f);
    message.SetFontSizeMax(42.0f);
    screen.textMessage = &message;

    Image& spinner = AddImage(body, "Spinner", engine::Resources::LoadSprite("UI/Spinner"),
                              Vector2(0.0f, -40.0f), Vector2(180.0f, 180.0f));
    spinner.gameObject().AddComponent<skyvane::LoadinImageRotator>().rotationSpeed = 5.0f;
    spinner.gameObject().SetActive(false);
    screen.loadingIndicator = &spinner.gameObject();

    // The bar's track hangs under the percentage label, so that the two show together while
    // the bar itself is scaled from its left end.
    Text& percentage = AddLabel(body, "Percentage", "0 %", Vector2(0.0f, 0.0f),
                                Vector2(400.0f, 80.0f), 48.0f, kBodyText);
    percentage.SetRichText(false);
    AddImage(percentage.gameObject(), "LoadingBarBackground",
             engine::Resources::LoadSprite("UI/LoadingBarBackground"), Vector2(0.0f, -90.0f),
             Vector2(640.0f, 48.0f), Image::Type::Sliced);
    percentage.gameObject().SetActive(false);
    screen.textPercentage = &percentage;

    // A child of the panel and not of the percentage label, so scaling it leaves the track alone;
    // showing the whole bar takes activating both objects.
    Image& fill =
        AddImage(body, "LoadingBarFill", engine::Resources::LoadSprite("UI/LoadingBarFill"),
                 Vector2(-320.0f, -90.0f), Vector2(640.0f, 48.0f), Image::Type::Sliced);
    // Puts the pivot on the left edge at x -320, where the track also begins. At full scale the
    // fill ends at 320 like the track; an x scale of 0.25 leaves 160 units, from -320 to -160.
    fill.rectTransform().SetPivot(Vector2(0.0f, 0.5f));
    fill.gameObject().SetActive(false);
    screen.loadingIndicatorVertical = &fill.gameObject();

    // OK spans -210 to 210, while No and Yes span -370 to -30 and 30 to 370, so it overlaps both:
    // show either OK alone or the pair. The labels are read here once, and nothing in this builder
    // updates them after a language change.
    screen.buttonOk =
        &AddButton(body, "ButtonOk", skyvane::LocalizationManager::GetLocalizedValue("ok"),
                   Vector2(0.0f, -400.0f), Vector2(420.0f, 140.0f), "UI/Button", screen,
                   &PopupScreen::Btn_Ok_OnClick);
    GameObject& yes =
        AddButton(body, "ButtonYes", skyvane::LocalizationManager::GetLocalizedValue("yes"),
                  Vector2(200.0f, -400.0f), Vector2(340.0f, 140.0f), "UI/Button", screen,
                  &PopupScreen::Btn_Yes_OnClick);
    yes.SetActive(false);
    screen.buttonYes = &yes;
    GameObject& no =
        AddButton(body, "ButtonNo", skyvane::LocalizationManager::GetLocalizedValue("no"),
                  Vector2(-200.0f, -400.0f), Vector2(340.0f, 140.0f), "UI/ButtonSecondary", screen,
                  &PopupScreen::Btn_No_OnClick);
    no.SetActive(false);
    screen.buttonNo = &no;

    root.AddComponent<engine::Animator>().SetController(PopupAnimations());
    return root;
}

}  // namespace

// Hands over the builder function and not a finished popup; each run of it makes a separate tree.
engine::Template PopupTemplate() {
    return engine::Template("Popup", BuildPopup);
}

}  // namespace scenes
