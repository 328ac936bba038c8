// Sections: shared pieces (a labelled panel, the element animation, the picker templates), the
// time-slot screen, the place-bet screen (time, pickers, stake, reward, buttons, popups, glows,
// tutorials), the item deck (its cards and its canvas).
#include "scenes/MainBetScreens.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bets/ui/BetSliderController.h"
#include "bets/ui/ChooseBetTimeScreen.h"
#include "bets/ui/ItemCard.h"
#include "bets/ui/OvercastParameterScrollElement.h"
#include "bets/ui/PlaceBetButton.h"
#include "bets/ui/PlaceBetGlows.h"
#include "bets/ui/PlaceBetItemChooseScenario.h"
#include "bets/ui/PlaceBetScreen.h"
#include "bets/ui/PlaceBetTimeSlotElement.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "bets/ui/WeatherParameterScrollView.h"
#include "core/AuxiliaryMethods.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/Card.h"
#include "engine/world/Transform.h"
#include "scenes/CardLabel.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "scenes/TutorialWidgets.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScrollRectEventsTrigger.h"
#include "screens/navigation/VerticalSliderScreenController.h"
#include "screens/tutorial/TutorialScreen.h"

namespace scenes::game {

namespace {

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
using skyvane::PlaceBetScreen;
using skyvane::ScreenController;
using ParameterType = skyvane::WeatherParameterScrollElement::ParameterType;

// A picker shows three values, the chosen one on the middle line.
constexpr float kElementHeight = 150.0f;
// Picker centres stand 340 apart, so a width of 300 leaves 40 between two lists. The well behind a
// list is 20 wider, which narrows the free strip to 20.
constexpr float kPickerWidth = 300.0f;
constexpr float kPickerHeight = 3.0f * kElementHeight;
// Centre line of the three lists. With a height of 450 they reach from y 25 to y 475, and the odds
// line derived from it below comes to 250 - 225 - 60 = -35.
constexpr float kPickerY = 250.0f;
// Indexed 0 temperature, 1 sky, 2 wind. The headings, glows, pickers and odds pills are placed by
// these indexes, and the item positions take their gap from the last entry, so a change here moves
// them together.
constexpr float kPickerX[] = {-340.0f, 0.0f, 340.0f};
// The line of the pickers' odds under them.
constexpr float kOddsY = kPickerY - kPickerHeight / 2.0f - 60.0f;
// The wind unit is written at a size of 10 in the value text; it reads at 24 here.
constexpr float kUnitScale = 2.4f;

// Shared by the count plate on a card and the owned count on the deck's canvas.
const engine::Color kYellow = ::AuxiliaryMethods::HexToColor("FFCB06");

// The tutorial steps of placing a bet, after the home screen's.
constexpr const char* kTutorial = "betting";

// Adds a picture whose borders keep their thickness at any size. It lets touches through to what
// lies behind, so a caller that needs a panel to stop taps has to turn the raycast target on
// again, as the slot-limit popup does.
Image& SlicedPicture(GameObject& parent, std::string name, const char* picture, Vector2 position,
                     Vector2 size) {
    Image& image = engine::AddWidget<Image>(parent, std::move(name));
    image.SetSprite(engine::Resources::LoadSprite(picture));
    image.SetType(Image::Type::Sliced);
    image.SetRaycastTarget(false);
    Place(image.rectTransform(), position, size);
    return image;
}

// A layer as large as its parent. The zero position and size are placeholders that Stretch
// replaces. The screens use two such layers side by side, one for the content and one for the
// tutorials.
GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& object = Widget(parent, std::move(name), Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(object));
    return object;
}

// --- Shared pieces -------------------------------------------------------------------------------

// The active element of a picker grows ("makeMeBigger" 1) and shrinks back (0).
std::shared_ptr<const engine::AnimatorController> ElementAnimations() {
    // Built on the first call and then shared by the picker elements. It is handed out as const,
    // because a change to it would reach every animator that uses it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        // Starts at 0, the value that means not chosen, so a new element stays in its default
        // state until the parameter becomes 1.
        made->parameters.push_back({"makeMeBigger", engine::AnimatorParameterType::Int, 0.0f});
        engine::AnimatorState normal;
        normal.name = "Normal";
        normal.duration = 0.15f;
        // The shrink starts from the enlarged size, so entering this state without having been big
        // would show a jump to 1.15 first. The path "Content" must match the name of the child
        // that ElementRoot makes.
        normal.tracks.push_back(AnimationTrack::Scale(
            "Content", {{0.0f, Vector3(1.15f, 1.15f, 1.0f)}, {0.15f, Vector3(1.0f, 1.0f, 1.0f)}}));
        normal.transitions.push_back(
            {"Big", {{engine::AnimatorConditionMode::Equals, "makeMeBigger", 1.0f}}});
        engine::AnimatorState big;
        big.name = "Big";
        big.duration = 0.15f;
        // The mirror of the shrink: the first scale here is the last one there and the other way
        // round, so going back and forth after a finished animation has no jump.
        big.tracks.push_back(AnimationTrack::Scale(
            "Content", {{0.0f, Vector3(1.0f, 1.0f, 1.0f)}, {0.15f, Vector3(1.15f, 1.15f, 1.0f)}}));
        big.transitions.push_back(
            {"Normal", {{engine::AnimatorConditionMode::Equals, "makeMeBigger", 0.0f}}});
        // Starts at its end pose, so that a list filled anew shows its values at their size.
        engine::AnimatorState still;
        // Has no track, so it leaves the content at the scale it was built with. No transition
        // leads back here: after the first growth an element moves between Big and Normal.
        still.name = "Still";
        // A copy, so it has to be taken after the transition to Big has been added to the normal
        // state; taken earlier it would be empty and the element could not grow.
        still.transitions = normal.transitions;
        // The states are copied into the controller here. Later changes to the local ones would
        // not reach it.
        made->states = {still, normal, big};
        made->defaultState = "Still";
        return made;
    }();
    return controller;
}

// The root of a picker element: its size in the list, the highlight behind it and the content
// that the animation enlarges.
GameObject& ElementRoot(skyvane::WeatherParameterScrollElement& element, GameObject& root) {
    // The rectangle and the layout preferences get the same size. Picker hands the same height to
    // its scroll view as the step from one value to the next, so the three must change together or
    // values would stop off the middle line.
    RectTransform& rect = engine::GetRectTransform(root);
    rect.SetSizeDelta(Vector2(kPickerWidth, kElementHeight));
    auto& layout = root.AddComponent<engine::LayoutElement>();
    layout.SetPreferredHeight(kElementHeight);
    layout.SetPreferredWidth(kPickerWidth);
    // Made before the content and therefore behind it. It is a child of the root, not of
    // "Content", so it keeps its size of 260 by 126 while the value grows.
    Image& highlight = SlicedPicture(root, "Highlight", "UI/Toggle", Vector2(0.0f, 0.0f),
                                     Vector2(kPickerWidth - 40.0f, kElementHeight - 24.0f));
    element.backgroundHighlightImage = &highlight;
    // The resting colour is fully clear, so the highlight is invisible until one of the other two
    // colours is applied; the image itself can stay active.
    element.defaultHighlightColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    element.predictedHighlightColor = Hex("FFFFFF", 0.3f);
    element.hitHighlightColor = Hex("3DBE6B", 0.6f);
    GameObject& content =
        Widget(root, "Content", Vector2(0.0f, 0.0f), Vector2(kPickerWidth, kElementHeight));
    // The animator goes on the root, since its tracks look up "Content" by a path relative to its
    // own object.
    root.AddComponent<engine::Animator>().SetController(ElementAnimations());
    return content;
}

// Template for a picker value written as text, used for both temperature and wind. The lambda
// keeps the pointer to the name and not a copy of its characters, so the name must outlive the
// template; the callers pass string literals, which do.
engine::Template RangeElementTemplate(const char* name) {
    return engine::Template(name, [name]() -> GameObject& {
        GameObject& root = GameObject::Create(name);
        auto& element = root.AddComponent<skyvane::WeatherParameterScrollElement>();
        GameObject& content = ElementRoot(element, root);
        Text& value = Label(content, "Value", "", Vector2(0.0f, 0.0f),
                            Vector2(kPickerWidth - 60.0f, kElementHeight - 20.0f), 46.0f, kWhite);
        value.SetFontStyle(engine::FontStyle::Bold);
        // One element has one line of 150, so a range that is too wide must not break into a
        // second line.
        value.SetEnableWordWrapping(false);
        first_run::ScaleRichSizes(value, kUnitScale);
        element.m_textFieldValue = &value;
        return root;
    });
}

