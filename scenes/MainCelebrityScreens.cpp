/*
 * Builds the widget trees of the three celebrity screens and gives each screen's script the texts,
 * pictures, buttons and animators it works with. Within a screen a builder makes the root and adds
 * the script first; helpers then take that script by reference, hang their widgets under a parent
 * and fill the script's fields, so some helpers depend on what earlier ones stored. The celebrity
 * and bet screens are built together and the claim screen by itself. ConnectCelebrityScreens comes
 * last, because it follows the pointers to all three and links them with each other and with the
 * rest of the scene.
 */
#include "scenes/MainCelebrityScreens.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/LoadingScript.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/ui/CelebrityBetMultiplierScreen.h"
#include "modes/celebrity/ui/CelebrityBetScreen.h"
#include "modes/celebrity/ui/CelebrityBetSliderController.h"
#include "modes/celebrity/ui/CelebrityClaimBetScreen.h"
#include "modes/celebrity/ui/CelebrityScreen.h"
#include "modes/celebrity/ui/SwipeHorizontallyMultipliers.h"
#include "modes/celebrity/ui/SwipeVerticallyToTurn.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "scenes/TutorialWidgets.h"
#include "screens/navigation/VerticalSliderScreenController.h"
#include "screens/tutorial/TutorialScreen.h"
#include "screens/ui/general/OverlayCanvasScript.h"

// Sections: animations; cards and widgets; the celebrity screen; the bet screen and its
// multiplier panel; the claim screen; building and connecting.

namespace scenes::game {

namespace {

using engine::AnimationTrack;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;

// The one flag of both card presentations. The parameter and the two transitions of
// PresentationAnimations share this constant, so the name cannot differ between them; whatever
// sets the flag must use the same word.
constexpr const char* kPresentFunctionality = "presentFunctionality";
// The flipper's cards: the touch band is as high as they are, around the screen's middle.
const Vector2 kCardSize(820.0f, 720.0f);
// Used twice: as the resting place of a CardStack and as the last key of the presentation's
// position track. Keeping one value means that the animation ends exactly where the stack was
// built.
constexpr float kCardsY = 60.0f;
// A drag of the screen's width turns a card by this many degrees...
constexpr float kFlipperSensitivity = 400.0f;
// ...and moves the multiplier carousel by as many units as pixels.
constexpr float kCarouselSensitivity = 1080.0f;
// Goes with the 300 unit width of the cards in MultiplierCarousel: measured from middle to middle,
// 330 leaves a gap of 30 between neighbours. Change the two together.
constexpr int kMultiplierSpacing = 330;

// --- Animations ----------------------------------------------------------------------------------

// The presentation of a stack of cards: they rise and fade in while the first card turns to
// face the player, well within the 2.3 s after which the screens hand the cards to the flipper.
class FirstCardTurnsIn : public engine::StateMachineBehaviour {
public:
    // The behaviour is tied to one card, so a controller that carries it belongs to one screen and
    // cannot be shared between stacks.
    explicit FirstCardTurnsIn(GameObject& card) : m_card(&card) {}
    // Runs when the Present state is entered. The delay of 0.3 s and the turn of 0.8 s end at 1.1
    // s, just inside the state's 1.2 s. Only the final rotation is given, so the turn starts from
    // whatever angle the card has at that moment.
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        // Without a card in the handle the turn is skipped and the rest of the presentation still
        // plays.
        if (m_card) {
            engine::Tween::Rotate(*m_card, Vector3(0.0f, 0.0f, 0.0f), 0.8f).SetDelay(0.3f);
        }
    }

private:
    engine::Ref<GameObject> m_card;
};

// Makes the controller with its two states, Idle and Present. The path names the stack from the
// object that carries the animator, and firstCard should be the card that also comes first in the
// stack's flipper, since that is the one turned towards the player.
std::shared_ptr<engine::AnimatorController> PresentationAnimations(const std::string& cardsPath,
                                                                   GameObject& firstCard) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // Starts at 0, which is false for a flag, so the animator waits in Idle until the flag is set.
    controller->parameters.push_back({kPresentFunctionality, AnimatorParameterType::Bool, 0.0f});
    AnimatorState idle;
    idle.name = "Idle";
    idle.transitions.push_back({"Present", {{AnimatorConditionMode::If, kPresentFunctionality}}});
    AnimatorState present;
    present.name = "Present";
    present.duration = 1.2f;
    // The stack rises by 80 units: from y = 60 - 80 = -20 to y = 60 in 0.8 s.
    present.tracks.push_back(AnimationTrack::Position(
        cardsPath,
        {{0.0f, Vector3(0.0f, kCardsY - 80.0f, 0.0f)}, {0.8f, Vector3(0.0f, kCardsY, 0.0f)}}));
    // The fade is over at 0.6 s, before the rise ends at 0.8 s, so the cards are opaque for the
    // last part of the movement and for most of the first card's turn.
    present.tracks.push_back(AnimationTrack::Alpha(cardsPath, {{0.0f, 0.0f}, {0.6f, 1.0f}}));
    present.behaviours.push_back(std::make_shared<FirstCardTurnsIn>(firstCard));
    // Present stays the current state for as long as the flag is set. To play the presentation
    // again the flag has to be cleared first, so that the animator gets back to Idle, and then set
    // anew.
    present.transitions.push_back(
        {"Idle", {{AnimatorConditionMode::IfNot, kPresentFunctionality}}});
    // The list takes copies of the two states. Tracks, behaviours and transitions must therefore
    // be complete by here; a later change to the local variables would not reach the controller.
    controller->states = {idle, present};
    controller->defaultState = "Idle";
    return controller;
}

// A flag that fades the object in (and out again when cleared).
std::shared_ptr<const engine::AnimatorController> FadeInAnimations(const char* flag) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The caller chooses the flag's name, and both transitions below use it as well, so one
    // function serves any object that has a single flag to show and hide it.
    controller->parameters.push_back({flag, AnimatorParameterType::Bool, 0.0f});
    AnimatorState hidden;
    hidden.name = "Hidden";
    // The duration equals the time of the track's last key, here 0.2 s and in the other state 0.4
    // s. If a fade is made longer, both numbers have to change.
    hidden.duration = 0.2f;
    hidden.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 1.0f}, {0.2f, 0.0f}}));
    hidden.transitions.push_back({"Shown", {{AnimatorConditionMode::If, flag}}});
    AnimatorState shown;
    shown.name = "Shown";
    shown.duration = 0.4f;
    shown.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}, {0.4f, 1.0f}}));
    // Along with the fade the object grows from 94 % to its full size, over the same 0.4 s.
    shown.tracks.push_back(AnimationTrack::Scale(
        "", {{0.0f, Vector3(0.94f, 0.94f, 1.0f)}, {0.4f, Vector3(1.0f, 1.0f, 1.0f)}}));
    shown.transitions.push_back({"Hidden", {{AnimatorConditionMode::IfNot, flag}}});
    controller->states = {hidden, shown};
    controller->defaultState = "Hidden";
    return controller;
}

