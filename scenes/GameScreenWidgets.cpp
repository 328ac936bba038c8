/*
 * Builds the canvases, panels, buttons, toggles and lists from which the game scene's screens are
 * put together. The screen builders make a canvas object and attach its navigation controller; the
 * widget builders add a child to a given parent, set its look and place, and return the object or
 * component that callers go on to adjust. Presses arrive as functions, which BackKeyOf and JumpTo
 * can make from a screen's controller. Two animator controllers are built once and shared, so they
 * are handed out as const, and their tracks and flags must agree with the names used on the
 * objects they drive.
 */
#include "scenes/GameScreenWidgets.h"

#include <memory>
#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/shell/LoadingScript.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/IsolatedScreenController.h"
#include "screens/navigation/VerticalSliderScreenController.h"

namespace scenes::game {

using engine::GameObject;
using engine::Image;
using engine::Vector2;
using engine::Vector3;

namespace {

// A busy indicator: its "Spinner" child shows while "isLoading" is set.
std::shared_ptr<const engine::AnimatorController> BusyAnimations() {
    // The first call builds the controller and later calls reuse it, so all busy indicators share
    // one; a change to it would reach each of them.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        // The flag starts at 0, that is false, so an indicator begins in Idle with its spinner
        // hidden.
        made->parameters.push_back({"isLoading", engine::AnimatorParameterType::Bool, 0.0f});
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.tracks.push_back(AnimationTrack::Active("Spinner", {{0.0f, false}}));
        idle.transitions.push_back({"Busy", {{engine::AnimatorConditionMode::If, "isLoading"}}});
        engine::AnimatorState busy;
        busy.name = "Busy";
        busy.tracks.push_back(AnimationTrack::Active("Spinner", {{0.0f, true}}));
        busy.transitions.push_back({"Idle", {{engine::AnimatorConditionMode::IfNot, "isLoading"}}});
        made->states = {idle, busy};
        made->defaultState = "Idle";
        return made;
    }();
    return controller;
}

// Common base of both kinds of screen, without a navigation controller, which the callers add. The
// sorting order decides what covers what: a canvas at kOnTopOrder, 60, draws over one at
// kScreenOrder, 0.
GameObject& ScreenObject(const std::string& name, Vector3 position, int sortingOrder) {
    GameObject& object = GameObject::Create(name);
    engine::RectTransform& rect = engine::GetRectTransform(object);
    rect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    rect.SetPosition(position);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(sortingOrder);
    // The group lets the whole screen be faded or closed to input at once, and the raycaster lets
    // the canvas's buttons receive presses.
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::GraphicRaycaster>();
    object.AddComponent<engine::AspectRatioFitter>();
    return object;
}

}  // namespace

// The controller is attached before the object is returned, so the result can go straight to
// BackKeyOf, which looks the controller up at once.
GameObject& SliderScreen(const std::string& name, Vector3 position) {
    GameObject& object = ScreenObject(name, position, kScreenOrder);
    object.AddComponent<skyvane::VerticalSliderScreenController>();
    return object;
}

GameObject& IsolatedScreen(const std::string& name, Vector3 position, int sortingOrder) {
    GameObject& object = ScreenObject(name, position, sortingOrder);
    object.AddComponent<skyvane::IsolatedScreenController>();
    return object;
}

// Whatever is not OverTexts falls to the second picture, so a new PanelPlace value would need its
// own case here.
const char* PanelPicture(PanelPlace place) {
    return place == PanelPlace::OverTexts ? "UI/PanelOpaque" : "UI/Panel";
}

Image& Panel(GameObject& parent, std::string name, Vector2 position, Vector2 size,
             PanelPlace place) {
    Image& panel = engine::AddWidget<Image>(parent, std::move(name));
    panel.SetSprite(engine::Resources::LoadSprite(PanelPicture(place)));
    panel.SetType(Image::Type::Sliced);
    // Presses go through the panel to whatever lies beneath, so a panel alone does not shield
    // buttons under it.
    panel.SetRaycastTarget(false);
    Place(panel.rectTransform(), position, size);
    return panel;
}

engine::Text& Heading(GameObject& parent, const std::string& key, Vector2 position) {
    engine::Text& heading = first_run::Label(parent, "Title", key, position,
                                             Vector2(860.0f, 110.0f), 72.0f, first_run::kWhite);
    heading.SetFontStyle(engine::FontStyle::Bold);
    return heading;
}