// Template for a sky value, shown as a picture instead of text. Its component is also accepted by
// ElementRoot as a weather element, so size, highlight and growth are the same as for the text
// pickers.
engine::Template SkyElementTemplate() {
    return engine::Template("OvercastElement", []() -> GameObject& {
        GameObject& root = GameObject::Create("OvercastElement");
        auto& element = root.AddComponent<skyvane::OvercastParameterScrollElement>();
        GameObject& content = ElementRoot(element, root);
        // Starts without a sprite; the picture depends on the value that the element is given. The
        // aspect is kept below, so sprites of other proportions fit the 120 square without being
        // distorted.
        Image& picture =
            Picture(content, "Overcast", nullptr, Vector2(0.0f, 0.0f), Vector2(120.0f, 120.0f));
        picture.SetPreserveAspect(true);
        element.imageOvercast = &picture;
        return root;
    });
}

// A picker: the well, the list in a masked view, and the ring of the middle line over it.
skyvane::WeatherParameterScrollView& Picker(GameObject& parent, PlaceBetScreen& screen,
                                            const char* name, float x, ParameterType type,
                                            engine::Template element) {
    // The well is a sibling behind the list and not its parent, so the mask on the list does not
    // cut off its rim of 10 at the sides and 15 above and below.
    Panel(parent, std::string(name) + "Well", Vector2(x, kPickerY),
          Vector2(kPickerWidth + 20.0f, kPickerHeight + 30.0f))
        .SetColor(Hex("1F2437", 0.35f));
    Image& view = engine::AddWidget<Image>(parent, name);
    // Clear, but it catches the finger so that the whole view drags.
    view.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(view.rectTransform(), Vector2(x, kPickerY), Vector2(kPickerWidth, kPickerHeight));
    GameObject& object = view.gameObject();
    // Clips the list to the three visible lines; without it the values further up and down would
    // run over the headings and the odds.
    object.AddComponent<engine::RectMask2D>();

    // The content hangs from half an element above the middle line, so that element i is on it
    // at the offset i * h.
    RectTransform& content = engine::AddWidget<RectTransform>(object, "Content");
    // 0.5 + 150 / (2 * 450) is about 0.667, which is 300 of the view's 450 from its bottom, or 75
    // above the middle. Element 0 hangs from there, reaches 75 below the middle and so is centred
    // on it. Moving the content up by 150 centres element 1.
    const float anchorY = 0.5f + kElementHeight / (2.0f * kPickerHeight);
    content.SetAnchors(Vector2(0.5f, anchorY), Vector2(0.5f, anchorY));
    // With the pivot at the top the content grows downwards as values are added, and element 0
    // keeps its place. A centred pivot would shift the list by half of each added height.
    content.SetPivot(Vector2(0.5f, 1.0f));
    content.SetSizeDelta(Vector2(kPickerWidth, 0.0f));
    auto& layout = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The group only stacks: elements keep the size that ElementRoot gave them and no spare room
    // is shared out. Any stretching or extra spacing would break the rule that element i sits i *
    // 150 below the first.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Makes the content as tall as its elements, replacing the height of 0 set above. Ten values,
    // for instance, give 1500.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    auto& scroll = object.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.horizontal = false;
    scroll.vertical = true;
    // The scroll rect neither stops at the ends of the list nor springs back, and without inertia
    // it stays where the finger leaves it. Limits and snapping to a value are therefore not to be
    // expected from this component.
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll.inertia = false;
    // A mostly vertical drag is the picker's: the screen starts no camera drag meanwhile.
    auto& trigger = object.AddComponent<skyvane::ScrollRectEventsTrigger>();
    // The trigger is given the bet screen for drag events and the same object's screen controller
    // for the scroll sound. Both components must already be on the screen's root when a picker is
    // built.
    trigger.screenToSendDragEvent = &screen;
    trigger.screenToPlayScrollAudioIn = screen.GetComponent<ScreenController>();
    // Registers the picker with the slider controller of the screen. The lookup is dereferenced
    // directly, so the root has to come from SliderScreen before this runs.
    screen.GetComponent<skyvane::VerticalSliderScreenController>()->scrollRect.emplace_back(
        &trigger);
    auto& picker = object.AddComponent<skyvane::WeatherParameterScrollView>();
    picker.contents = &content;
    picker.elementTemplate = std::move(element);
    // Must equal the height of the elements that the template builds, as offsets are turned into
    // values by it.
    picker.elementHeight = kElementHeight;
    picker.type = type;

    // Made after the view so that it is drawn over the values. As a sliced picture it takes no
    // touches, so a drag that starts on the middle line still reaches the list below it.
    SlicedPicture(parent, std::string(name) + "Frame", "UI/Bets/PickerFrame", Vector2(x, kPickerY),
                  Vector2(kPickerWidth + 10.0f, kElementHeight + 10.0f));
    return picker;
}

// A label over a dark pill; the pill is one of the odds backgrounds.
Text& OddsLabel(GameObject& parent, std::string name, Vector2 position, Vector2 size,
                float fontSize, skyvane::PlaceBetGlows& glows) {
    // The pill and the sparkle are appended in the same call, so index i in both lists of the
    // glows means the same odds. The order of calls gives 0 temperature, 1 sky, 2 wind and 3 the
    // total odds of the reward row.
    Image& pill = SlicedPicture(parent, name + "Background", "UI/Bets/OddsPill", position, size);
    glows.oddsImages.emplace_back(&pill);
    // Centred 10 inside the pill's upper right corner. For a pill of 170 by 70 that is 75 to the
    // right and 25 above its middle.
    Image& sparkle = Picture(
        parent, name + "Flash", engine::Resources::LoadSprite("UI/Bets/Sparkle"),
        position + Vector2(size.x / 2.0f - 10.0f, size.y / 2.0f - 10.0f), Vector2(70.0f, 70.0f));
    sparkle.gameObject().SetActive(false);
    glows.flashesForOdds.emplace_back(&sparkle.gameObject());
    // The name is moved away here, so this has to stay behind the two uses that build the
    // background's and the sparkle's names from it.
    Text& label = Label(parent, std::move(name), "", position + Vector2(0.0f, 2.0f),
                        size - Vector2(40.0f, 20.0f), fontSize, kWhite);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetEnableWordWrapping(false);
    return label;
}

// A plain panel and its gold twin in one place, the gold one hidden.
void PlainAndGold(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                  engine::Ref<GameObject>& plain, engine::Ref<GameObject>& gold) {
    // Writes both panels into the references passed in, which are fields of the glows. Text that
    // should change with the look is made a child of one of the two; text for both looks goes on
    // the content, after this call, so that it lies over them.
    plain = &Panel(parent, name, position, size).gameObject();
    gold = &SlicedPicture(parent, name + "Gold", "UI/Bets/GoldPanel", position, size).gameObject();
    // The twins cover the same area, so one of them has to be hidden at a time. The plain one is
    // the starting look.
    gold->SetActive(false);
}

// A yellow shine that starts hidden. Callers create it before the widgets it should shine behind,
// since later siblings are drawn over earlier ones.
Image& Glow(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    Image& glow =
        Picture(parent, std::move(name), engine::Resources::LoadSprite("UI/Glow"), position, size);
    glow.SetColor(Hex("FFCB06", 0.9f));
    glow.gameObject().SetActive(false);
    return glow;
}

// --- The time-slot screen ------------------------------------------------------------------------

// A slot button; the screen names each after its place in the list.
engine::Template SlotTemplate() {
    return engine::Template("TimeSlot", []() -> GameObject& {
        GameObject& root = GameObject::Create("Btn_Click");
        // The same size as the grid's cells on the time-slot screen; change the two together.
        engine::GetRectTransform(root).SetSizeDelta(Vector2(455.0f, 190.0f));
        Image& background = root.AddComponent<Image>();
        background.SetSprite(engine::Resources::LoadSprite("UI/Bets/SlotButton"));
        background.SetType(Image::Type::Sliced);
        auto& button = root.AddComponent<engine::Button>();
        auto& element = root.AddComponent<skyvane::PlaceBetTimeSlotElement>();
        element.btn = &button;
        // The reference leads to the component itself, not to a local of this function, so it
        // stays valid after the builder returns. Button and component sit on the same object and
        // go away together.
        button.onClick.AddListener(root, [&element] { element.Btn_Click(); });
        Text& hours = Label(root, "Hours", "", Vector2(0.0f, 40.0f), Vector2(400.0f, 80.0f), 54.0f,
                            kBodyText);
        hours.SetFontStyle(engine::FontStyle::Bold);
        element.numberOfHours = &hours;
        element.exactDate = &Label(root, "Date", "", Vector2(0.0f, -28.0f), Vector2(400.0f, 60.0f),
                                   38.0f, kMutedText);
        return root;
    });
}