// A short swell of the object: once per trigger, or over and over while a flag is set.
std::shared_ptr<const engine::AnimatorController> SwellAnimations(const char* parameter,
                                                                  AnimatorParameterType type) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The type decides how the swell ends. A flag keeps it going until the flag is cleared, while
    // a trigger gives one swell that ends by itself.
    controller->parameters.push_back({parameter, type, 0.0f});
    AnimatorState rest;
    rest.name = "Rest";
    // The same condition serves both types: it holds while a flag is set, and when a trigger has
    // been fired.
    rest.transitions.push_back({"Swell", {{AnimatorConditionMode::If, parameter}}});
    AnimatorState swell;
    swell.name = "Swell";
    swell.duration = 0.6f;
    // Loops for a flag only. A trigger's swell has to come to an end, because its way back to Rest
    // waits for that end.
    swell.loop = type == AnimatorParameterType::Bool;
    // The first and the last key are both the normal size, so repeated swells join without a jump
    // and a single one leaves the object as it was. The peak of 112 % is at 0.3 s, the middle of
    // the state.
    swell.tracks.push_back(AnimationTrack::Scale("", {{0.0f, Vector3(1.0f, 1.0f, 1.0f)},
                                                      {0.3f, Vector3(1.12f, 1.12f, 1.0f)},
                                                      {0.6f, Vector3(1.0f, 1.0f, 1.0f)}}));
    if (type == AnimatorParameterType::Bool) {
        swell.transitions.push_back({"Rest", {{AnimatorConditionMode::IfNot, parameter}}});
    } else {
        // A trigger has no "cleared" state to test, so this transition carries no condition and
        // waits for the exit time instead. Without the exit time nothing would hold the animator
        // in Swell.
        engine::AnimatorTransition back;
        back.destination = "Rest";
        back.hasExitTime = true;
        swell.transitions.push_back(back);
    }
    controller->states = {rest, swell};
    controller->defaultState = "Rest";
    return controller;
}

// --- Cards and widgets ---------------------------------------------------------------------------

GameObject& Stretched(GameObject& parent, std::string name) {
    // The zeros only satisfy Widget. Stretch then ties the rectangle to its parent, so the object
    // takes its size from there.
    GameObject& object = Widget(parent, std::move(name), Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(object));
    return object;
}

// Hands back the text it was given, so that a Label can be wrapped in place and its address stored
// in the same expression.
Text& Bold(Text& text) {
    text.SetFontStyle(engine::FontStyle::Bold);
    return text;
}

// A sky icon on a tile of daytime sky, so that white clouds and snow show on a white card.
Image& SkyIcon(GameObject& parent, std::string name, Vector2 position, float size) {
    // The tile is the parent and the icon its child, and the icon is what the function returns. A
    // script that changes or hides the returned image leaves the blue tile standing.
    Image& tile = engine::AddWidget<Image>(parent, name + "Sky");
    tile.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    tile.SetType(Image::Type::Sliced);
    tile.SetColor(Hex("3ABAFF"));
    // The tile does not catch presses, so a drag that begins on it still reaches the card
    // underneath.
    tile.SetRaycastTarget(false);
    Place(tile.rectTransform(), position, Vector2(size, size));
    // No sprite yet: the picture depends on the forecast and is left to the script. The icon takes
    // 86 % of the tile, so a tile of 220 gets an icon of about 189. The name is moved only here,
    // after the tile's name has been made from it.
    return Picture(tile.gameObject(), std::move(name), nullptr, Vector2(0.0f, 0.0f),
                   Vector2(size * 0.86f, size * 0.86f));
}

// One card of a flipper: an opaque panel, drawn over the texts of the card behind it.
Image& Card(GameObject& cards, std::string name) {
    // The middle of the stack and its whole size: the cards of a stack lie exactly on one another,
    // and turning them decides which one is seen.
    return Panel(cards, std::move(name), Vector2(0.0f, 0.0f), kCardSize, PanelPlace::OverTexts);
}

// The stack of cards of a flipper, in the band around the screen's middle. Each screen's stack
// has a name of its own, so that a script drags the stack it sees.
GameObject& CardStack(GameObject& parent, std::string name) {
    GameObject& cards = Widget(parent, std::move(name), Vector2(0.0f, kCardsY), kCardSize);
    // The group gives the presentation's alpha track one value for the whole stack, so the cards
    // fade together with all that is on them.
    cards.AddComponent<engine::CanvasGroup>();
    return cards;
}

// Puts the turning script on the stack's own object and lists the cards in the order given. The
// first card should be the one that PresentationAnimations turns in. The pointers are followed
// unchecked, so none may be null.
skyvane::SwipeVerticallyToTurn& Flipper(GameObject& cards, const std::vector<Image*>& stack) {
    auto& flipper = cards.AddComponent<skyvane::SwipeVerticallyToTurn>();
    flipper.sensitivityDivider = kFlipperSensitivity;
    for (Image* card : stack) {
        flipper.objectsToSwipe.emplace_back(&card->gameObject());
    }
    return flipper;
}

// A button with a picture at its left.
GameObject& IconActionButton(GameObject& parent, std::string name, const std::string& key,
                             const char* icon, Vector2 position, Vector2 size,
                             std::function<void()> action, const char* picture = "UI/Button") {
    GameObject& button = first_run::ActionButton(parent, std::move(name), key, position, size,
                                                 std::move(action), picture);
    // Measured from the button's middle. On a button 470 wide the icon sits at -235 + 70 = -165
    // and covers -207 to -123, which leaves 28 units to the left edge.
    Picture(button, "Icon", engine::Resources::LoadSprite(icon),
            Vector2(-size.x / 2.0f + 70.0f, 4.0f), Vector2(84.0f, 84.0f));
    // Relies on ActionButton having made a text among the button's children; the result is used
    // without a check.
    Text* label = button.GetComponentInChildren<Text>();
    // The label gives up 170 units of the button's width and moves 40 to the right. On a button
    // 470 wide that is a text 300 wide from -110 to 190, which starts 13 units after the icon
    // ends.
    label->rectTransform().SetSizeDelta(Vector2(-170.0f, 0.0f));
    label->rectTransform().SetAnchoredPosition(Vector2(40.0f, 6.0f));
    // Longer words ("Nie zgadzam się") shrink rather than break out of the button.
    label->SetEnableWordWrapping(false);
    return button;
}

// --- The celebrity screen ------------------------------------------------------------------------