// The disc carries the button and its object is returned, so callers find the disc's Image on the
// result and the picture on its child "Icon". The bet details screen relies on both.
GameObject& IconButton(GameObject& parent, std::string name, const char* picture, Vector2 position,
                       float size, std::function<void()> action) {
    // The icons are drawn in the body colour, so a white disc keeps them readable on any sky.
    Image& disc = engine::AddWidget<Image>(parent, std::move(name));
    disc.SetSprite(engine::Resources::LoadSprite("UI/Game/IconDisc"));
    disc.SetPreserveAspect(true);
    Place(disc.rectTransform(), position, Vector2(size, size));
    GameObject& object = disc.gameObject();
    Image& icon = engine::AddWidget<Image>(object, "Icon");
    icon.SetSprite(engine::Resources::LoadSprite(picture));
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // The icon takes 62 percent of the disc and sits 4 units above its centre: a 130-unit button
    // gets an icon of about 80.6 units.
    Place(icon.rectTransform(), Vector2(0.0f, 4.0f), Vector2(size * 0.62f, size * 0.62f));
    object.AddComponent<engine::Button>().onClick.AddListener(object, std::move(action));
    return object;
}

GameObject& BackButton(GameObject& screen, BackArrow arrow, std::function<void()> action) {
    struct Look {
        const char* name;
        Vector2 position;
        float size;
    };
    const Look look = arrow == BackArrow::Corner
                          ? Look{"Btn_Back", Vector2(-445.0f, 800.0f), 130.0f}
                          : Look{"Btn_BackHome", Vector2(-440.0f, 800.0f), 110.0f};
    return IconButton(screen, look.name, "UI/Game/Back", look.position, look.size,
                      std::move(action));
}

// Looks the controller up once, when the function is made, so the screen must have it by then. The
// reference is tested at each press, and an empty one makes the press do nothing.
std::function<void()> BackKeyOf(GameObject& screen) {
    engine::Ref<skyvane::ScreenController> controller =
        screen.GetComponent<skyvane::ScreenController>();
    return [controller] {
        if (controller) {
            controller->OnBackButton();
        }
    };
}

// Asks for the navigator when the jump runs, not when it is made, so jumps can be wired while the
// scene is still being built. If the target or its navigator is missing at that moment, nothing
// happens.
std::function<void()> JumpTo(skyvane::ScreenController& target) {
    engine::Ref<skyvane::ScreenController> screen = &target;
    return [screen] {
        skyvane::CameraController* cam = screen ? screen->Navigator() : nullptr;
        if (cam != nullptr) {
            cam->TeleportToScreen(screen.Get());
        }
    };
}

// Lays the row out from its left edge: a 40-unit margin, the icon, a 30-unit gap, then the label
// up to a 40-unit margin at the right. At 900 by 150 with a picture, the icon is 100 wide and
// centred at x -360; the label starts at -280, is 690 wide, is centred at 65 and ends at 410.
GameObject& RowButton(GameObject& parent, std::string name, const std::string& key,
                      const char* picture, Vector2 position, Vector2 size,
                      std::function<void()> action) {
    Image& background = engine::AddWidget<Image>(parent, std::move(name));
    background.SetSprite(engine::Resources::LoadSprite("UI/Panel"));
    background.SetType(Image::Type::Sliced);
    Place(background.rectTransform(), position, size);
    GameObject& object = background.gameObject();
    object.AddComponent<engine::Button>().onClick.AddListener(object, std::move(action));
    // Leaves 25 units free above and below the icon, so a row with a picture must be taller than
    // 50 units.
    const float iconSize = size.y - 50.0f;
    const float left = -size.x / 2.0f;
    float labelLeft = left + 40.0f;
    // Without a picture the label starts right after the margin: in a 900-wide row at x -410, with
    // a width of 820.
    if (picture != nullptr) {
        first_run::Picture(object, "Icon", engine::Resources::LoadSprite(picture),
                           Vector2(left + 40.0f + iconSize / 2.0f, 0.0f),
                           Vector2(iconSize, iconSize));
        labelLeft += 30.0f + iconSize;
    }
    const float labelWidth = size.x - (labelLeft - left) - 40.0f;
    engine::Text& label =
        first_run::Label(object, "Label", key, Vector2(labelLeft + labelWidth / 2.0f, 0.0f),
                         Vector2(labelWidth, size.y - 30.0f), 46.0f, first_run::kBodyText);
    label.SetAlignment(engine::TextAlignment::Left);
    return object;
}

engine::Toggle& ChipToggle(GameObject& parent, std::string name, const std::string& key,
                           Vector2 position, Vector2 size, engine::ToggleGroup& group,
                           std::function<void(bool)> changed) {
    Image& background = engine::AddWidget<Image>(parent, std::move(name));
    background.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    background.SetType(Image::Type::Sliced);
    Place(background.rectTransform(), position, size);
    GameObject& object = background.gameObject();
    // The highlight fills the pill behind the label and shows only while the chip is on.
    Image& highlight = engine::AddWidget<Image>(object, "Checkmark");
    highlight.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    highlight.SetType(Image::Type::Sliced);
    highlight.SetColor(::AuxiliaryMethods::HexToColor("FFCB06"));
    highlight.SetRaycastTarget(false);
    Stretch(highlight.rectTransform());
    first_run::Label(object, "Label", key, Vector2(0.0f, 0.0f),
                     Vector2(size.x - 50.0f, size.y - 30.0f), 40.0f, first_run::kBodyText);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetGraphic(&highlight);
    // The chip starts off, and its listener is added after the state and the group are set, so
    // building a set of chips does not call "changed". Which chip is on first is left to the
    // caller.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetGroup(&group);
    toggle.onValueChanged.AddListener(object, std::move(changed));
    return toggle;
}