// The banner fades in once the wager limit is known.
std::shared_ptr<const engine::AnimatorController> BannerAnimations() {
    // Built once and shared, like the animations of the picker elements. The empty track paths
    // mean the object that carries the animator, whose canvas group holds the animated alpha.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        made->parameters.push_back({"showWager", engine::AnimatorParameterType::Bool, 0.0f});
        engine::AnimatorState hidden;
        hidden.name = "Hidden";
        // A single key at zero: the state holds the banner clear and has no fade of its own, so
        // hiding is not drawn out as showing is.
        hidden.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}}));
        hidden.transitions.push_back({"Shown", {{engine::AnimatorConditionMode::If, "showWager"}}});
        engine::AnimatorState shown;
        shown.name = "Shown";
        shown.duration = 0.35f;
        // The fade starts at zero, which is the value the hidden state holds, so the banner comes
        // in without a flash.
        shown.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}, {0.35f, 1.0f}}));
        shown.transitions.push_back(
            {"Hidden", {{engine::AnimatorConditionMode::IfNot, "showWager"}}});
        made->states = {hidden, shown};
        made->defaultState = "Hidden";
        return made;
    }();
    return controller;
}

skyvane::ChooseBetTimeScreen& TimeSlotScreen(Vector3 position, ScreenController& homeScreen) {
    GameObject& root = SliderScreen("BetTimeSlotScreen", position);
    auto& screen = root.AddComponent<skyvane::ChooseBetTimeScreen>();
    // SliderScreen supplies the controller along with the root; it is dereferenced at once and
    // later handed to the tutorial steps.
    ScreenController& controller = *root.GetComponent<ScreenController>();
    screen.homeScreen = &homeScreen;
    GameObject& content = Stretched(root, "Content");
    // The group covers the content layer alone. The tutorials are a separate layer under the root,
    // so fading or blocking the content does not affect them.
    content.AddComponent<engine::CanvasGroup>();
    BackButton(content, BackArrow::Corner, BackKeyOf(root));
    Heading(content, "bet.choose.slot", Vector2(0.0f, 700.0f));

    Image& banner = SlicedPicture(content, "WagerBanner", "UI/Bets/Banner", Vector2(0.0f, 590.0f),
                                  Vector2(940.0f, 100.0f));
    // Clear from the start, so the empty banner does not show before the animator first applies
    // its hidden state.
    banner.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    Text& wager = Label(banner.gameObject(), "WagerText", "", Vector2(0.0f, 2.0f),
                        Vector2(880.0f, 76.0f), 40.0f, kWhite);
    wager.SetEnableWordWrapping(false);
    screen.wagerText = &wager;
    auto& bannerAnimator = banner.gameObject().AddComponent<engine::Animator>();
    bannerAnimator.SetController(BannerAnimations());
    screen.wagerAnimatorController = &bannerAnimator;

    // Two columns from the top down, in time order.
    RectTransform& grid = engine::AddWidget<RectTransform>(content, "Slots");
    // The grid spans y 470 to -530. Its width of 940 is used up exactly by two cells of 455 and
    // the gap of 30.
    Place(grid, Vector2(0.0f, -30.0f), Vector2(940.0f, 1000.0f));
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize(Vector2(455.0f, 190.0f));
    // A row takes 190 and a gap 22. Four rows, which is eight slots, need 4 * 190 + 3 * 22 = 826
    // of the 1000 available; a fifth would need 1038 and run past the lower edge.
    layout.SetSpacing(Vector2(30.0f, 22.0f));
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(2);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    screen.gridWithElements = &grid;
    // The grid stays empty here. The screen gets the grid and the template together, and the slot
    // buttons are made from the template later.
    screen.timeslotTemplate = SlotTemplate();
    screen.loading = &BusyIndicator(content, "Loading", Vector2(0.0f, 100.0f), 120.0f);

    // Made after the content, so the tutorial steps are drawn over it.
    GameObject& tutorials = Stretched(root, "Tutorials");
    // The banner's step comes first and leads on to the slots' step, which points at the slots
    // and leaves them working: the tap that claims it goes on to the place-bet screen, whose
    // steps follow on this same first visit.
    TutorialLook limit{kTutorial, 0, false, "tutorial.betting.1", Vector2(0.0f, 250.0f), true};
    limit.target = Vector2(0.0f, 590.0f);
    // The second value of a look is the step's place in the series and is not tied to the number
    // in its text key: place 0 shows text 1 and place 1 shows text 0. The place-bet screen
    // continues with 2, 3 and 4.
    skyvane::TutorialScreen& banner8 = TutorialStep(tutorials, content, controller, limit);
    banner8.shouldFinishTutorial = "mainMode";
    // The slots' step points up at them from below.
    TutorialLook slots{kTutorial,
                       1,
                       false,
                       "tutorial.betting.0",
                       Vector2(0.0f, -720.0f),
                       false,
                       Vector2(920.0f, 260.0f)};
    // Near the middle of the left column, which lies at x -(30 / 2 + 455 / 2) = -242.5, and 50
    // above the grid's lower edge.
    slots.target = Vector2(-240.0f, -480.0f);
    skyvane::TutorialScreen& choose = TutorialStep(tutorials, content, controller, slots);
    choose.hideOverlayOnStart = false;
    choose.shouldFinishTutorial = "mainMode";
    // The link can be set only now that both steps exist. The banner's step is built first, yet it
    // points forward to the one built after it.
    banner8.nextTutorialWindow = &choose;
    screen.tutorialScreenToShow = &choose;
    screen.tutorialScreenToShow8 = &banner8;
    return screen;
}

// --- The place-bet screen ------------------------------------------------------------------------

struct PlaceBetParts {
    // Pointers shared by the functions that build the areas of the screen; they own nothing.
    // PlaceBetScreenAt fills in the first three before it calls any of them and drops the struct
    // when it returns, so no listener may hold on to it.
    PlaceBetScreen* screen = nullptr;
    skyvane::PlaceBetGlows* glows = nullptr;
    GameObject* content = nullptr;
    // Filled in by BetAndItemButtons and read once the item deck has been built, which is why the
    // deck comes after the buttons.
    Image* activeItemImage = nullptr;
};

void TimeArea(GameObject& content, PlaceBetParts& parts) {
    PlaceBetScreen& screen = *parts.screen;
    skyvane::PlaceBetGlows& glows = *parts.glows;
    Text& station =
        Label(content, "Station", "", Vector2(0.0f, 725.0f), Vector2(760.0f, 80.0f), 50.0f, kWhite);
    station.SetFontStyle(engine::FontStyle::Bold);
    station.SetEnableWordWrapping(false);
    screen.locationText = &station;

    // Centre of the row. The widgets on the content add it to their own offsets, while the two
    // dates below are children of a panel and are placed from that panel's middle.
    const Vector2 where(0.0f, 610.0f);
    const Vector2 size(900.0f, 110.0f);
    PlainAndGold(content, "Time", where, size, glows.normalTime, glows.flashyGoldTime);
    Picture(content, "ClockIcon", engine::Resources::LoadSprite("UI/Bets/Clock"),
            where + Vector2(-385.0f, 0.0f), Vector2(70.0f, 70.0f));
    // Sits on the content and not on a panel, so it stays visible when the row changes between its
    // plain and gold looks.
    Text& hours = Label(content, "TimeLabel", "", where + Vector2(-250.0f, 2.0f),
                        Vector2(180.0f, 80.0f), 48.0f, kBodyText);
    hours.SetFontStyle(engine::FontStyle::Bold);
    hours.SetAlignment(engine::TextAlignment::Left);
    screen.timeLabel = &hours;
    // A child of the plain panel, so it disappears with it. The gold twin carries a date of its
    // own in the same place, and whoever sets the date has to write both.
    Text& date = Label(*glows.normalTime, "DateText", "", Vector2(130.0f, 2.0f),
                       Vector2(560.0f, 80.0f), 44.0f, kBodyText);
    date.SetAlignment(engine::TextAlignment::Right);
    screen.dateText = &date;
    Text& gold = Label(*glows.flashyGoldTime, "DateTextGold", "", Vector2(130.0f, 2.0f),
                       Vector2(560.0f, 80.0f), 44.0f, kBodyText);
    gold.SetAlignment(engine::TextAlignment::Right);
    gold.SetFontStyle(engine::FontStyle::Bold);
    screen.dateTextGold = &gold;
}