void CelebrityOverlay(GameObject& content, skyvane::CelebrityScreen& screen) {
    // Picture and name plate get an object of their own, so that they can fade in and out while
    // the message, the countdown and the play button, which hang directly under the content, stay
    // as they are.
    GameObject& overlay = Stretched(content, "CelebrityOverlay");
    overlay.AddComponent<engine::CanvasGroup>();
    screen.celebrityImage =
        &Picture(overlay, "CelebrityImage", engine::Resources::LoadSprite("UI/CelebrityDefault"),
                 Vector2(0.0f, 330.0f), Vector2(560.0f, 560.0f));
    Image& plate = engine::AddWidget<Image>(overlay, "ImageWithCelebrityName");
    plate.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    plate.SetType(Image::Type::Sliced);
    plate.SetRaycastTarget(false);
    Place(plate.rectTransform(), Vector2(0.0f, 20.0f), Vector2(720.0f, 130.0f));
    screen.celebrityNameText.emplace_back(
        &Bold(Label(plate.gameObject(), "CelebrityName", "", Vector2(0.0f, 0.0f),
                    Vector2(660.0f, 100.0f), 64.0f, kBodyText)));
    // Hidden until the script shows it. The pointers stored before and after this line stay
    // usable, since an inactive object still exists.
    plate.gameObject().SetActive(false);
    screen.imageWithCelebrityName = &plate.gameObject();
    // Sits on the overlay itself, whose canvas group was added above. ConnectCelebrityScreens
    // hands the same animator to the scene's overlay script, so two scripts hold this one
    // animator.
    auto& animator = overlay.AddComponent<engine::Animator>();
    animator.SetController(FadeInAnimations("showCelebrityOverlay"));
    screen.celebrityOverlayAnimator = &animator;
}

// Adds the message, the countdown, the play button with its counter and the busy sign directly to
// the content. The positions here are taken up again by the tutorial bubbles of
// BuildCelebrityScreen.
void CelebrityStatus(GameObject& content, skyvane::CelebrityScreen& screen) {
    screen.celebrityShortMessageText = &Label(content, "ShortMessage", "", Vector2(0.0f, -130.0f),
                                              Vector2(900.0f, 130.0f), 46.0f, kWhite);
    screen.timerText = &Bold(Label(content, "TimerText", "", Vector2(0.0f, -300.0f),
                                   Vector2(800.0f, 110.0f), 64.0f, kWhite));

    // The button keeps its action long after this function has returned, so the lambda copies a
    // pointer to the script. The script sits on the root of the tree that holds the button.
    skyvane::CelebrityScreen* owner = &screen;
    GameObject& play =
        first_run::ActionButton(content, "Btn_Play_Click", "play", Vector2(0.0f, -500.0f),
                                Vector2(620.0f, 170.0f), [owner] { owner->Btn_Play_Click(); });
    screen.playButton = play.GetComponent<engine::Button>();
    screen.buttonPlayText = play.GetComponentInChildren<Text>();
    // Both the size and the upper limit of the size are set, so that automatic sizing does not
    // hold the text below 64.
    screen.buttonPlayText->SetFontSize(64.0f);
    screen.buttonPlayText->SetFontSizeMax(64.0f);

    // The button is 620 by 170, so its top right corner is at (310, 85). The counter's middle at
    // (290, 80) therefore lies almost on that corner, and half of the disc reaches beyond the
    // button.
    Image& counter = Picture(play, "CelebrityNotificationsCounter",
                             engine::Resources::LoadSprite("UI/Game/Badge"), Vector2(290.0f, 80.0f),
                             Vector2(96.0f, 96.0f));
    screen.celebrityNotificationsCounterText =
        &Bold(Label(counter.gameObject(), "Count", "", Vector2(0.0f, 2.0f), Vector2(80.0f, 70.0f),
                    44.0f, kWhite));
    counter.gameObject().SetActive(false);
    screen.celebrityNotificationsCounter = &counter.gameObject();
    screen.loading = &BusyIndicator(content, "Loading", Vector2(0.0f, -300.0f), 70.0f);
    // This is the position that counts, as it replaces the one passed to BusyIndicator: on the
    // countdown's line, 330 units to the right of the middle.
    engine::GetRectTransform(screen.loading->gameObject())
        .SetAnchoredPosition(Vector2(330.0f, -300.0f));
}

skyvane::CelebrityScreen& BuildCelebrityScreen(Vector3 position) {
    GameObject& root = SliderScreen("CelebrityScreen", position);
    // Added before the content, because the helpers below write into its fields and their button
    // actions point to it.
    auto& screen = root.AddComponent<skyvane::CelebrityScreen>();
    GameObject& content = Stretched(root, "Content");
    content.AddComponent<engine::CanvasGroup>();
    CelebrityOverlay(content, screen);
    CelebrityStatus(content, screen);

    // SliderScreen must have put this controller on the root; it is dereferenced without a check.
    auto& controller = *root.GetComponent<skyvane::VerticalSliderScreenController>();
    // A sibling of the content and not its child, so fading or locking the content's canvas group
    // does not touch the tutorial windows.
    GameObject& tutorials = Stretched(root, "Tutorials");
    // The first step points down at the play button and is claimed by playing; the last one
    // points at it too, where the winnings are claimed. Both cover the message (wider than the
    // bubbles of other screens in Polish) and the countdown, clear of the name plate above and
    // of the play button below.
    TutorialLook play{"celebrity",
                      1,
                      false,
                      "tutorial.celebrity.1",
                      Vector2(0.0f, -198.0f),
                      false,
                      Vector2(1000.0f, 340.0f)};
    // The middle of the play button as placed in CelebrityStatus; if one moves, so must the other.
    // The bubble, 340 high around -198, ends at -368, while the button's top edge is at -500 + 85
    // = -415.
    play.target = Vector2(0.0f, -500.0f);
    screen.tutorialCelebrityScreen1 = &TutorialStep(tutorials, content, controller, play);
    screen.tutorialCelebrityScreen1->hideOverlayOnStart = false;
    // Copied after the target has been set, so the last step takes over its target, its bubble's
    // place and its size. The number, the text, the claim button and the mark as last step are
    // what differ.
    TutorialLook claim = play;
    claim.number = 10;
    claim.last = true;
    claim.textKey = "tutorial.celebrity.10";
    claim.claimButton = true;
    screen.tutorialCelebrityScreen10 = &TutorialStep(tutorials, content, controller, claim);
    return screen;
}

// --- The bet screen and its multiplier panel -----------------------------------------------------

