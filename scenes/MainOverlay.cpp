/*
 * Builds the canvas that travels with the camera and carries the balances, the bank button and the
 * navbar. BuildOverlay makes the canvas and its script, hangs the balances and the bar under it,
 * and returns pointers to the two controllers the rest of the scene needs. Each navbar button
 * slides the camera to the screen at its own index, so the table of entries and the caller's list
 * of screens must keep the same order. The counters' pulses depend on names: the animation tracks
 * find the counters by the names their objects are given.
 */
#include "scenes/MainOverlay.h"

#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "economy/ui/CashController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/CameraController.h"
#include "screens/ui/general/OverlayCanvasScript.h"
#include "screens/ui/navbar/NavbarController.h"
#include "screens/ui/navbar/NavbarElement.h"

namespace scenes::game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;
using skyvane::CameraController;
using skyvane::ScreenController;

// The balances: a changed counter swells for a moment.
std::shared_ptr<const engine::AnimatorController> CounterAnimations() {
    // Built on the first call and shared afterwards; it is const, so no user can change it for
    // another.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState still;
        still.name = "Still";
        made->states.push_back(still);
        // The names serve twice: as the paths of the scaled children, which Balances names alike,
        // and as the stems of the triggers "CashChanged" and "GemsChanged". Renaming a counter in
        // one place alone breaks its pulse.
        for (const char* counter : {"Cash", "Gems"}) {
            const std::string trigger = std::string(counter) + "Changed";
            made->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0.0f});
            engine::AnimatorState pulse;
            pulse.name = std::string(counter) + "Pulse";
            pulse.duration = 0.35f;
            // Swells to 1.18 in 0.12 seconds and is back at exactly 1 at 0.35, the state's full
            // duration, so returning to "Still" causes no jump in size.
            pulse.tracks.push_back(
                AnimationTrack::Scale(counter, {{0.0f, Vector3(1.0f, 1.0f, 1.0f)},
                                                {0.12f, Vector3(1.18f, 1.18f, 1.0f)},
                                                {0.35f, Vector3(1.0f, 1.0f, 1.0f)}}));
            engine::AnimatorTransition back;
            back.destination = "Still";
            // The way back has no condition; it is taken when the pulse has played out.
            back.hasExitTime = true;
            pulse.transitions.push_back(back);
            made->states.push_back(pulse);
            engine::AnimatorTransition start;
            start.destination = pulse.name;
            start.conditions.push_back({engine::AnimatorConditionMode::If, trigger});
            // A balance that changes again during its pulse starts the pulse afresh instead of
            // waiting for the end.
            start.canTransitionToSelf = true;
            made->anyStateTransitions.push_back(start);
        }
        made->defaultState = "Still";
        return made;
    }();
    return controller;
}

// One button of the bar: the screen it stands for, its object's name, the sprite path of its icon
// and the text key of its label.
struct NavbarEntry {
    skyvane::NavbarScreen screen;
    const char* name;
    const char* icon;
    const char* label;
};

// The order here is the order from left to right and also the index into the caller's list of
// screens. An entry added or moved here needs the same change there.
constexpr NavbarEntry kNavbar[] = {
    {skyvane::NavbarScreen::Clicker, "Nav_QuickMode", "UI/Game/NavQuickMode", "navbar.quickmode"},
    {skyvane::NavbarScreen::Leaderboards, "Nav_Leaderboards", "UI/Game/NavLeaderboards",
     "navbar.leaderboards"},
    {skyvane::NavbarScreen::Home, "Nav_Home", "UI/Game/NavHome", "navbar.home"},
    {skyvane::NavbarScreen::Celebrity, "Nav_Celebrity", "UI/Game/NavCelebrity", "navbar.celebrity"},
    {skyvane::NavbarScreen::Announcements, "Nav_Announcements", "UI/Game/NavAnnouncements",
     "navbar.announcements"},
};