void Pickers(GameObject& content, PlaceBetParts& parts) {
    PlaceBetScreen& screen = *parts.screen;
    skyvane::PlaceBetGlows& glows = *parts.glows;
    // 460 by 610, so a glow reaches 80 beyond its list on each side. The glows are made before
    // everything else in this function and thus lie behind the wells.
    const Vector2 glowSize(kPickerWidth + 160.0f, kPickerHeight + 160.0f);
    glows.thermoGlow =
        &Glow(content, "ThermoGlow", Vector2(kPickerX[0], kPickerY), glowSize).gameObject();
    glows.umbrelGlow =
        &Glow(content, "UmbrelGlow", Vector2(kPickerX[1], kPickerY), glowSize).gameObject();
    glows.windGlow =
        &Glow(content, "WindGlow", Vector2(kPickerX[2], kPickerY), glowSize).gameObject();
    const char* headings[] = {"bet.temperature", "bet.sky", "bet.wind"};
    // The key serves as both the object's name and its text. The headings stand at y 250 + 225 +
    // 50 = 525, just above the lists.
    for (int i = 0; i < 3; ++i) {
        Text& heading = Label(content, std::string("Heading ") + headings[i], headings[i],
                              Vector2(kPickerX[i], kPickerY + kPickerHeight / 2.0f + 50.0f),
                              Vector2(kPickerWidth + 20.0f, 60.0f), 38.0f, kWhite);
        heading.SetFontStyle(engine::FontStyle::Bold);
        heading.SetEnableWordWrapping(false);
    }
    // The temperature and wind pickers differ in their parameter type and the name of their
    // template; the values come from the screen's data and not from this function.
    screen.temperatureParameterScrollView =
        &Picker(content, screen, "TemperaturePicker", kPickerX[0], ParameterType::Temeprature,
                RangeElementTemplate("TemperatureElement"));
    screen.overcastParameterScrollView = &Picker(content, screen, "OvercastPicker", kPickerX[1],
                                                 ParameterType::Overcast, SkyElementTemplate());
    screen.windParameterScrollView =
        &Picker(content, screen, "WindPicker", kPickerX[2], ParameterType::WindSpeed,
                RangeElementTemplate("WindElement"));
    const Vector2 pill(170.0f, 70.0f);
    // Keep the order temperature, sky, wind: these calls append to the odds lists of the glows,
    // and the total odds follow as the fourth entry in RewardArea.
    screen.temperatureOddsText =
        &OddsLabel(content, "TemperatureOdds", Vector2(kPickerX[0], kOddsY), pill, 38.0f, glows);
    screen.overcastOddsText =
        &OddsLabel(content, "OvercastOdds", Vector2(kPickerX[1], kOddsY), pill, 38.0f, glows);
    screen.windSpeedOddsText =
        &OddsLabel(content, "WindSpeedOdds", Vector2(kPickerX[2], kOddsY), pill, 38.0f, glows);
}

// Builds the slider's parts from back to front: track, fill, handle. The slider then moves the
// last two, and the returned component receives its values.
skyvane::BetSliderController& StakeSlider(GameObject& parent, Vector2 position) {
    RectTransform& rect = engine::AddWidget<RectTransform>(parent, "StakeSlider");
    Place(rect, position, Vector2(600.0f, 70.0f));
    GameObject& object = rect.gameObject();
    SlicedPicture(object, "Track", "UI/Bets/SliderTrack", Vector2(0.0f, 0.0f),
                  Vector2(600.0f, 44.0f));
    // The slider stretches the fill from the track's left end to the stake, over its height.
    RectTransform& fillArea = engine::AddWidget<RectTransform>(object, "FillArea");
    Place(fillArea, Vector2(0.0f, 0.0f), Vector2(600.0f, 44.0f));
    // Starts with no size, as the slider gives it its extent between the ends of the fill area.
    // That area is 44 high like the track, so the fill does not stand out over it.
    Image& fill = SlicedPicture(fillArea.gameObject(), "Fill", "UI/Bets/SliderFill",
                                Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    RectTransform& handleArea = engine::AddWidget<RectTransform>(object, "HandleArea");
    // The handle area takes the full height of 70, more than the track's 44. With the extra 10
    // given below, the handle comes to 80 by 80.
    Stretch(handleArea);
    Image& handle = engine::AddWidget<Image>(handleArea.gameObject(), "Handle");
    handle.SetSprite(engine::Resources::LoadSprite("UI/Bets/SliderHandle"));
    // The slider stretches the handle over the track's height; it stands 10 above it.
    Place(handle.rectTransform(), Vector2(0.0f, 0.0f), Vector2(80.0f, 10.0f));
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.rectTransform());
    slider.SetHandleRect(&handle.rectTransform());
    slider.SetDirection(engine::Slider::Direction::LeftToRight);
    // The slider reports whole steps, passed on as floats.
    slider.SetWholeNumbers(true);
    auto& stake = object.AddComponent<skyvane::BetSliderController>();
    // Both calls receive the value reported by the slider, the change first and the rounding
    // second. The component sits on the slider's own object, so the captured reference lives as
    // long as the listener's owner.
    slider.onValueChanged.AddListener(object, [&stake](float value) {
        stake.ValueChanged(value);
        stake.SetSliderValueRoundedDownToStepMultiplied(value);
    });
    return stake;
}

void StakeArea(GameObject& content, PlaceBetParts& parts) {
    PlaceBetScreen& screen = *parts.screen;
    skyvane::PlaceBetGlows& glows = *parts.glows;
    // Centre of the row. The panel is 250 high and reaches from y -65 down to -315.
    const Vector2 where(0.0f, -190.0f);
    PlainAndGold(content, "Stake", where, Vector2(940.0f, 250.0f), glows.normalCash,
                 glows.flashyGoldCash);
    Label(content, "StakeTitle", "bet.stake", where + Vector2(0.0f, 85.0f), Vector2(600.0f, 50.0f),
          34.0f, kMutedText);
    Text& wager = Label(content, "Wager", "", where + Vector2(0.0f, 25.0f), Vector2(520.0f, 80.0f),
                        64.0f, kBodyText);
    wager.SetFontStyle(engine::FontStyle::Bold);
    wager.SetEnableWordWrapping(false);
    // The track is 600 wide and ends at x 300 on either side. The plus and minus buttons, 120 wide
    // at 380, begin at 320, which leaves 20 for the handle's overhang.
    skyvane::BetSliderController& stake = StakeSlider(content, where + Vector2(0.0f, -65.0f));
    // The slider writes its amount into a list of labels; here it gets the one large number above
    // the track.
    stake.wagerText.emplace_back(&wager);
    IconButton(content, "Btn_MinusOnClick", "UI/Bets/Minus", where + Vector2(-380.0f, 0.0f), 120.0f,
               [&stake] { stake.Btn_MinusOnClick(); });
    GameObject& more =
        IconButton(content, "Btn_PlusOnClick", "UI/Bets/Plus", where + Vector2(380.0f, 0.0f),
                   120.0f, [&stake] { stake.Btn_PlusOnClick(); });
    stake.btnMoreWager = more.GetComponent<engine::Button>();
    // The scene leads it to the upgrade screen.
    GameObject& upgrade = IconButton(content, "Btn_GoToWagerLimitUpgrade", "UI/Bets/RaiseLimit",
                                     where + Vector2(380.0f, 0.0f), 120.0f, [] {});
    // Stands on the very spot of the plus button, so the two must not show together. It starts
    // hidden, and the stake component gets both so that it can exchange them. Its click does
    // nothing until LeadWagerLimitUpgradeTo adds the jump.
    upgrade.SetActive(false);
    stake.btnGoToWagerLimitUpgrade = upgrade.GetComponent<engine::Button>();
    // At y -350 with a height of 56, so its top edge at -322 is just below the panel, and the text
    // lies on the screen's background in white.
    Text& limit = Label(content, "WagerLimit", "", where + Vector2(0.0f, -160.0f),
                        Vector2(900.0f, 56.0f), 36.0f, kWhite);
    limit.SetEnableWordWrapping(false);
    screen.wagerLimitText = &limit;
    // RewardArea reaches the stake through this field, so StakeArea has to run before it.
    screen.betSlider = &stake;
}