Image& ForecastCard(GameObject& cards, skyvane::CelebrityBetScreen& screen) {
    // Temperature on the left, two sky icons one above the other on the right. The icons are 220
    // high around 125 and -115, so they cover 15 to 235 and -225 to -5 and leave 20 units between
    // them.
    Image& card = Card(cards, "ForecastCard");
    GameObject& face = card.gameObject();
    Bold(Label(face, "Title", "celebrity.forecast", Vector2(0.0f, 280.0f), Vector2(720.0f, 80.0f),
               52.0f, kMutedText));
    screen.textTemperaturePrediction =
        &Bold(Label(face, "TemperaturePrediction", "", Vector2(-190.0f, 20.0f),
                    Vector2(340.0f, 400.0f), 88.0f, kBodyText));
    screen.overcast0 = &SkyIcon(face, "Overcast0", Vector2(180.0f, 125.0f), 220.0f);
    screen.overcast1 = &SkyIcon(face, "Overcast1", Vector2(180.0f, -115.0f), 220.0f);
    // The mark of the player's vote has no picture and is hidden at first. The two sprites it can
    // show are loaded in BuildCelebrityBetScreen.
    Image& decision = Picture(face, "CelebBoardPlayerDecisionImage", nullptr,
                              Vector2(-250.0f, -275.0f), Vector2(100.0f, 100.0f));
    decision.gameObject().SetActive(false);
    screen.celebBoardPlayerDecisionImage = &decision;
    screen.celebBoardPlayerDecisionText =
        &Bold(Label(face, "CelebBoardPlayerDecisionText", "", Vector2(60.0f, -275.0f),
                    Vector2(480.0f, 80.0f), 48.0f, kBodyText));
    return card;
}

// Title and pin are fixed; the script is given only the city and the line about the end of the
// bet.
Image& WhenCard(GameObject& cards, skyvane::CelebrityBetScreen& screen) {
    Image& card = Card(cards, "WhenCard");
    GameObject& face = card.gameObject();
    Bold(Label(face, "Title", "celebrity.ends", Vector2(0.0f, 280.0f), Vector2(720.0f, 80.0f),
               52.0f, kMutedText));
    Picture(face, "Pin", engine::Resources::LoadSprite("UI/LocationPin"), Vector2(0.0f, 110.0f),
            Vector2(150.0f, 150.0f));
    screen.cityNameText = &Bold(Label(face, "CityName", "", Vector2(0.0f, -60.0f),
                                      Vector2(720.0f, 100.0f), 68.0f, kBodyText));
    screen.timeEndsText = &Label(face, "TimeEnds", "", Vector2(0.0f, -190.0f),
                                 Vector2(720.0f, 90.0f), 56.0f, kBodyText);
    return card;
}

// One side of the pot: its picture, a bar whose width is the side's share, and the share.
void PotSide(GameObject& face, const char* name, const char* icon, const char* colour, float y,
             engine::Ref<GameObject>& bar, engine::Ref<Text>& share) {
    Picture(face, std::string(name) + "Icon", engine::Resources::LoadSprite(icon),
            Vector2(-320.0f, y), Vector2(90.0f, 90.0f));
    Image& track = engine::AddWidget<Image>(face, std::string(name) + "Track");
    track.SetSprite(engine::Resources::LoadSprite("UI/LoadingBarBackground"));
    track.SetType(Image::Type::Sliced);
    track.SetRaycastTarget(false);
    // The row is divided so that nothing overlaps: the icon covers -365 to -275, the track -235 to
    // 185 and the share 195 to 385. A wider bar would need the other two moved.
    Place(track.rectTransform(), Vector2(-25.0f, y), Vector2(420.0f, 56.0f));
    Image& fill = engine::AddWidget<Image>(track.gameObject(), std::string("Votebar") + name);
    fill.SetSprite(engine::Resources::LoadSprite("UI/Celebrity/Bar"));
    fill.SetType(Image::Type::Sliced);
    fill.SetColor(Hex(colour));
    fill.SetRaycastTarget(false);
    // Scaled from the track's left end.
    engine::RectTransform& rect = fill.rectTransform();
    // Anchor and pivot are both the middle of the left edge. A horizontal scale of 0.25 then
    // leaves 420 * 0.25 = 105 units, beginning at the track's left end; with a centred pivot the
    // bar would shrink from both sides.
    rect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    rect.SetPivot(Vector2(0.0f, 0.5f));
    // Follows the anchors and the pivot because the position is measured from them: zero now means
    // the left end of the track. The bar has the track's full size, so a scale of 1 fills it.
    Place(rect, Vector2(0.0f, 0.0f), Vector2(420.0f, 56.0f));
    // Both results go out through references to the screen's own fields, which lets one function
    // fill the positive and the negative side.
    bar = &fill.gameObject();
    share = &Bold(Label(face, std::string(name) + "Share", "", Vector2(290.0f, y),
                        Vector2(190.0f, 70.0f), 44.0f, kBodyText));
}

// Builds two equal rows 160 units apart through PotSide. Unlike the titles of the other two cards,
// this one is handed to the script as well, so its words can change.
Image& PotCard(GameObject& cards, skyvane::CelebrityBetScreen& screen) {
    Image& card = Card(cards, "PotCard");
    GameObject& face = card.gameObject();
    screen.agreeBoardTitleText =
        &Bold(Label(face, "AgreeBoardTitle", "celebrity.pot", Vector2(0.0f, 280.0f),
                    Vector2(720.0f, 80.0f), 52.0f, kMutedText));
    PotSide(face, "Positive", "UI/Celebrity/Agree", "3DBE6B", 120.0f, screen.votebarPositive,
            screen.votebarPositiveText);
    PotSide(face, "Negative", "UI/Celebrity/Disagree", "E2504C", -40.0f, screen.votebarNegative,
            screen.votebarNegativeText);
    Image& decision = Picture(face, "AgreeBoardPlayerDecisionImage", nullptr,
                              Vector2(-250.0f, -250.0f), Vector2(100.0f, 100.0f));
    decision.gameObject().SetActive(false);
    screen.agreeBoardPlayerDecisionImage = &decision;
    screen.agreeBoardPlayerDecisionText =
        &Bold(Label(face, "AgreeBoardPlayerDecisionText", "", Vector2(60.0f, -250.0f),
                    Vector2(480.0f, 80.0f), 48.0f, kBodyText));
    return card;
}

// The vote buttons, the slider area and the minimum wager notice take the same band low on the
// screen. All three are built inactive, and they would cover one another if shown together.
GameObject& VoteButtons(GameObject& area, skyvane::CelebrityBetScreen& screen) {
    GameObject& votes =
        Widget(area, "ButtonsAgreeDisgaree", Vector2(0.0f, -620.0f), Vector2(kScreenWidth, 180.0f));
    skyvane::CelebrityBetScreen* owner = &screen;
    // Both buttons call the same method and differ only in the argument. With 470 units of width
    // around -245 and 245 they leave a gap of 20 in the middle.
    IconActionButton(votes, "Btn_Vote_Click true", "celebrity.agree", "UI/Celebrity/Agree",
                     Vector2(-245.0f, 0.0f), Vector2(470.0f, 160.0f),
                     [owner] { owner->Btn_Vote_Click(true); });
    IconActionButton(
        votes, "Btn_Vote_Click false", "celebrity.disagree", "UI/Celebrity/Disagree",
        Vector2(245.0f, 0.0f), Vector2(470.0f, 160.0f), [owner] { owner->Btn_Vote_Click(false); },
        "UI/ButtonSecondary");
    votes.SetActive(false);
    return votes;
}