// Makes one pill with an icon at its left and a right-aligned amount, and hands the amount's text
// back through `text`. The amount starts empty.
void Counter(GameObject& parent, const char* name, const char* icon, Vector2 position, float width,
             Text*& text) {
    Image& pill = engine::AddWidget<Image>(parent, name);
    pill.SetSprite(engine::Resources::LoadSprite("UI/Game/CounterPill"));
    pill.SetType(Image::Type::Sliced);
    pill.SetRaycastTarget(false);
    Place(pill.rectTransform(), position, Vector2(width, 96.0f));
    // Icon and amount follow the width without touching. At 320 the icon is centred at -108 and
    // ends at -73, while the amount is 200 wide around 30 and starts at -70.
    Picture(pill.gameObject(), "Icon", engine::Resources::LoadSprite(icon),
            Vector2(-width / 2.0f + 52.0f, 0.0f), Vector2(70.0f, 70.0f));
    text = &Label(pill.gameObject(), "Amount", "", Vector2(30.0f, 2.0f),
                  Vector2(width - 120.0f, 80.0f), 50.0f, kWhite);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAlignment::Right);
}

// Puts both counters and their controller on one object. The Animator has to sit here, on the
// counters' parent, because its tracks name "Cash" and "Gems" as children.
GameObject& Balances(GameObject& overlay) {
    GameObject& balances =
        Widget(overlay, "Balances", Vector2(60.0f, 860.0f), Vector2(700.0f, 110.0f));
    balances.AddComponent<engine::CanvasGroup>();
    auto& cash = balances.AddComponent<skyvane::CashController>();
    Text* cashText = nullptr;
    Text* gemsText = nullptr;
    Counter(balances, "Cash", "UI/InlineCash", Vector2(-160.0f, 0.0f), 320.0f, cashText);
    Counter(balances, "Gems", "UI/InlineGems", Vector2(180.0f, 0.0f), 240.0f, gemsText);
    cash.textField = cashText;
    cash.textFieldGems = gemsText;
    balances.AddComponent<engine::Animator>().SetController(CounterAnimations());
    return balances;
}