// Needs the stake component to be set already: the odds and the win are written by it and are
// added to its lists at the end.
void RewardArea(GameObject& content, PlaceBetParts& parts) {
    PlaceBetScreen& screen = *parts.screen;
    skyvane::PlaceBetGlows& glows = *parts.glows;
    const Vector2 where(0.0f, -500.0f);
    PlainAndGold(content, "Reward", where, Vector2(940.0f, 130.0f), glows.normalReward,
                 glows.flashyGoldReward);
    // This pill also joins the glows' lists as the last entry, after the three of the pickers.
    Text& odds = OddsLabel(content, "Odds", where + Vector2(-300.0f, 0.0f), Vector2(240.0f, 86.0f),
                           46.0f, glows);
    Label(content, "WinTitle", "bet.win", where + Vector2(-5.0f, 0.0f), Vector2(290.0f, 60.0f),
          36.0f, kMutedText)
        .SetAlignment(engine::TextAlignment::Right);
    // The title is aligned right and ends at x 140, the amount is aligned left and begins at 170.
    // The two read as one phrase whatever the length of the number.
    Text& win = Label(content, "Win", "", where + Vector2(300.0f, 2.0f), Vector2(260.0f, 80.0f),
                      54.0f, kBodyText);
    win.SetFontStyle(engine::FontStyle::Bold);
    win.SetEnableWordWrapping(false);
    win.SetAlignment(engine::TextAlignment::Left);
    screen.betSlider->oddsText.emplace_back(&odds);
    screen.betSlider->winText.emplace_back(&win);
}

// A bet button with its three looks; its label shows over the active and inactive looks.
skyvane::PlaceBetButton& BetButton(GameObject& parent, std::string name, Vector2 position,
                                   Vector2 size, engine::Ref<Text>& label) {
    // The clear image is what a finger hits. The three looks over it take no touches, so the same
    // area works whichever of them is shown.
    Image& hit = engine::AddWidget<Image>(parent, std::move(name));
    hit.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(hit.rectTransform(), position, size);
    GameObject& object = hit.gameObject();
    // No listener is added here; callers fetch the button and attach the action with the argument
    // they need.
    object.AddComponent<engine::Button>();
    auto& bet = object.AddComponent<skyvane::PlaceBetButton>();
    bet.buttonActiveContent =
        &SlicedPicture(object, "Active", "UI/Button", Vector2(0.0f, 0.0f), size).gameObject();
    bet.buttonInactiveContent =
        &SlicedPicture(object, "Inactive", "UI/Bets/ButtonOff", Vector2(0.0f, 0.0f), size)
             .gameObject();
    // The label is made after the active and inactive looks and before the third, so it lies over
    // the first two and is covered by the third.
    Text& text = Label(object, "Label", "", Vector2(0.0f, 6.0f), size - Vector2(60.0f, 30.0f),
                       56.0f, kBodyText);
    text.SetFontStyle(engine::FontStyle::Bold);
    text.SetEnableWordWrapping(false);
    // Hands the label out through the reference, as the two buttons made here store theirs in
    // different fields of the screen.
    label = &text;
    // Brings a label of its own as a child, so that message appears and disappears with the
    // picture.
    Image& poor =
        SlicedPicture(object, "NotEnoughCash", "UI/Bets/ButtonOff", Vector2(0.0f, 0.0f), size);
    Label(poor.gameObject(), "Label", "bet.not.enough.cash", Vector2(0.0f, 6.0f),
          size - Vector2(60.0f, 30.0f), 40.0f, kMutedText);
    bet.buttonNotEnoughCashContent = &poor.gameObject();
    // Two of the three looks are switched off, which leaves the button looking inactive until the
    // screen decides that a bet is possible.
    bet.buttonActiveContent->SetActive(false);
    bet.buttonNotEnoughCashContent->SetActive(false);
    return bet;
}

void BetAndItemButtons(GameObject& content, PlaceBetParts& parts) {
    PlaceBetScreen& screen = *parts.screen;
    // Listeners capture this pointer by value. The screen component outlives the build, whereas
    // the parts struct is gone by the time a button is pressed.
    PlaceBetScreen* owner = &screen;
    const Vector2 itemPlace(-330.0f, -680.0f);
    GameObject& items = IconButton(content, "Btn_ShowItems_OnClick", "UI/Bets/Items", itemPlace,
                                   170.0f, [owner] { owner->Btn_ShowItems_OnClick(); });
    screen.buttonImage = &items;
    // Relies on IconButton naming its picture "Icon"; the result is used without a check, so
    // renaming that child would break the build of the screen.
    screen.buttonIconImage = items.FindChild("Icon")->GetComponent<Image>();
    // The chosen item's picture takes the icon's place; the cross beside it drops the item.
    // Small enough to stand in the gaps beside the odds where an item moves it.
    Image& chosen =
        Picture(items, "ActiveItem", nullptr, Vector2(0.0f, 4.0f), Vector2(84.0f, 120.0f));
    // Together with the frame of 84 by 120 this shows item pictures of any proportions whole and
    // undistorted.
    chosen.SetPreserveAspect(true);
    chosen.gameObject().SetActive(false);
    parts.activeItemImage = &chosen;
    // A child of the items button, so it moves along when the button is moved to another position.
    GameObject& drop = IconButton(items, "Btn_UnselectItem", "UI/Game/Close", Vector2(70.0f, 70.0f),
                                  70.0f, [owner] {
                                      // The deck is built after this button and linked to the
                                      // screen then, so the link is looked up at the press instead
                                      // of being captured here.
                                      if (owner->placeBetItemScript) {
                                          owner->placeBetItemScript->Btn_UnselectItem();
                                      }
                                  });
    drop.SetActive(false);
    screen.buttonUnselectItem = &drop;
    screen.transparentColor = Hex("FFFFFF", 0.0f);
    // The positions are empty widgets without a size that serve as markers. This one equals the
    // button's starting place, so going back to it restores the first layout.
    screen.positionMain =
        &engine::GetRectTransform(Widget(content, "PositionMain", itemPlace, Vector2(0.0f, 0.0f)));
    // Under the stake's left end, clear of the odds above and below it.
    screen.positionCash = &engine::GetRectTransform(
        Widget(content, "PositionCash", Vector2(-420.0f, -385.0f), Vector2(0.0f, 0.0f)));
    // The items of one picker stand in the gap between the odds under the pickers, beside the
    // picker's own odds; the picker's glow says which one they change.
    const float gap = kPickerX[2] / 2.0f;
    // The gap is 340 / 2 = 170, so the marker lies midway between two pickers. The pills are 170
    // wide around -340 and 0, which leaves free the strip from -255 to -85 for the chosen item's
    // picture of 84.
    screen.positionThermo = &engine::GetRectTransform(
        Widget(content, "PositionThermo", Vector2(-gap, kOddsY), Vector2(0, 0)));
    screen.positionOvercast = &engine::GetRectTransform(
        Widget(content, "PositionOvercast", Vector2(gap, kOddsY), Vector2(0, 0)));
    // The wind shares the sky's marker, as there are two gaps for three pickers.
    screen.positionWind = &engine::GetRectTransform(
        Widget(content, "PositionWind", Vector2(gap, kOddsY), Vector2(0, 0)));

    // The last argument is the screen's field for the label. The popup's twin stores its label in
    // another field, so the two texts can differ.
    skyvane::PlaceBetButton& bet =
        BetButton(content, "Btn_Bet_OnClick false", Vector2(130.0f, -680.0f),
                  Vector2(600.0f, 170.0f), screen.btnBetText);
    // False marks the ordinary bet. The button in the slot-limit popup calls the same method with
    // true.
    bet.GetComponent<engine::Button>()->onClick.AddListener(
        bet.gameObject(), [owner] { owner->Btn_Bet_OnClick(false); });
    // The first entry of the array. The popup's button follows as the second because
    // SlotLimitPopup is called later; a change of that order swaps the indexes.
    screen.btnBetArray.emplace_back(&bet);
}

