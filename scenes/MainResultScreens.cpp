/*
 * Builds the widget tree of the bet check screen and hooks its pieces up to the
 * skyvane::BetCheckScreen component that runs it. BuildBetCheckScreen is the entry; the helpers in
 * the unnamed namespace create the widgets and store pointers to them in the fields of the logic
 * or of a row's element, through which they are filled and switched later. The list gets no rows
 * here: the logic receives a template that builds one row on request. The link to the claim screen
 * is left for the scene to set once that screen exists.
 */
#include "scenes/MainResultScreens.h"

#include <string>

#include "core/shell/LoadingScript.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "results/ui/BetCheckScreen.h"
#include "results/ui/BetDetailsElement.h"
#include "results/ui/NotificationsCounter.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "scenes/ResultScreenWidgets.h"
#include "scenes/TutorialWidgets.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/tutorial/TutorialScreen.h"

namespace scenes::game {

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;
using skyvane::BetDetailsElement;

// The row and the list area share this width, but the parts inside a row have fixed offsets from
// its middle and don't follow a change. Half of 980 is 490, and the sky plate, 180 wide around
// -385, starts at -475, which leaves 15 at the left edge.
constexpr float kRowWidth = 980.0f;
constexpr float kRowHeight = 220.0f;
// Five rows take 5 * 220 + 4 * 22 = 1188 of the list's 1400 units; a sixth brings that to 1430,
// more than the area shows at once.
constexpr float kRowSpacing = 22.0f;
constexpr const char* kTutorial = "betCheck";
// The tutorial of the time slots and the place-bet screen.
constexpr const char* kBettingTutorial = "betting";

// Makes an empty child stretched over its parent, so that parts placed in it keep the offsets they
// would have on the parent and can be shown or hidden together through one object.
GameObject& Group(GameObject& row, std::string name) {
    GameObject& group = Widget(row, std::move(name), Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(group));
    return group;
}

// One row of the list: the white panel is the button over the whole row; the sky at its left,
// the date and the station beside it, and at its right the countdown above the amount, or the
// weather above the stake.
engine::Template RowTemplate() {
    // The lambda captures nothing, so it stays usable after RowTemplate has returned, and a run
    // builds a fresh row whose element points at that row's own widgets.
    return engine::Template("BetDetailsElement", []() -> GameObject& {
        GameObject& row = GameObject::Create("BetDetailsElement");
        engine::GetRectTransform(row).SetSizeDelta(Vector2(kRowWidth, kRowHeight));
        // The layout element repeats the height for the layout that stacks the rows; both values
        // come from kRowHeight so that they agree.
        row.AddComponent<engine::LayoutElement>().SetPreferredHeight(kRowHeight);
        auto& element = row.AddComponent<BetDetailsElement>();
        // Built as a bet row: the screen fills every row it makes.
        element.initialMode = BetDetailsElement::ModeState::Timer;

        Image& panel =
            Panel(row, "Btn_GoToBetDetails", Vector2(0.0f, 0.0f), Vector2(kRowWidth, kRowHeight));
        // The button shares this image's object, so the image has to take raycasts for a press on
        // the bare panel to reach it.
        panel.SetRaycastTarget(true);
        element.betButton = &panel.gameObject().AddComponent<engine::Button>();
        GameObject& face = panel.gameObject();

        SkyPlate(face, "Sky", Vector2(-385.0f, 0.0f), Vector2(180.0f, 180.0f));
        element.overcastAnimatedObject =
            &Widget(face, "Overcast", Vector2(-385.0f, 0.0f), Vector2(160.0f, 160.0f));
        // The date spans -280 to 160, being 440 wide around -60: it starts 15 past the sky plate's
        // right edge at -295 and ends where the countdown's box begins.
        element.dateText =
            &LineLabel(face, "Date", "", Vector2(-60.0f, 40.0f), Vector2(440.0f, 64.0f), 44.0f,
                       kBodyText, engine::TextAlignment::Left);
        element.dateText->SetFontStyle(engine::FontStyle::Bold);
        element.locationText =
            &LineLabel(face, "Location", "", Vector2(-60.0f, -30.0f), Vector2(440.0f, 54.0f), 34.0f,
                       kMutedText, engine::TextAlignment::Left);

        // The countdown (160 to 460) and the weather pair (165 to 460) lie over the same strip at
        // height 42, so they sit in two groups of which one at a time should show.
        GameObject& timer = Group(face, "TimerArea");
        element.timerArea = &timer;
        element.timerText = &LineLabel(timer, "Timer", "", Vector2(310.0f, 42.0f),
                                       Vector2(300.0f, 70.0f), 52.0f, kBodyText);
        element.timerText->SetFontStyle(engine::FontStyle::Bold);

        GameObject& weather = Group(face, "WeatherParametersArea");
        element.weatherParametersArea = &weather;
        element.temperatureParameterText =
            &LineLabel(weather, "Temperature", "", Vector2(240.0f, 42.0f), Vector2(150.0f, 70.0f),
                       50.0f, kBodyText);
        // The box is 90 high instead of 70 to hold two lines, the number and its unit. Scaling by
        // 3 takes the unit from 8 to 24, in keeping with the number's 34.
        Text& wind = Label(weather, "Wind", "", Vector2(385.0f, 42.0f), Vector2(150.0f, 90.0f),
                           34.0f, kBodyText);
        // The unit is written at an absolute size of 8 under the number.
        first_run::ScaleRichSizes(wind, 3.0f);
        element.windParameterText = &wind;

        // The stake has a group of its own because it goes with the countdown as well as with the
        // weather. Its label reaches up to 4, just under the countdown's lower edge at 7.
        GameObject& amount = Group(face, "BetAmountArea");
        element.betAmountArea = &amount;
        element.betLabelText = &LineLabel(amount, "BetLabel", "", Vector2(310.0f, -18.0f),
                                          Vector2(300.0f, 44.0f), 30.0f, kMutedText);
        element.betAmountText = &LineLabel(amount, "BetAmount", "", Vector2(310.0f, -62.0f),
                                           Vector2(300.0f, 56.0f), 42.0f, kBodyText);

        // The invitation runs across the middle of the row, over the date and the right-hand
        // parts, so those must be hidden while it shows.
        GameObject& empty = Group(face, "EmptyArea");
        element.emptyArea = &empty;
        LineLabel(empty, "Invitation", "betcheck.empty", Vector2(0.0f, 0.0f),
                  Vector2(kRowWidth - 80.0f, 70.0f), 44.0f, kMutedText);
        return row;
    });
}

// The rows scroll under the header when there are more than fit.
RectTransform& RowsArea(GameObject& screen) {
    // The area reaches from 510 down to -890, so its top stays 20 below the results button, whose
    // lower edge is at 530.
    return ScrollList(screen, "Bets", Vector2(0.0f, -190.0f), Vector2(kRowWidth, 1400.0f),
                      kRowSpacing);
}

// The results button with its two badges: the dot while bet results wait, and the counter of
// everything that waits.
void ResultsButton(GameObject& screen, skyvane::BetCheckScreen& logic) {
    skyvane::BetCheckScreen* owner = &logic;
    GameObject& button =
        first_run::ActionButton(screen, "Btn_ClaimBetsScreen", "betcheck.results",
                                Vector2(250.0f, 590.0f), Vector2(420.0f, 120.0f), [owner] {
                                    // The target is read at the press, not when the button is
                                    // built, because the scene sets it later; while it is null a
                                    // press does nothing. JumpTo returns the action, and the
                                    // trailing parentheses run it.
                                    if (owner->claimBetsScreen) {
                                        JumpTo (*owner->claimBetsScreen)();
                                    }
                                });
    Picture(button, "Icon", engine::Resources::LoadSprite("UI/Game/Results"),
            Vector2(-160.0f, 4.0f), Vector2(80.0f, 80.0f));
    logic.notificationsIndicator = &Badge(button, "ResultsBadge", Vector2(-215.0f, 55.0f));

    Image& counterImage =
        Picture(button, "NotificationsCounter", engine::Resources::LoadSprite("UI/Game/Badge"),
                Vector2(200.0f, 50.0f), Vector2(80.0f, 80.0f));
    Text& count = Label(counterImage.gameObject(), "Count", "", Vector2(0.0f, 2.0f),
                        Vector2(70.0f, 60.0f), 38.0f, kWhite);
    count.SetFontStyle(engine::FontStyle::Bold);
    auto& counter = counterImage.gameObject().AddComponent<skyvane::NotificationsCounter>();
    counter.activeNotificationsCounter = &count;
    counter.backgroundImg = &counterImage;

    Image& celebrity = Picture(screen, "CelebrityNotificationsIndicator",
                               engine::Resources::LoadSprite("UI/Game/NavCelebrity"),
                               Vector2(-10.0f, 590.0f), Vector2(90.0f, 90.0f));
    Badge(celebrity.gameObject(), "Dot", Vector2(34.0f, 34.0f)).SetActive(true);
    // The dot inside is switched on and its parent off, so that activating this one object shows
    // the icon and the dot together.
    celebrity.gameObject().SetActive(false);
    logic.celebrityNotificationsIndicator = &celebrity.gameObject();
}

}  // namespace