// The alpha argument replaces whatever alpha HexToColor gives, so transparency cannot be passed
// inside the hex string.
engine::Color Hex(const char* hex, float alpha) {
    engine::Color color = ::AuxiliaryMethods::HexToColor(hex);
    color.a = alpha;
    return color;
}

GameObject& Widget(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    engine::RectTransform& rect = engine::AddWidget<engine::RectTransform>(parent, std::move(name));
    Place(rect, position, size);
    return rect.gameObject();
}

GameObject& Badge(GameObject& parent, std::string name, Vector2 position) {
    Image& badge =
        first_run::Picture(parent, std::move(name), engine::Resources::LoadSprite("UI/Game/Badge"),
                           position, Vector2(64.0f, 64.0f));
    badge.gameObject().SetActive(false);
    return badge.gameObject();
}

// The animator sits on the outer object and not on the spinner: its track deactivates the spinner,
// and an animator on that object would stop with it and could not show it again.
skyvane::LoadingScript& BusyIndicator(GameObject& parent, std::string name, Vector2 position,
                                      float size) {
    GameObject& busy =
        Widget(parent, std::move(name), position, Vector2(size + 10.0f, size + 10.0f));
    GameObject& spinner = first_run::Spinner(busy, Vector2(0.0f, 0.0f), size);
    // Must equal the name in the tracks of BusyAnimations, which find their target by it.
    spinner.name = "Spinner";
    auto& animator = busy.AddComponent<engine::Animator>();
    animator.SetController(BusyAnimations());
    auto& loading = busy.AddComponent<skyvane::LoadingScript>();
    loading.LoadingAnimator = &animator;
    return loading;
}

// A vertical list that scrolls inside the area: returns its content, where rows go.
engine::RectTransform& ScrollList(engine::GameObject& parent, std::string name,
                                  engine::Vector2 position, engine::Vector2 size, float spacing,
                                  engine::ScrollRect** scrollOut) {
    engine::Image& view = engine::AddWidget<engine::Image>(parent, std::move(name));
    // Zero alpha makes the view invisible, but it remains a pointer target, so a drag that starts
    // between the rows still scrolls the list.
    view.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(view.rectTransform(), position, size);
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;

    engine::RectTransform& content =
        engine::AddWidget<engine::RectTransform>(view.gameObject(), "Content");
    // Anchors and pivot at the top edge give the content the view's full width and make it grow
    // downwards, so the first row stays at the top as rows are added.
    content.SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(1.0f, 1.0f));
    content.SetPivot(engine::Vector2(0.5f, 1.0f));
    content.SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    content.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    // The layout sets the rows' sizes itself: the width is stretched to the list and the height is
    // what a row prefers. A size set by hand on a row is overwritten, so rows need a preferred
    // height.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(false);
    // Gives the content the height of its rows and gaps together, from which the scroll range
    // follows: three rows of 100 with a spacing of 20 make 340.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    if (scrollOut != nullptr) {
        *scrollOut = &scroll;
    }
    return content;
}

// Works like BusyAnimations, with one shared controller and one flag, but animates alpha. A
// state's duration equals the time of its last key, so change the two together. Alpha alone does
// not stop input: a faded object can still catch presses unless its CanvasGroup or active state is
// changed as well.
std::shared_ptr<const engine::AnimatorController> CanvasFadeAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        made->parameters.push_back({"canvasIsVisible", engine::AnimatorParameterType::Bool, 0.0f});
        engine::AnimatorState hidden;
        hidden.name = "Hidden";
        hidden.duration = 0.3f;
        hidden.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 1.0f}, {0.3f, 0.0f}}));
        hidden.transitions.push_back(
            {"Shown", {{engine::AnimatorConditionMode::If, "canvasIsVisible"}}});
        engine::AnimatorState shown;
        shown.name = "Shown";
        shown.duration = 0.25f;
        shown.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}, {0.25f, 1.0f}}));
        shown.transitions.push_back(
            {"Hidden", {{engine::AnimatorConditionMode::IfNot, "canvasIsVisible"}}});
        made->states = {hidden, shown};
        made->defaultState = "Hidden";
        return made;
    }();
    return controller;
}

}  // namespace scenes::game