// The reminder that an item could have been played, offered before a bet without one.
void NoItemPopup(GameObject& content, PlaceBetScreen& screen) {
    PlaceBetScreen* owner = &screen;
    Image& panel = Panel(content, "NoItemPopup", Vector2(0.0f, -250.0f), Vector2(920.0f, 560.0f),
                         PanelPlace::OverTexts);
    // Stops taps on the panel from reaching the pickers and the stake behind it. The panel ends at
    // y -530, above the bet button's upper edge at -595, so that button stays uncovered.
    panel.SetRaycastTarget(true);
    GameObject& popup = panel.gameObject();
    Text& title = Label(popup, "Title", "bet.no.item.title", Vector2(0.0f, 190.0f),
                        Vector2(820.0f, 80.0f), 54.0f, kBodyText);
    title.SetFontStyle(engine::FontStyle::Bold);
    Label(popup, "Text", "bet.no.item.text", Vector2(0.0f, 40.0f), Vector2(820.0f, 200.0f), 42.0f,
          kBodyText);
    // The same action as the items button, so the reminder opens the deck in the ordinary way.
    first_run::ActionButton(popup, "Btn_ShowItems_OnClick", "bet.choose.item",
                            Vector2(-215.0f, -170.0f), Vector2(390.0f, 140.0f),
                            [owner] { owner->Btn_ShowItems_OnClick(); });
    // The false matches the argument of the ordinary bet button, after which this reminder is
    // offered.
    first_run::ActionButton(
        popup, "Btn_DontAddItem", "bet.without.item", Vector2(215.0f, -170.0f),
        Vector2(390.0f, 140.0f), [owner] { owner->Btn_DontAddItem(false); }, "UI/ButtonSecondary");
    popup.SetActive(false);
    screen.noItemPopup = &popup;
}

// Beyond five active bets: the prices of an extra slot, or the wait until one is free.
void SlotLimitPopup(GameObject& content, PlaceBetScreen& screen) {
    PlaceBetScreen* owner = &screen;
    // Dark, so that the yellow marks of its texts read.
    Image& panel = SlicedPicture(content, "SlotLimitPopupCanvas", "UI/Bets/DarkPanel",
                                 Vector2(0.0f, -230.0f), Vector2(940.0f, 600.0f));
    // Sliced pictures let touches through by default, so without this line a tap beside the
    // popup's buttons would move the stake behind it.
    panel.SetRaycastTarget(true);
    GameObject& popup = panel.gameObject();
    // Shifted 50 to the left: it ends at x 300 and the close button begins at 345, so a long title
    // does not run under the cross.
    Text& title = Label(popup, "Title", "bet.slots.full", Vector2(-50.0f, 220.0f),
                        Vector2(700.0f, 80.0f), 48.0f, kWhite);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetEnableWordWrapping(false);
    IconButton(popup, "Btn_HideSlotLimitPopup", "UI/Game/Close", Vector2(395.0f, 215.0f), 100.0f,
               [owner] { owner->Btn_HideSlotLimitPopup(); });
    screen.betCounterIndicator = &Label(popup, "BetCounter", "", Vector2(0.0f, 150.0f),
                                        Vector2(860.0f, 56.0f), 38.0f, Hex("B9C4D6"));
    screen.cashInText =
        &Label(popup, "CashIn", "", Vector2(0.0f, 70.0f), Vector2(860.0f, 100.0f), 40.0f, kWhite);
    // Built like the main bet button, with the same three looks, so a shortage of money can be
    // shown here as well.
    skyvane::PlaceBetButton& cash = BetButton(popup, "Btn_Bet_OnClick true", Vector2(0.0f, -55.0f),
                                              Vector2(520.0f, 150.0f), screen.btnBetSoftText);
    cash.GetComponent<engine::Button>()->onClick.AddListener(
        cash.gameObject(), [owner] { owner->Btn_Bet_OnClick(true); });
    // Second entry of the array, after the main button. Code that walks the array updates the
    // looks of both, including this one while the popup is hidden.
    screen.btnBetArray.emplace_back(&cash);
    screen.slotTimerText = &Label(popup, "SlotTimer", "", Vector2(0.0f, -205.0f),
                                  Vector2(860.0f, 100.0f), 40.0f, kWhite);
    popup.SetActive(false);
    screen.SlotLimitPopupCanvas = &popup;
}

// Builds steps 2 to 4 of the series that began on the time-slot screen. The layer is a sibling of
// the content and is made after it, so the steps lie over the whole layout, popups included.
void PlaceBetTutorials(GameObject& root, PlaceBetParts& parts, ScreenController& controller) {
    GameObject& tutorials = Stretched(root, "Tutorials");
    GameObject& content = *parts.content;
    // The first two steps are claimed by what they point at, which stays working: the pickers
    // from below their odds, the stake from over the pickers, the bet button from over the stake.
    TutorialLook spin{kTutorial, 2, false, "tutorial.betting.2", Vector2(0.0f, -280.0f), false};
    spin.target = Vector2(0.0f, kPickerY);
    skyvane::TutorialScreen& pickers = TutorialStep(tutorials, content, controller, spin);
    // Set to false on all three steps here, as on the slots' step before them, because the player
    // has to use the widget pointed at while the step is showing.
    pickers.hideOverlayOnStart = false;
    TutorialLook amount{kTutorial, 3, false, "tutorial.betting.3", Vector2(0.0f, 160.0f), false};
    amount.target = Vector2(170.0f, -185.0f);
    skyvane::TutorialScreen& stake = TutorialStep(tutorials, content, controller, amount);
    stake.hideOverlayOnStart = false;
    // Over the pickers, clear of the no-item reminder and the extra-slot popup that a press of
    // the bet button may open while this step still shows; its tail points down towards the
    // bet button.
    TutorialLook go{kTutorial, 4, true, "tutorial.betting.4", Vector2(0.0f, 300.0f), false};
    // Inside the bet button, whose middle is at (130, -680) and whose upper edge is at -595.
    go.target = Vector2(130.0f, -640.0f);
    skyvane::TutorialScreen& bet = TutorialStep(tutorials, content, controller, go);
    bet.hideOverlayOnStart = false;
    // The loop sets the same finishing key as on the two steps of the time-slot screen, so the
    // five behave as one series.
    for (skyvane::TutorialScreen* step : {&pickers, &stake, &bet}) {
        step->shouldFinishTutorial = "mainMode";
    }
    // Chains the pickers to the stake and the stake to the bet button. The last step has no
    // successor and ends the series.
    pickers.nextTutorialWindow = &stake;
    stake.nextTutorialWindow = &bet;
    // The numbers in these field names are not the steps' places: fields 3, 4 and 5 hold the steps
    // placed 2, 3 and 4.
    parts.screen->tutorialScreenToShow3 = &pickers;
    parts.screen->tutorialScreenToShow4 = &stake;
    parts.screen->tutorialScreenToShow5 = &bet;
}

// --- The item deck -------------------------------------------------------------------------------

// The deck's own units: cards stand 60 apart and wrap at 90, five world units each.
constexpr float kDeckScale = 5.0f;
// In deck units, so neighbours stand 300 apart on the screen. A card is 48 wide, which leaves 12,
// or 60 on the screen, between two of them.
constexpr float kCardSpacing = 60.0f;
// In screen units and not in deck units: it is added to the deck's position before scaling, and
// the arrow buttons on the canvas use it directly to stand level with the cards.
constexpr float kCardsY = 170.0f;
// Over the place-bet screen and under the balances: the deck's canvas, its cards, their labels.
constexpr int kDeckCanvasOrder = 30;
// The three orders must keep rising. The canvas has an opaque background that would hide cards
// sorted below it, and a card's picture would hide its own labels.
constexpr int kCardOrder = 32;
constexpr int kCardLabelOrder = 33;

// Makes a controller with a resting state and one scaling state for each trigger, named after it.
// The number beside a trigger is the scale it starts from. Passing a null flag leaves out the bool
// parameter.
std::shared_ptr<const engine::AnimatorController> Triggered(
    const std::vector<std::pair<const char*, float>>& triggers, const char* flag) {
    using engine::AnimationTrack;
    auto made = std::make_shared<engine::AnimatorController>();
    if (flag != nullptr) {
        made->parameters.push_back({flag, engine::AnimatorParameterType::Bool, 0.0f});
    }
    // The default state has no track, so the object keeps its built scale until the first trigger.
    // Nothing leads back to it; afterwards the object keeps the end scale of the last animation.
    engine::AnimatorState rest;
    rest.name = "Rest";
    made->states.push_back(rest);
    for (const auto& [trigger, from] : triggers) {
        made->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0.0f});
        engine::AnimatorState state;
        state.name = trigger;
        state.duration = 0.25f;
        // The start scale decides the direction. Below 1 the object appears and ends at 1, so 0.6
        // grows to 1; from 1 upwards it leaves and ends at 0, so both 1 and 1.2 shrink to nothing.
        const float to = from < 1.0f ? 1.0f : 0.0f;
        state.tracks.push_back(AnimationTrack::Scale(
            "", {{0.0f, Vector3(from, from, 1.0f)}, {0.25f, Vector3(to, to, 1.0f)}}));
        engine::AnimatorTransition start;
        start.destination = trigger;
        start.conditions.push_back({engine::AnimatorConditionMode::If, trigger});
        // Lets a trigger restart its own animation while that state is current. Without it a
        // second "presentCounter" in a row would not pop the counter again.
        start.canTransitionToSelf = true;
        // Starting from any state means that a card can be sent away while it is still coming in,
        // without a transition for each pair of states.
        made->anyStateTransitions.push_back(start);
        made->states.push_back(state);
    }
    made->defaultState = "Rest";
    return made;
}