skyvane::BetCheckScreen& BuildBetCheckScreen(engine::Vector3 position,
                                             skyvane::ScreenController& homeScreen) {
    // SliderScreen has to supply a ScreenController: the tutorial part below fetches it and
    // dereferences the result unchecked.
    GameObject& screen = SliderScreen("BetCheckScreen", position);
    auto& logic = screen.AddComponent<skyvane::BetCheckScreen>();
    logic.slideToThisScreenOnBack = &homeScreen;
    // Everything but the tutorials, so that a tutorial step can dim it.
    GameObject& content = Widget(screen, "Content", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(content));
    content.AddComponent<engine::CanvasGroup>();
    BackButton(content, BackArrow::Corner, BackKeyOf(screen));
    Heading(content, "betcheck.title", Vector2(0.0f, 700.0f));

    Text& slots = LineLabel(content, "BetSlots", "", Vector2(-250.0f, 590.0f),
                            Vector2(460.0f, 80.0f), 48.0f, kWhite, engine::TextAlignment::Left);
    slots.SetFontStyle(engine::FontStyle::Bold);
    logic.betSlotsText = &slots;
    ResultsButton(content, logic);

    logic.betElementsArea = &RowsArea(content);
    logic.betDetailsElementTemplate = RowTemplate();
    logic.loading = &BusyIndicator(content, "Loading", Vector2(0.0f, 0.0f), 160.0f);

    // The tutorials are a sibling of the content, not a child, so dimming the content's canvas
    // group leaves them bright; being created later, they also draw on top.
    GameObject& tutorials = Widget(screen, "Tutorials", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(tutorials));
    auto& controller = *screen.GetComponent<skyvane::ScreenController>();
    // A tutorial of its own, which follows once the player has gone through placing a bet. Both
    // steps point up at the first bet's row from low on the screen.
    TutorialLook list{kTutorial, 0, false, "tutorial.betCheck.0", Vector2(0.0f, -560.0f), true};
    // This is the middle of the first row: the list's top edge is at -190 + 700 = 510, and half a
    // row of 220 below it is 400. Moving or resizing the list means changing this too.
    list.target = Vector2(0.0f, 400.0f);
    skyvane::TutorialScreen& rows = TutorialStep(tutorials, content, controller, list);
    // The second step is a copy of the first, so place and target stay the same and just the
    // number, the text and the last-step flag differ.
    TutorialLook details = list;
    details.number = 1;
    details.last = true;
    details.textKey = "tutorial.betCheck.1";
    skyvane::TutorialScreen& results = TutorialStep(tutorials, content, controller, details);
    rows.shouldFinishTutorial = kBettingTutorial;
    results.shouldFinishTutorial = kBettingTutorial;
    // The second step must exist before the first can lead to it, which is why the chain is closed
    // here.
    rows.nextTutorialWindow = &results;
    logic.tutorialScreenToShow6 = &rows;
    logic.tutorialScreenToShow7 = &results;
    return logic;
}

}  // namespace scenes::game