// The slider of the stake: its track, the fill up to the handle, and the handle.
engine::Slider& StakeSlider(GameObject& parent, Vector2 position, float width) {
    // The slider component goes on the track's own object, so the track keeps catching presses,
    // while the fill above it lets them through.
    Image& track =
        engine::AddWidget<Image>(parent, "Slider_SetSliderValueRoundedDownToStepMultiplied");
    track.SetSprite(engine::Resources::LoadSprite("UI/LoadingBarBackground"));
    track.SetType(Image::Type::Sliced);
    Place(track.rectTransform(), position, Vector2(width, 60.0f));
    GameObject& fillArea = Stretched(track.gameObject(), "FillArea");
    Image& fill = engine::AddWidget<Image>(fillArea, "Fill");
    fill.SetSprite(engine::Resources::LoadSprite("UI/LoadingBarFill"));
    fill.SetType(Image::Type::Sliced);
    fill.SetRaycastTarget(false);
    Stretch(fill.rectTransform());
    GameObject& handleArea = Stretched(track.gameObject(), "HandleArea");
    // Takes 40 units off each end of the handle's path. On a track 700 wide the handle's middle
    // moves between -310 and 310, and the handle, 100 wide, sticks out by only 10 at the ends.
    engine::GetRectTransform(handleArea).SetSizeDelta(Vector2(-80.0f, 0.0f));
    Image& handle = Picture(handleArea, "Handle", engine::Resources::LoadSprite("UI/Game/IconDisc"),
                            Vector2(0.0f, 0.0f), Vector2(100.0f, 100.0f));
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    // The slider is told which rectangles to move with its value. They are the fill and the handle
    // themselves, and not the areas around them, which give the limits.
    slider.SetFillRect(&fill.rectTransform());
    slider.SetHandleRect(&handle.rectTransform());
    return slider;
}

// Joins two scripts: the slider's controller gets the stake and win texts and the step buttons,
// while the stake button goes to the bet screen. Each holds a pointer to the other, which is why
// the controller is stored in betSlider at the end.
GameObject& SliderArea(GameObject& area, skyvane::CelebrityBetScreen& screen) {
    GameObject& sliderArea =
        Widget(area, "SliderArea", Vector2(0.0f, -640.0f), Vector2(kScreenWidth, 560.0f));
    Label(sliderArea, "StakeTitle", "celebrity.stake.title", Vector2(-250.0f, 200.0f),
          Vector2(460.0f, 60.0f), 38.0f, kWhite);
    Label(sliderArea, "WinTitle", "celebrity.win", Vector2(250.0f, 200.0f), Vector2(460.0f, 60.0f),
          38.0f, kWhite);
    engine::Slider& slider = StakeSlider(sliderArea, Vector2(0.0f, 40.0f), 700.0f);
    auto& controller = slider.gameObject().AddComponent<skyvane::CelebrityBetSliderController>();
    controller.wagerText = &Bold(Label(sliderArea, "WagerText", "", Vector2(-250.0f, 135.0f),
                                       Vector2(460.0f, 80.0f), 60.0f, kWhite));
    controller.winText = &Bold(Label(sliderArea, "WinText", "", Vector2(250.0f, 135.0f),
                                     Vector2(460.0f, 80.0f), 60.0f, kWhite));
    controller.celebBetScreenScript = &screen;
    skyvane::CelebrityBetSliderController* owner = &controller;
    // Every change the slider reports is passed to the controller as the raw value; the rounding
    // to steps is left to it.
    slider.onValueChanged.AddListener(slider.gameObject(), [owner](float value) {
        owner->SetSliderValueRoundedDownToStepMultiplied(value);
    });
    // The step buttons are 110 wide around -440 and 440, so their inner edges are at 385, clear of
    // the slider's handle, which reaches 360 at most.
    IconButton(sliderArea, "Btn_MinusOnClick", "UI/Game/Minus", Vector2(-440.0f, 40.0f), 110.0f,
               [owner] { owner->Btn_MinusOnClick(); });
    GameObject& more =
        IconButton(sliderArea, "Btn_PlusOnClick", "UI/Game/Plus", Vector2(440.0f, 40.0f), 110.0f,
                   [owner] { owner->Btn_PlusOnClick(); });
    // Only the button for a higher stake is handed over; the controller gets no pointer to the one
    // for a lower stake.
    controller.btnMoreWager = more.GetComponent<engine::Button>();
    skyvane::CelebrityBetScreen* bet = &screen;
    first_run::ActionButton(sliderArea, "Btn_Challenge_Click", "celebrity.stake",
                            Vector2(0.0f, -150.0f), Vector2(560.0f, 150.0f),
                            [bet] { bet->Btn_Challenge_Click(); });
    sliderArea.SetActive(false);
    screen.betSlider = &controller;
    return sliderArea;
}