// A card comes in growing and leaves shrinking; the chosen one leaves growing a little first.
std::shared_ptr<const engine::AnimatorController> CardAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller =
        Triggered({{"enterScreen", 0.6f},
                   {"enterScreenSelected_item_pocket_watch", 0.8f},
                   {"leaveScreen", 1.0f},
                   {"leaveScreenSelecteditem_pocket_watch", 1.2f}},
                  "turnAroundCard");
    return controller;
}

std::shared_ptr<const engine::AnimatorController> CounterAnimations() {
    // The counter grows from nothing, shrinks to nothing, or pops from 0.7 to full size when it is
    // already there. It has no bool parameter.
    static const std::shared_ptr<const engine::AnimatorController> controller = Triggered(
        {{"showCounter", 0.0f}, {"hideCounter", 1.0f}, {"presentCounter", 0.7f}}, nullptr);
    return controller;
}

engine::Template CardTemplate() {
    return engine::Template("ItemCard", []() -> GameObject& {
        GameObject& root = GameObject::Create("ItemCard");
        engine::GetTransform(root);
        auto& item = root.AddComponent<skyvane::ItemCard>();
        // The animations scale this child and not the root. The root's transform stays free for
        // placing the card, and the two scales multiply instead of overwriting each other.
        GameObject& body = root.AddChild("Body");
        engine::GetTransform(body);
        auto& card = body.AddComponent<engine::Card>();
        // In deck units; with the deck's scale of 5 a card measures 240 by 340 on the screen.
        card.size = Vector2(48.0f, 68.0f);
        card.sortingOrder = kCardOrder;
        body.AddComponent<engine::Animator>().SetController(CardAnimations());
        item.spriteOfCard = &card;
        item.cardObject = &body;
        // The name and the short description on a white band over the picture's lower part,
        // whatever the picture's colours.
        GameObject& band = CardCanvas(card, "Band", engine::CardSide::Front, Vector2(0.0f, -24.0f),
                                      Vector2(44.0f, 16.0f), kCardLabelOrder);
        Stretch(SlicedPicture(band, "Panel", PanelPicture(PanelPlace::OverTexts),
                              Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f))
                    .rectTransform());
        item.title = &Label(band, "Title", "", Vector2(0.0f, 30.0f), Vector2(400.0f, 70.0f), 56.0f,
                            kBodyText);
        item.title->SetFontStyle(engine::FontStyle::Bold);
        item.descriptionSmall = &Label(band, "DescriptionSmall", "", Vector2(0.0f, -38.0f),
                                       Vector2(400.0f, 56.0f), 36.0f, kMutedText);
        // A long name shrinks onto its one line rather than spilling over the description.
        item.title->SetEnableWordWrapping(false);
        item.descriptionSmall->SetEnableWordWrapping(false);
        // The number owned on a yellow plate at the top right.
        GameObject& plateCanvas =
            CardCanvas(card, "Counter", engine::CardSide::Front, Vector2(19.0f, 29.0f),
                       Vector2(11.0f, 11.0f), kCardLabelOrder);
        // The animator goes on the canvas's parent because its tracks write absolute scales such
        // as 1. On the canvas itself they would replace whatever scale that has.
        GameObject& plate = *plateCanvas.parent();
        Image& disc =
            Picture(plateCanvas, "Plate", engine::Resources::LoadSprite("UI/Game/IconDisc"),
                    Vector2(0.0f, 0.0f), Vector2(110.0f, 110.0f));
        disc.SetColor(kYellow);
        Text& count = Label(plateCanvas, "Count", "", Vector2(0.0f, 2.0f), Vector2(90.0f, 80.0f),
                            56.0f, kBodyText);
        count.SetFontStyle(engine::FontStyle::Bold);
        item.itemsCounter = &count;
        // A starting text, so the plate is not blank before the real count is written.
        count.SetText("0");
        plate.AddComponent<engine::Animator>().SetController(CounterAnimations());
        item.itemsCounterBack = &plate;
        return root;
    });
}

// The info panel of the foreground item, over the deck.
void DeckInfoPanel(GameObject& canvas, skyvane::PlaceBetItemChooseScenario& deck) {
    // The lambda below takes the deck by pointer; the panel's text fields are handed to the deck,
    // which fills them for the item in front.
    skyvane::PlaceBetItemChooseScenario* owner = &deck;
    Image& panel = Panel(canvas, "ItemInfo", Vector2(0.0f, -200.0f), Vector2(940.0f, 760.0f),
                         PanelPlace::OverTexts);
    // Keeps taps on the panel from reaching the canvas buttons it covers, such as the one that
    // opened it.
    panel.SetRaycastTarget(true);
    GameObject& info = panel.gameObject();
    Text& name = Label(info, "ItemName", "", Vector2(0.0f, 290.0f), Vector2(760.0f, 80.0f), 54.0f,
                       kBodyText);
    name.SetFontStyle(engine::FontStyle::Bold);
    deck.itemMoreNameText = &name;
    deck.shortDesctiption = &Label(info, "ShortDescription", "", Vector2(0.0f, 190.0f),
                                   Vector2(840.0f, 90.0f), 40.0f, kMutedText);
    deck.description = &Label(info, "Description", "", Vector2(0.0f, -20.0f),
                              Vector2(840.0f, 300.0f), 42.0f, kBodyText);
    first_run::ActionButton(info, "Btn_HideInfo", "back", Vector2(0.0f, -280.0f),
                            Vector2(420.0f, 130.0f), [owner] { owner->Btn_HideInfo(); });
    // Hidden until the info button is pressed. The deck keeps the whole panel, so showing or
    // hiding it takes a single object.
    info.SetActive(false);
    deck.popupCanvas = &info;
}