// Builds the bar and its five elements, each with an active and an inactive set of contents that
// the element's script can switch between. `screens` is indexed without a check and so must hold
// at least as many entries as kNavbar.
skyvane::NavbarController& Navbar(GameObject& overlay, CameraController& navigator,
                                  const std::vector<ScreenController*>& screens) {
    GameObject& navbar = Widget(overlay, "Navbar", Vector2(0.0f, -kScreenHeight / 2.0f + 100.0f),
                                Vector2(kScreenWidth, 200.0f));
    // The bar's background, shown with the bar and tinted by the landscape's look.
    Image& gradient = engine::AddWidget<Image>(navbar, "NavbarGradient");
    gradient.SetSprite(engine::Resources::LoadSprite("UI/Game/NavbarBackground"));
    gradient.SetType(Image::Type::Sliced);
    Stretch(gradient.rectTransform());
    // Wide enough for one active element, four inactive ones and the four gaps of 24 between them,
    // which is the bar's full state when a single element is active.
    GameObject& row = Widget(navbar, "Elements", Vector2(0.0f, -4.0f),
                             Vector2(4.0f * skyvane::NavbarElement::kInactiveWidth +
                                         skyvane::NavbarElement::kActiveWidth + 4.0f * 24.0f,
                                     160.0f));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(24.0f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    // Without forced expansion spare width is not shared out, so an element keeps the width its
    // LayoutElement asks for.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(true);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);

    auto& controller = navbar.AddComponent<skyvane::NavbarController>();
    controller.navbarGradient = &gradient.gameObject();
    // The listeners below copy this pointer and the target's, so the navigator and the screens
    // must still exist when a button is pressed.
    CameraController* camera = &navigator;
    for (std::size_t i = 0; i < std::size(kNavbar); ++i) {
        const NavbarEntry& entry = kNavbar[i];
        GameObject& element = Widget(row, entry.name, Vector2(0.0f, 0.0f), Vector2(150.0f, 150.0f));
        auto& size = element.AddComponent<engine::LayoutElement>();
        size.SetMinWidth(skyvane::NavbarElement::kInactiveWidth);
        size.SetMinHeight(150.0f);
        Image& hit = element.AddComponent<Image>();
        // Fully transparent, yet still there to take presses over the whole element; the pill is
        // no raycast target.
        hit.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
        auto& button = element.AddComponent<engine::Button>();
        ScreenController* target = screens[i];
        button.onClick.AddListener(element, [camera, target] { camera->SlideToScreen(target); });

        auto& logic = element.AddComponent<skyvane::NavbarElement>();
        logic.screenName = entry.screen;
        logic.btn = &button;
        // Both sets of contents are stretched over the element, so they follow its width as it
        // changes. Neither is hidden here.
        GameObject& active = Widget(element, "Active", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        Stretch(engine::GetRectTransform(active));
        Image& pill = engine::AddWidget<Image>(active, "Pill");
        pill.SetSprite(engine::Resources::LoadSprite("UI/Game/NavbarActive"));
        pill.SetType(Image::Type::Sliced);
        pill.SetRaycastTarget(false);
        Stretch(pill.rectTransform());
        logic.iconImage = &Picture(active, "Icon", engine::Resources::LoadSprite(entry.icon),
                                   Vector2(0.0f, 22.0f), Vector2(84.0f, 84.0f));
        logic.labelText = &Label(active, "Label", entry.label, Vector2(0.0f, -48.0f),
                                 Vector2(236.0f, 46.0f), 32.0f, kBodyText);
        logic.labelText->SetFontStyle(engine::FontStyle::Bold);
        logic.activeContents = &active;
        GameObject& inactive =
            Widget(element, "Inactive", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        Stretch(engine::GetRectTransform(inactive));
        Picture(inactive, "Icon", engine::Resources::LoadSprite(entry.icon), Vector2(0.0f, 0.0f),
                Vector2(84.0f, 84.0f))
            .SetColor(kMutedText);
        logic.inactiveContents = &inactive;
        // Added in table order, so an element's index in the controller matches its screen's index
        // in the list.
        controller.navbarElements.emplace_back(&logic);
    }
    return controller;
}

}  // namespace

// Everything made here belongs to the camera's object tree; the returned pointers only refer to it
// and are valid as long as the overlay exists.
OverlayParts BuildOverlay(GameObject& camera, CameraController& navigator,
                          const std::vector<ScreenController*>& navbarScreens) {
    // The overlay goes with the camera, over the screens and under the popups.
    GameObject& overlay = camera.AddChild("OverlayCanvas");
    RectTransform& overlayRect = engine::GetRectTransform(overlay);
    overlayRect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    overlayRect.SetLocalPosition(Vector3(0.0f, 0.0f, 5.0f));
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(kOverlayOrder);
    overlay.AddComponent<engine::CanvasGroup>();
    overlay.AddComponent<engine::GraphicRaycaster>();
    auto& overlayScript = overlay.AddComponent<skyvane::OverlayCanvasScript>();
    GameObject& balances = Balances(overlay);
    // The bank's toggle goes with the balances, hidden where they are; the scene hands the
    // overlay its bank.
    GameObject& bank =
        IconButton(balances, "Btn_GoToBank", "UI/Game/Bank", Vector2(400.0f, 0.0f), 110.0f, [] {});
    // IconButton was given an empty action; this listener does the work. The captured reference
    // leads to the script component itself, so it outlives this function, though not the overlay.
    bank.GetComponent<engine::Button>()->onClick.AddListener(
        bank, [&overlayScript] { overlayScript.Btn_GoToBank(); });
    skyvane::NavbarController& navbar = Navbar(overlay, navigator, navbarScreens);
    // Hands the script the bar as an object it can act on, alongside the controller returned to
    // the caller.
    overlayScript.navigationBarObjects.emplace_back(&navbar.gameObject());
    return {&overlayScript, &navbar};
}

}  // namespace scenes::game