// The notice and the amount are separate texts, so that the sentence is fixed and the script fills
// in the number.
GameObject& MinimumWager(GameObject& area, skyvane::CelebrityBetScreen& screen) {
    Image& panel = Panel(area, "MinimumWager", Vector2(0.0f, -620.0f), Vector2(860.0f, 240.0f));
    Label(panel.gameObject(), "Notice", "celebrity.minimum.wager", Vector2(0.0f, 50.0f),
          Vector2(780.0f, 90.0f), 40.0f, kBodyText);
    Text& least = Bold(Label(panel.gameObject(), "MinimumWagerText", "", Vector2(0.0f, -50.0f),
                             Vector2(400.0f, 90.0f), 64.0f, kBodyText));
    // The animator sits on the amount alone. While its flag is set the number swells again and
    // again, and the notice above it stays still.
    least.gameObject().AddComponent<engine::Animator>().SetController(
        SwellAnimations("bounceText", AnimatorParameterType::Bool));
    screen.minimumWagerText = &least;
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// Makes one card for each multiplier and lists them in the order of the loop. That order carries
// the meaning of a card, so adding or moving a card also changes which multiplier a place in the
// ring stands for.
skyvane::SwipeHorizontallyMultipliers& MultiplierCarousel(GameObject& panel) {
    GameObject& ring =
        Widget(panel, "Multipliers", Vector2(0.0f, 160.0f), Vector2(1000.0f, 420.0f));
    auto& carousel = ring.AddComponent<skyvane::SwipeHorizontallyMultipliers>();
    carousel.itemsDistance = kMultiplierSpacing;
    carousel.sensitivityDivider = kCarouselSensitivity;
    // In ring order the cards stand for x1, x2, x4 and x6, the multipliers on offer.
    for (const char* times : {"x1", "x2", "x4", "x6"}) {
        // All cards are created at the ring's middle; how far apart they stand is given only by
        // itemsDistance.
        Image& card = Panel(ring, std::string("Multiplier ") + times, Vector2(0.0f, 0.0f),
                            Vector2(300.0f, 380.0f), PanelPlace::OverTexts);
        Text& label = Bold(Label(card.gameObject(), "Times", "", Vector2(0.0f, 10.0f),
                                 Vector2(260.0f, 200.0f), 140.0f, kBodyText));
        // Set as plain text, because "x1" and the like are not keys of translated words.
        label.SetText(times);
        carousel.objectsToSwipe.emplace_back(&card.gameObject());
    }
    return carousel;
}

// The multiplier panel lies beside the bet area under the same content and starts hidden. It
// receives the bet area and the bet screen receives the panel and its carousel, so each side can
// reach the other.
skyvane::CelebrityBetMultiplierScreen& MultiplierPanel(GameObject& content,
                                                       skyvane::CelebrityBetScreen& screen,
                                                       GameObject& betArea) {
    GameObject& panel = Stretched(content, "MultiplierPanel");
    auto& multiplier = panel.AddComponent<skyvane::CelebrityBetMultiplierScreen>();
    Heading(panel, "celebrity.multiplier.title", Vector2(0.0f, 560.0f));
    skyvane::SwipeHorizontallyMultipliers& carousel = MultiplierCarousel(panel);
    carousel.celebrityBetMultiplierScreen = &multiplier;
    Label(panel, "Hint", "celebrity.multiplier.hint", Vector2(0.0f, -90.0f), Vector2(900.0f, 70.0f),
          40.0f, kWhite);
    Image& wager = Panel(panel, "Wager", Vector2(0.0f, -260.0f), Vector2(600.0f, 170.0f));
    multiplier.wagerText = &Bold(Label(wager.gameObject(), "WagerText", "", Vector2(0.0f, 4.0f),
                                       Vector2(540.0f, 130.0f), 84.0f, kBodyText));
    auto& wave = wager.gameObject().AddComponent<engine::Animator>();
    // A trigger and not a flag: each firing makes the wager's plate swell once, with the text on
    // it.
    wave.SetController(SwellAnimations("WaveMessage", AnimatorParameterType::Trigger));
    multiplier.tableAnimator = &wave;
    skyvane::CelebrityBetMultiplierScreen* owner = &multiplier;
    GameObject& ok =
        first_run::ActionButton(panel, "Btn_Ok_Click", "", Vector2(0.0f, -480.0f),
                                Vector2(560.0f, 160.0f), [owner] { owner->Btn_Ok_Click(true); });
    // The carousel gets the confirm button's label and can write on it. Until it does, the plain
    // "OK" set on the next line is shown.
    carousel.buttonTextToSetInfo = ok.GetComponentInChildren<Text>();
    carousel.buttonTextToSetInfo->SetText("OK");
    multiplier.buttonOk = ok.GetComponent<engine::Button>();
    first_run::ActionButton(
        panel, "Btn_Back_Click", "back", Vector2(0.0f, -680.0f), Vector2(400.0f, 130.0f),
        [owner] { owner->Btn_Back_Click(); }, "UI/ButtonSecondary");
    multiplier.horizontalSwipe = &carousel;
    multiplier.celebrityPlaceBetScreen = &betArea;
    screen.horizontalSwipe = &carousel;
    screen.celebrityBetMultiplierScreen = &multiplier;
    panel.SetActive(false);
    return multiplier;
}

// Makes steps 2 to 9, between the first and the tenth on the celebrity screen. The multiplier
// panel must exist already, because the ninth step is handed to it too.
void BetTutorials(GameObject& root, GameObject& content, skyvane::CelebrityBetScreen& screen,
                  skyvane::CelebrityBetMultiplierScreen& multiplier) {
    auto& controller = *root.GetComponent<skyvane::VerticalSliderScreenController>();
    GameObject& tutorials = Stretched(root, "Tutorials");
    // A step low on the screen points up at the cards, one high points down at the stake.
    const auto step = [&](int number, bool claimButton, Vector2 bubble) {
        // A step with a claim button gets a bubble 340 high instead of 260, which leaves room for
        // the button under the text.
        TutorialLook look{"celebrity",
                          number,
                          false,
                          "tutorial.celebrity." + std::to_string(number),
                          bubble,
                          claimButton,
                          Vector2(920.0f, claimButton ? 340.0f : 260.0f)};
        look.target = Vector2(0.0f, 0.0f);
        return &TutorialStep(tutorials, content, controller, look);
    };
    // The cards end at 60 - 360 = -300. A bubble 340 high around -640 begins at -470, so the low
    // steps leave the cards free.
    const Vector2 low(0.0f, -640.0f);
    // The cards begin at 60 + 360 = 420. A bubble 340 high around 590 ends at 590 - 170 = 420,
    // right on their top edge, so it cannot go lower without covering them.
    const Vector2 high(0.0f, 590.0f);
    // The first two steps go on by themselves while the cards come in.
    screen.tutorialCelebrityScreen2 = step(2, false, low);
    screen.tutorialCelebrityScreen3 = step(3, false, low);
    screen.tutorialCelebrityScreen4 = step(4, true, low);
    screen.tutorialCelebrityScreen5 = step(5, true, high);
    screen.tutorialCelebrityScreen6 = step(6, true, high);
    screen.tutorialCelebrityScreen7 = step(7, true, high);
    screen.tutorialCelebrityScreen8 = step(8, true, high);
    screen.tutorialCelebrityScreen9 = step(9, true, Vector2(0.0f, 620.0f));
    // Links can be made only now that all windows exist. Step 4 leads to 5, and 6 leads through 7
    // to 8. Steps 2, 3, 5, 8 and 9 get no next window here.
    screen.tutorialCelebrityScreen4->nextTutorialWindow = screen.tutorialCelebrityScreen5;
    screen.tutorialCelebrityScreen6->nextTutorialWindow = screen.tutorialCelebrityScreen7;
    screen.tutorialCelebrityScreen7->nextTutorialWindow = screen.tutorialCelebrityScreen8;
    multiplier.tutorialCelebrityScreen9 = screen.tutorialCelebrityScreen9;
}

// The order matters in places: the slider area must come before the multiplier panel is linked to
// it, the forecast card before the presentation that turns it, and the tutorials after the panel
// whose last window they set.
skyvane::CelebrityBetScreen& BuildCelebrityBetScreen(Vector3 position) {
    GameObject& root = SliderScreen("CelebrityBetScreen", position);
    // Its cards and carousel take the sideways drags; the screen is alone on its floor anyway.
    root.GetComponent<skyvane::VerticalSliderScreenController>()->stopSliding = true;
    auto& screen = root.AddComponent<skyvane::CelebrityBetScreen>();
    GameObject& content = Stretched(root, "Content");
    content.AddComponent<engine::CanvasGroup>();
    // The back arrow is placed in the content and not in the bet area, so hiding the bet area does
    // not take the arrow and its two badges away.
    GameObject& back = BackButton(content, BackArrow::Corner, BackKeyOf(root));
    screen.celebrityNotificationsIndicator = &Badge(back, "CelebrityBadge", Vector2(45.0f, 45.0f));
    screen.notificationsIndicator = &Badge(back, "ResultsBadge", Vector2(-45.0f, 45.0f));
    GameObject& area = Stretched(content, "BetArea");
    screen.celebrityBetScreen = &area;
    screen.celebrityImage =
        &Picture(area, "CelebrityImage", engine::Resources::LoadSprite("UI/CelebrityDefaultMini"),
                 Vector2(0.0f, 600.0f), Vector2(200.0f, 200.0f));
    GameObject& cards = CardStack(area, "Cards");
    Image& forecast = ForecastCard(cards, screen);
    Image& when = WhenCard(cards, screen);
    Image& pot = PotCard(cards, screen);
    // The order in which the cards are turned to: forecast, time and place, pot. The forecast is
    // also the card that the presentation turns in.
    screen.verticalSwipeScript = &Flipper(cards, {&forecast, &when, &pot});
    Label(area, "CardsHint", "celebrity.cards.hint", Vector2(0.0f, -355.0f), Vector2(900.0f, 60.0f),
          38.0f, kWhite);
    screen.buttonsAgreeDisgaree = &VoteButtons(area, screen);
    screen.sliderArea = &SliderArea(area, screen);
    screen.minimumWager = &MinimumWager(area, screen);
    screen.playerDecisionAgreedBack = engine::Resources::LoadSprite("UI/Celebrity/Agree");
    screen.playerDecisionDisagreedBack = engine::Resources::LoadSprite("UI/Celebrity/Disagree");

    skyvane::CelebrityBetMultiplierScreen& multiplier = MultiplierPanel(content, screen, area);
    // Reads the field that SliderArea has filled; before that call it would hold no controller.
    screen.betSlider->celebrityBetMultiplierScreen = &multiplier;
    // The path leads from this root through the content and the bet area to the card stack. Those
    // three names are given where the objects are made, so renaming one means changing the path
    // too.
    root.AddComponent<engine::Animator>().SetController(
        PresentationAnimations("Content/BetArea/Cards", forecast.gameObject()));
    BetTutorials(root, content, screen, multiplier);
    return screen;
}

// --- The claim screen ----------------------------------------------------------------------------

GameObject& WeatherWasView(GameObject& root, skyvane::CelebrityClaimBetScreen& screen) {
    // The first of the claim screen's three views and the one that is left active. Its button asks
    // the script for the results.
    GameObject& view = Stretched(root, "WeatherWasScreen");
    Heading(view, "celebrity.weather.was", Vector2(0.0f, 700.0f));
    GameObject& panel =
        Panel(view, "Weather", Vector2(0.0f, 90.0f), Vector2(860.0f, 880.0f)).gameObject();
    // The claim screen keeps lists here where the bet screen keeps single fields, so each widget
    // is appended and the script can fill several places with the same value.
    screen.textCity.emplace_back(&Bold(Label(panel, "TextCity", "", Vector2(0.0f, 330.0f),
                                             Vector2(760.0f, 90.0f), 60.0f, kBodyText)));
    screen.textTime.emplace_back(&Label(panel, "TextTime", "", Vector2(0.0f, 250.0f),
                                        Vector2(760.0f, 70.0f), 44.0f, kMutedText));
    screen.weatherWasOvercast.emplace_back(
        &SkyIcon(panel, "WeatherWasOvercast", Vector2(0.0f, 10.0f), 360.0f));
    screen.weatherWasTemperatureText.emplace_back(
        &Bold(Label(panel, "WeatherWasTemperature", "", Vector2(0.0f, -290.0f),
                    Vector2(700.0f, 180.0f), 140.0f, kBodyText)));
    skyvane::CelebrityClaimBetScreen* owner = &screen;
    first_run::ActionButton(view, "Btn_ShowResultsScreen", "celebrity.see.results",
                            Vector2(0.0f, -620.0f), Vector2(640.0f, 160.0f),
                            [owner] { owner->Btn_ShowResultsScreen(); });
    return view;
}

Image& CelebrityResultCard(GameObject& cards, skyvane::CelebrityClaimBetScreen& screen) {
    Image& card = Card(cards, "CelebrityCard");
    // The card's own panel is registered as a background, so the script can exchange it for one of
    // the two sprites in celebrityBackSprite.
    screen.celebrityBackImages.emplace_back(&card);
    GameObject& face = card.gameObject();
    Bold(Label(face, "Title", "celebrity.forecast", Vector2(0.0f, 260.0f), Vector2(700.0f, 80.0f),
               52.0f, kMutedText));
    screen.textTemperaturePrediction.emplace_back(
        &Bold(Label(face, "TemperaturePrediction", "", Vector2(0.0f, 130.0f),
                    Vector2(700.0f, 120.0f), 84.0f, kBodyText)));
    screen.overcast0.emplace_back(&SkyIcon(face, "Overcast0", Vector2(-150.0f, -120.0f), 240.0f));
    screen.overcast1.emplace_back(&SkyIcon(face, "Overcast1", Vector2(150.0f, -120.0f), 240.0f));
    return card;
}

// The decision has a card to itself, and unlike the marks on the bet screen's cards its picture is
// not hidden when built.
Image& DecisionCard(GameObject& cards, skyvane::CelebrityClaimBetScreen& screen) {
    Image& card = Card(cards, "DecisionCard");
    GameObject& face = card.gameObject();
    Bold(Label(face, "Title", "celebrity.your.decision", Vector2(0.0f, 260.0f),
               Vector2(700.0f, 80.0f), 52.0f, kMutedText));
    screen.celebBoardPlayerDecisionImage.emplace_back(
        &Picture(face, "CelebBoardPlayerDecisionImage", nullptr, Vector2(0.0f, 40.0f),
                 Vector2(260.0f, 260.0f)));
    screen.celebBoardPlayerDecisionText.emplace_back(
        &Bold(Label(face, "CelebBoardPlayerDecisionText", "", Vector2(0.0f, -200.0f),
                    Vector2(700.0f, 100.0f), 68.0f, kBodyText)));
    return card;
}

// The second view: two cards to turn, the verdict below them and a button on to the reward. It
// also puts the animator on the screen's root, where the builder looks for it afterwards.
GameObject& ResultsView(GameObject& root, skyvane::CelebrityClaimBetScreen& screen) {
    GameObject& view = Stretched(root, "ResultsScreen");
    Heading(view, "celebrity.results", Vector2(0.0f, 700.0f));
    GameObject& cards = CardStack(view, "ResultCards");
    Image& celebrity = CelebrityResultCard(cards, screen);
    Image& decision = DecisionCard(cards, screen);
    screen.verticalSwipeScript = &Flipper(cards, {&celebrity, &decision});
    screen.textRightWrong = &Bold(Label(view, "TextRightWrong", "", Vector2(0.0f, -440.0f),
                                        Vector2(940.0f, 130.0f), 54.0f, kWhite));
    skyvane::CelebrityClaimBetScreen* owner = &screen;
    first_run::ActionButton(view, "Btn_ShowWinLooseScreen", "celebrity.see.reward",
                            Vector2(0.0f, -660.0f), Vector2(640.0f, 160.0f),
                            [owner] { owner->Btn_ShowWinLooseScreen(); });
    root.AddComponent<engine::Animator>().SetController(
        PresentationAnimations("ResultsScreen/Cards", celebrity.gameObject()));
    return view;
}

// The third view. Cash and points are texts for the script to fill. One button claims, and the
// other calls the script to go back to the weather view.
GameObject& WinLooseView(GameObject& root, skyvane::CelebrityClaimBetScreen& screen) {
    GameObject& view = Stretched(root, "WinLooseCanvas");
    Heading(view, "celebrity.reward", Vector2(0.0f, 700.0f));
    GameObject& panel =
        Panel(view, "Reward", Vector2(0.0f, 180.0f), Vector2(800.0f, 560.0f)).gameObject();
    screen.rewardCashText = &Bold(Label(panel, "RewardCashText", "", Vector2(0.0f, 130.0f),
                                        Vector2(720.0f, 150.0f), 110.0f, kBodyText));
    Label(panel, "Points", "celebrity.points", Vector2(0.0f, -60.0f), Vector2(720.0f, 60.0f), 44.0f,
          kMutedText);
    screen.rewardPointsText = &Bold(Label(panel, "RewardPointsText", "", Vector2(0.0f, -150.0f),
                                          Vector2(720.0f, 110.0f), 80.0f, kBodyText));
    skyvane::CelebrityClaimBetScreen* owner = &screen;
    first_run::ActionButton(view, "Btn_ClaimNotification", "home.claim", Vector2(0.0f, -420.0f),
                            Vector2(620.0f, 170.0f), [owner] { owner->Btn_ClaimNotification(); });
    first_run::ActionButton(
        view, "Btn_BackToWeatherWasScreen", "back", Vector2(0.0f, -640.0f), Vector2(400.0f, 130.0f),
        [owner] { owner->Btn_BackToWeatherWasScreen(); }, "UI/ButtonSecondary");
    return view;
}

// Looks for the controller by its base class on the screen's own object, so it works for the
// sliding screens and the isolated one alike. The result is passed on without a check.
skyvane::ScreenController* ControllerOf(const engine::Component& screen) {
    return screen.GetComponent<skyvane::ScreenController>();
}

}  // namespace

