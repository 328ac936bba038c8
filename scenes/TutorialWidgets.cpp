/*
 * Builds one tutorial step from a TutorialLook: a layer stretched over its parent, holding a
 * speech bubble and a skip question at the same spot. TutorialStep hands both panels and the
 * overlay to a TutorialScreen, and the buttons call back into it. Both panels start inactive, so a
 * new step shows nothing until one is activated. Positions inside the bubble are measured from its
 * centre, with y growing upwards.
 */
#include "scenes/TutorialWidgets.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/ScreenController.h"
#include "screens/tutorial/TutorialScreen.h"

namespace scenes::game {

using engine::GameObject;
using engine::Image;
using engine::Vector2;
using first_run::kBodyText;
using first_run::Label;
using skyvane::ScreenController;

namespace {

// The tail's picture, 96 by 72, reaches 10 into the bubble's body, whose white edge lies 12 in
// from the picture's top, 20 from its bottom (the shadow) and 16 from its sides.
constexpr Vector2 kTailSize(96.0f, 72.0f);
constexpr float kTailOverlap = 10.0f;
constexpr float kBodyTop = 12.0f;
constexpr float kBodyBottom = 20.0f;
// The tail keeps clear of the bubble's rounded corners.
constexpr float kTailFromCorner = 90.0f;

// The tail on the bubble's edge facing the target, as near above or below it as the bubble's
// straight edge allows.
void Tail(GameObject& bubble, const TutorialLook& look) {
    const Vector2 target = *look.target;
    const bool below = target.y < look.bubble.y;
    const float half = look.bubbleSize.x / 2.0f - kTailFromCorner;
    // For the default width of 920 the limit is 460 - 90 = 370, so a target 500 to the right puts
    // the tail at 370. The bubble must be at least 180 wide, or the bounds cross and std::clamp is
    // undefined.
    const float x = std::clamp(target.x - look.bubble.x, -half, half);
    const float edge =
        below ? -look.bubbleSize.y / 2.0f + kBodyBottom : look.bubbleSize.y / 2.0f - kBodyTop;
    // Sets the picture's centre so that 10 units of it lie inside the body. At a height of 340 a
    // downward tail has its edge at -150 and its centre at -176; an upward one has 158 and 184.
    const float y =
        below ? edge + kTailOverlap - kTailSize.y / 2.0f : edge - kTailOverlap + kTailSize.y / 2.0f;
    Image& tail = engine::AddWidget<Image>(bubble, "Tail");
    tail.SetSprite(
        engine::Resources::LoadSprite(below ? "UI/Game/BubbleTail" : "UI/Game/BubbleTailUp"));
    tail.SetRaycastTarget(false);
    Place(tail.rectTransform(), Vector2(x, y), kTailSize);
}

}  // namespace

skyvane::TutorialScreen& TutorialStep(GameObject& tutorials, GameObject& dimmed,
                                      ScreenController& screen, const TutorialLook& look) {
    GameObject& object =
        tutorials.AddChild("Tutorial " + look.category + " " + std::to_string(look.number));
    engine::GetRectTransform(object);
    Stretch(engine::GetRectTransform(object));
    // Over what the screens draw above their canvases (the quiz's cloud), under the balances.
    auto& canvas = object.AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's order unless it overrides it, and it needs its own
    // raycaster for its buttons to be pressed.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kTutorialOrder);
    object.AddComponent<engine::GraphicRaycaster>();
    auto& step = object.AddComponent<skyvane::TutorialScreen>();
    step.tutorialCategory = look.category;
    step.tutorialNumber = look.number;
    step.isTutorialLastScreen = look.last;
    step.screenToBlockSwipe = &screen;
    step.tutorialOverlay = &dimmed;
    // The button callbacks copy this pointer, so they are valid only while the step component
    // lives; the buttons sit under the same object.
    skyvane::TutorialScreen* owner = &step;

    Image& bubble = engine::AddWidget<Image>(object, "Bubble");
    bubble.SetSprite(engine::Resources::LoadSprite("UI/Game/Bubble"));
    bubble.SetType(Image::Type::Sliced);
    Place(bubble.rectTransform(), look.bubble, look.bubbleSize);
    GameObject& content = bubble.gameObject();
    if (look.target) {
        Tail(content, look);
    }
    // The default height of 340 puts the buttons at -80 and leaves 170 for the text, which runs
    // from -25, the claim button's top, up to 145. A height of 170 or less leaves the text no
    // room.
    const float buttonsY = -look.bubbleSize.y / 2.0f + 90.0f;
    const float textHeight = look.bubbleSize.y - 170.0f;
    // Picture room narrows the text and moves its centre right by half as much: with 200 it spans
    // -220 to 420 instead of -420 to 420.
    step.tutorialInfoText =
        &Label(content, "Text", look.textKey,
               Vector2(look.pictureRoom / 2.0f, buttonsY + 55.0f + textHeight / 2.0f),
               Vector2(look.bubbleSize.x - 80.0f - look.pictureRoom, textHeight), 44.0f, kBodyText);
    if (look.claimButton) {
        first_run::ActionButton(content, "Btn_ClaimAndActivateNextScreen", "tutorial.next",
                                Vector2(170.0f, buttonsY), Vector2(380.0f, 110.0f),
                                [owner] { owner->Btn_ClaimAndActivateNextScreen(0.0f); });
    }
    // Moves to the middle when it is the bubble's only button.
    first_run::ActionButton(
        content, "Btn_ShowSkipConfirmation", "tutorial.skip",
        Vector2(look.claimButton ? -220.0f : 0.0f, buttonsY), Vector2(300.0f, 100.0f),
        [owner] { owner->Btn_ShowSkipConfirmation(); }, "UI/ButtonSecondary");
    content.SetActive(false);
    step.tutorialContentObject = &content;

    Image& skip = engine::AddWidget<Image>(object, "SkipQuestion");
    skip.SetSprite(engine::Resources::LoadSprite(PanelPicture(PanelPlace::OverTexts)));
    skip.SetType(Image::Type::Sliced);
    Place(skip.rectTransform(), look.bubble, Vector2(920.0f, 400.0f));
    Label(skip.gameObject(), "Question", "tutorial.skip.question", Vector2(0.0f, 70.0f),
          Vector2(820.0f, 180.0f), 46.0f, kBodyText);
    first_run::ActionButton(skip.gameObject(), "Btn_SkipWholeTutorial", "yes",
                            Vector2(-200.0f, -110.0f), Vector2(320.0f, 120.0f),
                            [owner] { owner->Btn_SkipWholeTutorial(); });
    first_run::ActionButton(
        skip.gameObject(), "Btn_ShowTutorialContent", "no", Vector2(200.0f, -110.0f),
        Vector2(320.0f, 120.0f), [owner] { owner->Btn_ShowTutorialContent(); },
        "UI/ButtonSecondary");
    skip.gameObject().SetActive(false);
    step.tutorialSkipObject = &skip.gameObject();
    return step;
}

}  // namespace scenes::game