// Builds the deck as two separate root objects: one for the cards, scaled to deck units, and a
// canvas for texts and buttons in screen units. Neither is a child of the place-bet screen, so
// both are positioned from the screen's own position.
skyvane::PlaceBetItemChooseScenario& ItemDeck(Vector3 screenPosition, PlaceBetScreen& screen) {
    PlaceBetScreen* placeBet = &screen;
    // The cards stand on the deck's own object, scaled to its units.
    GameObject& root = GameObject::Create("PlaceBetItems");
    engine::Transform& transform = engine::GetTransform(root);
    transform.SetPosition(screenPosition + Vector3(0.0f, kCardsY, 0.0f));
    // Depth is left unscaled, so the z values of the places below are world units while x and y
    // are multiplied by 5.
    transform.SetLocalScale(Vector3(kDeckScale, kDeckScale, 1.0f));
    auto& deck = root.AddComponent<skyvane::PlaceBetItemChooseScenario>();
    deck.cardTemplate = CardTemplate();
    for (int place = 0; place < 3; ++place) {
        GameObject& spot = root.AddChild("Place " + std::to_string(place));
        // Places 0, 1 and 2 give x -60, 0 and 60, which is left, middle and right. Their depths
        // are 160, 100 and 160, so the middle place differs from both sides.
        const float x = static_cast<float>(place - 1) * kCardSpacing;
        engine::GetTransform(spot).SetLocalPosition(Vector3(x, 0.0f, std::fabs(x) + 100.0f));
        // The index is the place from left to right, with 1 for the foreground item.
        deck.positionsToAlign[place] = &engine::GetTransform(spot);
    }

    // Its canvas: the dimmed screen, the foreground item's texts and the deck's buttons.
    GameObject& canvasObject = GameObject::Create("PlaceBetItemsCanvas");
    RectTransform& canvasRect = engine::GetRectTransform(canvasObject);
    canvasRect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    canvasRect.SetPosition(screenPosition);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    // Lower than the cards' order, so the background below stays behind the cards although both
    // are at the same spot.
    canvas.SetSortingOrder(kDeckCanvasOrder);
    canvasObject.AddComponent<engine::CanvasGroup>();
    canvasObject.AddComponent<engine::GraphicRaycaster>();
    canvasObject.AddComponent<engine::Animator>().SetController(CanvasFadeAnimations());
    Image& dim = engine::AddWidget<Image>(canvasObject, "Dim");
    // Opaque, as it lies over the screen's texts.
    dim.SetColor(Hex("1F2437"));
    Stretch(dim.rectTransform());
    Text& title = Label(canvasObject, "Title", "bet.items.title", Vector2(0.0f, 560.0f),
                        Vector2(820.0f, 110.0f), 72.0f, kWhite);
    title.SetFontStyle(engine::FontStyle::Bold);
    skyvane::PlaceBetItemChooseScenario* owner = &deck;
    // Goes to the screen and not to the deck, so this cross and the other ways back run through
    // one method.
    IconButton(canvasObject, "Btn_Back_OnClick", "UI/Game/Close", Vector2(440.0f, 680.0f), 110.0f,
               [placeBet] { placeBet->Btn_Back_OnClick(); });
    IconButton(canvasObject, "Btn_MoveLeftItemToForeground", "UI/Game/Back",
               Vector2(-475.0f, kCardsY), 100.0f,
               [owner] { owner->Btn_MoveLeftItemToForeground(); });
    GameObject& right = IconButton(canvasObject, "Btn_MoveRightItemToForeground", "UI/Game/Back",
                                   Vector2(475.0f, kCardsY), 100.0f,
                                   [owner] { owner->Btn_MoveRightItemToForeground(); });
    // The right arrow is the left arrow's picture mirrored by a negative width, so no second
    // sprite is needed.
    engine::GetRectTransform(right).SetLocalScale(Vector3(-1.0f, 1.0f, 1.0f));

    Text& name = Label(canvasObject, "ItemName", "", Vector2(0.0f, -240.0f), Vector2(800.0f, 90.0f),
                       60.0f, kWhite);
    name.SetFontStyle(engine::FontStyle::Bold);
    deck.itemNameText = &name;
    deck.itemMoreDescriptionShortText =
        &Label(canvasObject, "ItemShort", "", Vector2(0.0f, -330.0f), Vector2(860.0f, 80.0f), 40.0f,
               kWhite);
    // The argument true asks for the panel to be shown; the panel's own button closes it through a
    // different method.
    IconButton(canvasObject, "Btn_ShowHideInfo true", "UI/Game/Info", Vector2(455.0f, -240.0f),
               90.0f, [owner] { owner->Btn_ShowHideInfo(true); });
    Image& owned = SlicedPicture(canvasObject, "Owned", "UI/Bets/Banner", Vector2(0.0f, -430.0f),
                                 Vector2(420.0f, 84.0f));
    Label(owned.gameObject(), "OwnedTitle", "bet.items.owned", Vector2(-50.0f, 2.0f),
          Vector2(260.0f, 60.0f), 36.0f, kWhite)
        .SetAlignment(engine::TextAlignment::Right);
    Text& count = Label(owned.gameObject(), "ItemCount", "", Vector2(130.0f, 2.0f),
                        Vector2(100.0f, 60.0f), 44.0f, kYellow);
    count.SetFontStyle(engine::FontStyle::Bold);
    deck.itemCountText = &count;
    // Made without a text, since the wording depends on whether the item in front is chosen. The
    // deck receives the label below and has to write it.
    GameObject& select =
        first_run::ActionButton(canvasObject, "Btn_SelectUnselect", "", Vector2(0.0f, -580.0f),
                                Vector2(560.0f, 170.0f), [owner] { owner->Btn_SelectUnselect(); });
    // Takes the first text found in the button, which works as long as ActionButton puts its label
    // there.
    deck.buttonSelectText = select.GetComponentInChildren<Text>();
    first_run::ActionButton(
        canvasObject, "Btn_GoToShop", "bet.items.shop", Vector2(0.0f, -740.0f),
        Vector2(480.0f, 110.0f), [owner] { owner->Btn_GoToShop(); }, "UI/ButtonSecondary");
    // Added last, so the panel lies over the other widgets of this canvas.
    DeckInfoPanel(canvasObject, deck);
    // Switched off after everything is in place, so the opaque background does not cover the
    // place-bet screen at the start.
    canvasObject.SetActive(false);
    deck.canvasWithPlaceBetItems = &canvasObject;
    // Screen and deck are linked both ways here. The unselect button of the screen has no effect
    // before this line, as it checks this link.
    screen.placeBetItemScript = &deck;
    deck.screenUnderDeck = screen.GetComponent<skyvane::VerticalSliderScreenController>();
    return deck;
}

PlaceBetScreen& PlaceBetScreenAt(Vector3 position, ScreenController& timeSlots,
                                 engine::Template keyTemplate) {
    GameObject& root = SliderScreen("PlaceBetScreen", position);
    // A local helper that lasts for the build. The component and widget addresses taken from it
    // remain valid after it is gone.
    PlaceBetParts parts;
    parts.screen = &root.AddComponent<PlaceBetScreen>();
    PlaceBetScreen& screen = *parts.screen;
    ScreenController& controller = *root.GetComponent<ScreenController>();
    screen.slideToThisScreenOnBack = &timeSlots;
    screen.keyCanvasTemplate = std::move(keyTemplate);
    GameObject& content = Stretched(root, "Content");
    content.AddComponent<engine::CanvasGroup>();
    parts.content = &content;
    parts.glows = &content.AddComponent<skyvane::PlaceBetGlows>();
    // The same sprite that the pills are built with, so setting it again brings them back to their
    // first look.
    parts.glows->normalOddsBackground = engine::Resources::LoadSprite("UI/Bets/OddsPill");
    parts.glows->goldOddsBackground = engine::Resources::LoadSprite("UI/Bets/OddsPillGold");
    screen.placeBetGlows = parts.glows;
    // Behind the middle of the layout, for the items that change the time, stake or reward.
    parts.glows->flashMiddle =
        &Glow(content, "FlashMiddle", Vector2(0.0f, -320.0f), Vector2(1100.0f, 700.0f))
             .gameObject();

    BackButton(content, BackArrow::Corner, BackKeyOf(root));
    PlaceBetScreen* owner = &screen;
    IconButton(content, "Btn_ChangeKeyCanvasVisibility", "UI/Game/Info", Vector2(440.0f, 725.0f),
               100.0f, [owner] { owner->Btn_ChangeKeyCanvasVisibility(); });
    // The order of these calls matters twice. RewardArea needs the stake from StakeArea, and later
    // widgets are drawn over earlier ones, which puts the loading sign and the popups on top of
    // the areas.
    TimeArea(content, parts);
    Pickers(content, parts);
    StakeArea(content, parts);
    RewardArea(content, parts);
    BetAndItemButtons(content, parts);
    screen.loading = &BusyIndicator(content, "Loading", Vector2(0.0f, kPickerY), 120.0f);
    NoItemPopup(content, screen);
    SlotLimitPopup(content, screen);
    PlaceBetTutorials(root, parts, controller);
    // The deck is built last because the picture it should fill comes from BetAndItemButtons; the
    // two are joined here.
    ItemDeck(position, screen).activeItemImage = parts.activeItemImage;
    return screen;
}

}  // namespace

// Builds both screens and connects them. The place-bet screen needs the time-slot screen for its
// way back, so that one comes first, and its way forward is filled in once the other exists.
BetScreens BuildBetScreens(Vector3 timeSlotsPosition, Vector3 placeBetPosition,
                           ScreenController& homeScreen, engine::Template keyScreenTemplate) {
    BetScreens screens;
    screens.timeSlots = &TimeSlotScreen(timeSlotsPosition, homeScreen);
    ScreenController& timeSlots = *screens.timeSlots->GetComponent<ScreenController>();
    screens.placeBet = &PlaceBetScreenAt(placeBetPosition, timeSlots, std::move(keyScreenTemplate));
    screens.timeSlots->placeBetScreen = screens.placeBet->GetComponent<ScreenController>();
    // The deck is not returned by PlaceBetScreenAt; it is read from the link that ItemDeck left on
    // the screen.
    screens.deck = screens.placeBet->placeBetItemScript.Get();
    return screens;
}

// Separate from the build because the upgrade screen is a parameter that the builder does not
// have. Call it with the result of BuildBetScreens, and once: each call adds a further listener,
// so a second one would start the jump twice.
void LeadWagerLimitUpgradeTo(const BetScreens& screens, ScreenController& upgradeScreen) {
    engine::Button* button = screens.placeBet->betSlider->btnGoToWagerLimitUpgrade.Get();
    button->onClick.AddListener(button->gameObject(), JumpTo(upgradeScreen));
}

}  // namespace scenes::game