// --- Building and connecting ---------------------------------------------------------------------

CelebrityScreens BuildCelebrityScreens(Vector3 celebrityAt, Vector3 betAt) {
    // Fills only the celebrity and bet pointers. The claim screen is built by its own function,
    // and its pointer has to be added before the screens are connected.
    CelebrityScreens screens;
    screens.celebrity = &BuildCelebrityScreen(celebrityAt);
    screens.bet = &BuildCelebrityBetScreen(betAt);
    return screens;
}

// Builds all three views active and only then hides two, so the screen opens on the weather view.
skyvane::CelebrityClaimBetScreen& BuildCelebrityClaimBetScreen(Vector3 position) {
    GameObject& root = IsolatedScreen("CelebrityClaimBetScreen", position);
    auto& screen = root.AddComponent<skyvane::CelebrityClaimBetScreen>();
    // Belongs to the root and not to a view, so it stays whichever of the three views is shown.
    BackButton(root, BackArrow::Corner, BackKeyOf(root));
    screen.weatherWasScreen = &WeatherWasView(root, screen);
    screen.resultsScreen = &ResultsView(root, screen);
    screen.winLooseCanvas = &WinLooseView(root, screen);
    screen.resultsScreen->SetActive(false);
    screen.winLooseCanvas->SetActive(false);
    // ResultsView adds this animator, so the lookup has to come after that call.
    screen.m_animator = root.GetComponent<engine::Animator>();
    // The position in the list carries the meaning: 0 is the card for a right forecast, 1 the one
    // for a wrong forecast.
    screen.celebrityBackSprite = {engine::Resources::LoadSprite("UI/Celebrity/CardRight"),
                                  engine::Resources::LoadSprite("UI/Celebrity/CardWrong")};
    screen.playerDecisionAgreedBack = engine::Resources::LoadSprite("UI/Celebrity/Agree");
    screen.playerDecisionDisagreedBack = engine::Resources::LoadSprite("UI/Celebrity/Disagree");
    return screen;
}

// Needs all three screen pointers set, as each is followed without a check. The links are copied
// as they are, and only the overlay is tested for null.
void ConnectCelebrityScreens(const CelebrityScreens& screens, const CelebrityLinks& links) {
    skyvane::CelebrityScreen& celebrity = *screens.celebrity;
    skyvane::ScreenController* celebrityController = ControllerOf(celebrity);
    celebrity.slideToThisScreenOnBack = links.home;
    celebrity.celebrityBetScreen = ControllerOf(*screens.bet);
    celebrity.celebrityClaimBetScreen = ControllerOf(*screens.claim);
    celebrity.dailyBonusScreen = links.dailyBonus;
    celebrity.claimBetsScreen = links.claimBets;
    celebrity.notificationsIndicator = links.resultsBadge;
    celebrity.celebrityNotificationsIndicator = links.celebrityBadge;
    celebrity.announcementsNotificationsIndicator = links.announcementsBadge;
    celebrity.notificationsNotificationsIndicator = links.quickModeBadge;
    // Without an overlay neither side of this link is made. With one, the celebrity screen takes
    // over its bank overlay, and the overlay receives the animator that CelebrityOverlay made.
    if (links.overlay != nullptr) {
        celebrity.bankOverlay = links.overlay->bankOverlay;
        links.overlay->celebrityOverlay = celebrity.celebrityOverlayAnimator;
    }

    skyvane::CelebrityBetScreen& bet = *screens.bet;
    // Back from the bet screen leads to the celebrity screen, as it does from the claim screen
    // below; only the celebrity screen itself leads back to the home link.
    bet.slideToThisScreenOnBack = celebrityController;
    bet.celebrityScreen = celebrityController;
    bet.dailyBonusScreen = links.dailyBonus;
    // The multiplier panel is reached through the bet screen, whose field MultiplierPanel filled
    // during building, so connecting before building would follow an empty pointer.
    bet.celebrityBetMultiplierScreen->celebrityScreen = celebrityController;

    skyvane::CelebrityClaimBetScreen& claim = *screens.claim;
    claim.slideToThisScreenOnBack = celebrityController;
    claim.celebrityScreen = celebrityController;
    claim.dailyBonusScreen = links.dailyBonus;
}

}  // namespace scenes::game
