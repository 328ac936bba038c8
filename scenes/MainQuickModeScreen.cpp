/*
 * Builds the quick mode screen: one page for the bet on offer and the placed bets, one for the
 * results, and two tabs that switch between them. The builders create the widgets and store
 * pointers to them in the QuickModeScreen component, which fills, shows and hides them later;
 * buttons call back into that same component. Cards in both lists come from one template, while
 * the card on offer is built once by the same function, larger and without a decision.
 * BuildQuickModeScreen must run first, and ConnectQuickModeScreen then adds the links to other
 * screens and badges.
 */
#include "scenes/MainQuickModeScreen.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "modes/quick/ui/QuickModeBetElement.h"
#include "modes/quick/ui/QuickModeScreen.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/ScrollRectEventsTrigger.h"
#include "screens/navigation/VerticalSliderScreenController.h"

// Sections: the bet card; the lists; the bets tab; the results tab; building and connecting.

namespace scenes::game {

namespace {

using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using first_run::kBodyText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;

// A card of the lists; the one on offer is drawn larger.
const Vector2 kCardSize(440.0f, 380.0f);
// Makes the offered card 704 by 608 instead of 440 by 380.
constexpr float kOfferScale = 1.6f;
// Two cards and one gap take 2 * 440 + 30 = 910, which fits the lists' width of 1000.
constexpr float kCardSpacing = 30.0f;

// Returns the text it was given, so that it can wrap a Label call whose result is stored or passed
// on.
Text& Bold(Text& text) {
    text.SetFontStyle(engine::FontStyle::Bold);
    return text;
}

// An object that fills its parent: the zero position and size are placeholders until Stretch
// replaces them.
GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& object = Widget(parent, std::move(name), Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(object));
    return object;
}

// A panel of the quick cards' dark colour, on which the yellow of the texts reads well.
Image& DarkPanel(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    Image& panel = engine::AddWidget<Image>(parent, std::move(name));
    panel.SetSprite(engine::Resources::LoadSprite("UI/Quick/Card"));
    panel.SetType(Image::Type::Sliced);
    // The panel is only a backdrop and lets presses through to what lies behind it.
    panel.SetRaycastTarget(false);
    Place(panel.rectTransform(), position, size);
    return panel;
}

// A label that shrinks rather than wraps: the forecasts and observed values keep their line.
Text& OneLine(Text& text) {
    text.SetEnableWordWrapping(false);
    return text;
}

// --- The bet card --------------------------------------------------------------------------------

// Makes the card of `card` at `scale` times its list size. The card on offer shows no decision:
// it has none yet.
skyvane::QuickModeBetElement& BetCard(GameObject& card, float scale, bool withDecision) {
    // Positions and sizes pass through here, and font sizes are multiplied separately, so the
    // whole card grows evenly: at 1.6 the point (0, 140) becomes (0, 224). A new part that skips
    // the scale would look right in the lists and wrong on the offer.
    const auto at = [scale](float x, float y) { return Vector2(x * scale, y * scale); };
    // Overrides whatever size the caller gave the card's object.
    engine::GetRectTransform(card).SetSizeDelta(kCardSize * scale);
    Image& background = card.AddComponent<Image>();
    background.SetSprite(engine::Resources::LoadSprite("UI/Quick/Card"));
    background.SetType(Image::Type::Sliced);
    background.SetRaycastTarget(false);
    auto& element = card.AddComponent<skyvane::QuickModeBetElement>();
    // The card's own background doubles as the mark of a right or wrong bet, by changing to one of
    // the two sprites below.
    element.rightWrongBackground = &background;
    element.decisionBackgroundRight = engine::Resources::LoadSprite("UI/Quick/CardRight");
    element.decisionBackgroundWrong = engine::Resources::LoadSprite("UI/Quick/CardWrong");

    element.cityDateText =
        &Label(card, "CityDate", "", at(0.0f, 140.0f), at(390.0f, 50.0f), 30.0f * scale, kWhite);
    // The card on offer has its forecast alone in the middle; a placed or resolved one keeps the
    // right half for the weather that was.
    const float forecastX = withDecision ? -100.0f : 0.0f;
    // With a decision the forecast spans -200 to 0 and the observed weather, 200 wide around 105,
    // spans 5 to 205, so the two halves never overlap.
    const float forecastWidth = withDecision ? 200.0f : 380.0f;
    // Makes one text forecast, hidden at first. It captures by reference, which is fine only
    // because it is called within this function and not kept.
    const auto forecast = [&](const char* part) -> GameObject& {
        GameObject& holder = Widget(card, part, at(forecastX, 20.0f), at(forecastWidth, 180.0f));
        OneLine(Bold(Label(holder, "Label", "", Vector2(0.0f, 0.0f), at(forecastWidth, 180.0f),
                           64.0f * scale, kWhite)));
        holder.SetActive(false);
        return holder;
    };
    element.predictionTemperature = &forecast("PredictionTemperature");
    element.predictionWindSpeed = &forecast("PredictionWindSpeed");
    // The overcast forecast is a picture in place of a text, at the same spot as the other two.
    // All three start hidden, so that the element can show the one that suits the bet.
    GameObject& sky = Widget(card, "PredictionOvercast", at(forecastX, 20.0f), at(170.0f, 170.0f));
    Picture(sky, "Image", nullptr, Vector2(0.0f, 0.0f), at(170.0f, 170.0f));
    sky.SetActive(false);
    element.predictionOvercast = &sky;

    // Holds the title and both forms of the observed weather. Hiding this parent hides them all,
    // so the children themselves are left active.
    GameObject& was = Widget(card, "WeatherWasArea", at(105.0f, 20.0f), at(200.0f, 200.0f));
    Label(was, "Title", "quick.mode.weather.was", at(0.0f, 78.0f), at(200.0f, 40.0f), 28.0f * scale,
          Hex("C9D6DC"));
    GameObject& observed =
        Widget(was, "WeatherWasTemperatureWindspeed", at(0.0f, -15.0f), at(200.0f, 150.0f));
    OneLine(Bold(Label(observed, "Label", "", Vector2(0.0f, 0.0f), at(190.0f, 150.0f),
                       56.0f * scale, kWhite)));
    element.weatherWasTemperatureWindspeed = &observed;
    GameObject& observedSky =
        Widget(was, "WeatherWasOvercast", at(0.0f, -20.0f), at(130.0f, 130.0f));
    Picture(observedSky, "Image", nullptr, Vector2(0.0f, 0.0f), at(130.0f, 130.0f));
    element.weatherWasOvercast = &observedSky;
    was.SetActive(false);
    element.weatherWasArea = &was;

    // Without a decision these members are not set here, so code that fills a card must cope with
    // one that has neither image nor text for it.
    if (withDecision) {
        element.decisionImage =
            &Picture(card, "DecisionImage", nullptr, at(-150.0f, -85.0f), at(60.0f, 60.0f));
        element.decisionText = &Bold(Label(card, "DecisionText", "", at(40.0f, -85.0f),
                                           at(300.0f, 50.0f), 34.0f * scale, kWhite));
        element.decisionAgreed = engine::Resources::LoadSprite("UI/Celebrity/Agree");
        element.decisionDisagreed = engine::Resources::LoadSprite("UI/Celebrity/Disagree");
    }
    // The reward sits lower when there is a decision: the decision's text ends at -110, and at
    // -140 the reward's box begins at -112.
    element.rewardText = &Label(card, "RewardText", "", at(0.0f, withDecision ? -140.0f : -120.0f),
                                at(380.0f, 56.0f), 40.0f * scale, kWhite);
    return element;
}

// The card is built anew each time the template is instantiated, at list size and with a decision,
// for bets and results alike.
engine::Template CardTemplate() {
    return engine::Template("QuickModeBetElement", []() -> GameObject& {
        GameObject& card = GameObject::Create("QuickModeBetElement");
        BetCard(card, 1.0f, true);
        return card;
    });
}

// --- The lists -----------------------------------------------------------------------------------

// A vertical list of cards, two to a row, that scrolls without dragging the camera.
GameObject& CardList(GameObject& page, skyvane::QuickModeScreen& screen,
                     skyvane::VerticalSliderScreenController& controller, std::string name,
                     Vector2 position, Vector2 size, engine::Ref<engine::ScrollRect>& scrollOut) {
    // Returns the object to which cards are added and gives the scroller back through `scrollOut`.
    // The cards belong under the returned contents, not under this view, or the grid would not
    // arrange them.
    Image& view = engine::AddWidget<Image>(page, std::move(name));
    // Invisible, but it gives the view a surface that takes drags in the gaps between cards as
    // well.
    view.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(view.rectTransform(), position, size);
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // Passes the list's drag events to the screen and its scroll sounds to the slider controller.
    // Each list also registers itself with that controller, which therefore holds one trigger per
    // list.
    auto& trigger = view.gameObject().AddComponent<skyvane::ScrollRectEventsTrigger>();
    trigger.screenToSendDragEvent = &screen;
    trigger.screenToPlayScrollAudioIn = &controller;
    controller.scrollRect.emplace_back(&trigger);

    engine::RectTransform& content =
        engine::AddWidget<engine::RectTransform>(view.gameObject(), "Contents");
    // Anchored along the view's top edge with the pivot at the top: the contents take the view's
    // width and grow downwards, so the first row stays in place as cards are added.
    content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content.SetPivot(Vector2(0.5f, 1.0f));
    content.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    content.SetSizeDelta(Vector2(0.0f, 0.0f));
    auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(kCardSize);
    grid.SetSpacing(Vector2(kCardSpacing, kCardSpacing));
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The grid sets the height by its rows, and without this fit the contents would stay at height
    // zero with nothing to scroll. Three cards make two rows: 2 * 380 + 30 = 790.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    scrollOut = &scroll;
    return content.gameObject();
}

// --- The bets tab --------------------------------------------------------------------------------

void OfferedBet(GameObject& page, skyvane::QuickModeScreen& screen) {
    // Groups the offered card with its two answer buttons, so that one switch shows or hides them
    // together.
    GameObject& details =
        Widget(page, "BetActualDetails", Vector2(0.0f, 170.0f), Vector2(kScreenWidth, 800.0f));
    // The size given to Widget is only a start; BetCard sets 704 by 608. Centred at 90 the card
    // ends at -214, above the buttons, whose top is at -245.
    screen.quickModeActualBetElement =
        &BetCard(Widget(details, "QuickModeActualBetElement", Vector2(0.0f, 90.0f), kCardSize),
                 kOfferScale, false);
    skyvane::QuickModeScreen* owner = &screen;
    // One pass for each answer: agree on the left, disagree on the right, 450 wide around -240 and
    // 240 with a gap of 30 between them. `agreed` is captured by value, so each button keeps its
    // own answer.
    for (bool agreed : {true, false}) {
        GameObject& button = first_run::ActionButton(
            details, agreed ? "Btn_PlaceBet true" : "Btn_PlaceBet false",
            agreed ? "quick.mode.agree" : "quick.mode.disagree",
            Vector2(agreed ? -240.0f : 240.0f, -320.0f), Vector2(450.0f, 150.0f),
            [owner, agreed] { owner->Btn_PlaceBet(agreed); },
            agreed ? "UI/Button" : "UI/ButtonSecondary");
        Picture(
            button, "Icon",
            engine::Resources::LoadSprite(agreed ? "UI/Celebrity/Agree" : "UI/Celebrity/Disagree"),
            Vector2(-155.0f, 4.0f), Vector2(80.0f, 80.0f));
        // The label that ActionButton made; it is used without a check, so the button must contain
        // a text.
        Text* label = button.GetComponentInChildren<Text>();
        // The label is stretched over the button, so a negative size is a margin: 450 - 160 = 290
        // wide around 40, from -105 to 185. That leaves the icon, which ends at -115, uncovered.
        label->rectTransform().SetSizeDelta(Vector2(-160.0f, 0.0f));
        label->rectTransform().SetAnchoredPosition(Vector2(40.0f, 6.0f));
        OneLine(*label);
    }
    details.SetActive(false);
    screen.betActualDetails = &details;

    // Lies over the same area as the offered bet. Both start hidden, and the screen is meant to
    // show one or the other.
    Image& info = DarkPanel(page, "InfoOnlyWindow", Vector2(0.0f, 230.0f), Vector2(880.0f, 520.0f));
    screen.infoOnlyText = &Label(info.gameObject(), "InfoOnlyText", "", Vector2(0.0f, 0.0f),
                                 Vector2(800.0f, 460.0f), 48.0f, kWhite);
    info.gameObject().SetActive(false);
    screen.infoOnlyWindow = &info.gameObject();
}

void RoundRow(GameObject& page, skyvane::QuickModeScreen& screen) {
    screen.activeBetsCountAndLimitText =
        &Bold(Label(page, "ActiveBetsCountAndLimit", "", Vector2(-250.0f, -300.0f),
                    Vector2(460.0f, 80.0f), 48.0f, kWhite));
    skyvane::QuickModeScreen* owner = &screen;
    GameObject& refill = first_run::ActionButton(page, "Btn_UpgradeRefill", "quick.mode.refill",
                                                 Vector2(250.0f, -300.0f), Vector2(420.0f, 120.0f),
                                                 [owner] { owner->Btn_UpgradeRefill(); });
    // Fetched before the price is added below, so the search cannot return the price's text.
    Text* caption = refill.GetComponentInChildren<Text>();
    // The caption gets 420 - 220 = 200 around -90 and so ends at 10; the price, 180 wide around
    // 110, starts at 20.
    caption->rectTransform().SetSizeDelta(Vector2(-220.0f, 0.0f));
    caption->rectTransform().SetAnchoredPosition(Vector2(-90.0f, 6.0f));
    screen.buttonRefillText = &Bold(Label(refill, "Price", "", Vector2(110.0f, 6.0f),
                                          Vector2(180.0f, 80.0f), 44.0f, kBodyText));
    refill.SetActive(false);
    screen.buttonRefill = &refill;
}

GameObject& BetsTab(GameObject& root, skyvane::QuickModeScreen& screen,
                    skyvane::VerticalSliderScreenController& controller) {
    GameObject& page = Stretched(root, "BetsTab");
    screen.resolvingInText = &Bold(Label(page, "ResolvingIn", "", Vector2(0.0f, 590.0f),
                                         Vector2(940.0f, 70.0f), 46.0f, kWhite));
    OfferedBet(page, screen);
    // Spinner and hint are not switched off here, unlike the offer, the info window and the refill
    // button; their first state is left to the screen.
    screen.loadingIndicator = &first_run::Spinner(page, Vector2(0.0f, 250.0f), 140.0f);
    RoundRow(page, screen);
    screen.betsScrollContents =
        &CardList(page, screen, controller, "BetsScroll", Vector2(0.0f, -560.0f),
                  Vector2(1000.0f, 380.0f), screen.scrollRect);
    // On a panel: the landscape behind it is too pale for white text.
    Image& hint =
        DarkPanel(page, "AgreeDisagreeText", Vector2(0.0f, -560.0f), Vector2(900.0f, 220.0f));
    Label(hint.gameObject(), "Label", "quick.mode.agree.hint", Vector2(0.0f, 0.0f),
          Vector2(820.0f, 170.0f), 44.0f, kWhite);
    // The hint shares its centre with the bets list and is created after it, so the two compete
    // for one place: it suits a list that is still empty.
    screen.agreeDisagreeText = &hint.gameObject();
    return page;
}

// --- The results tab -----------------------------------------------------------------------------

GameObject& ResultsTab(GameObject& root, skyvane::QuickModeScreen& screen,
                       skyvane::VerticalSliderScreenController& controller) {
    // Lays out the results from top to bottom: a notice, the list of resolved bets, and a button
    // below. The list runs from 410 down to -450, clear of the notice, which ends at 430, and of
    // the buttons, which begin at -505.
    GameObject& page = Stretched(root, "ResultsTab");
    Image& info =
        DarkPanel(page, "NotificationInfo", Vector2(0.0f, 530.0f), Vector2(880.0f, 200.0f));
    // A margin all round, so that a hint of three lines shrinks rather than touch the edges.
    Label(info.gameObject(), "Label", "", Vector2(0.0f, 0.0f), Vector2(800.0f, 150.0f), 50.0f,
          kWhite);
    info.gameObject().SetActive(false);
    // The screen gets the panel, not the label in it, so showing and hiding take the text along
    // with its background.
    screen.notificationInfo = &info.gameObject();
    Text& hint = Label(page, "NotificationInfoStatic", "quick.mode.results.static",
                       Vector2(0.0f, 100.0f), Vector2(880.0f, 160.0f), 46.0f, kWhite);
    hint.gameObject().SetActive(false);
    screen.notificationInfoStatic = &hint.gameObject();
    screen.notificationsScrollContents =
        &CardList(page, screen, controller, "NotificationsScroll", Vector2(0.0f, -20.0f),
                  Vector2(1000.0f, 860.0f), screen.scrollRectNotifications);
    screen.loadingIndicatorReward = &first_run::Spinner(page, Vector2(0.0f, 100.0f), 140.0f);
    skyvane::QuickModeScreen* owner = &screen;
    GameObject& claim = first_run::ActionButton(page, "Btn_ClaimNotifications", "home.claim",
                                                Vector2(0.0f, -580.0f), Vector2(600.0f, 150.0f),
                                                [owner] { owner->Btn_ClaimNotifications(); });
    claim.SetActive(false);
    screen.notificationClaimButton = &claim;
    // Refresh and claim are both centred at -580 and start hidden; showing both at once would put
    // one on top of the other.
    GameObject& refresh = first_run::ActionButton(
        page, "Btn_ShowNotifications", "quick.mode.refresh", Vector2(0.0f, -580.0f),
        Vector2(500.0f, 140.0f), [owner] { owner->Btn_ShowNotifications(); }, "UI/ButtonSecondary");
    refresh.SetActive(false);
    screen.buttonRefreshNotifications = &refresh;
    return page;
}

// The two tab buttons: each shows its page and refreshes it.
void Tabs(GameObject& root, skyvane::QuickModeScreen& screen, GameObject& bets,
          GameObject& results) {
    GameObject& bar = Widget(root, "Tabs", Vector2(0.0f, 690.0f), Vector2(820.0f, 120.0f));
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    skyvane::QuickModeScreen* owner = &screen;
    // The listeners keep these handles and test them before use, so a toggle that fires when a
    // page is gone changes nothing.
    engine::Ref<GameObject> betsPage = &bets;
    engine::Ref<GameObject> resultsPage = &results;
    // Switches both pages from one flag, so exactly one of them is shown after each call.
    const auto show = [betsPage, resultsPage](bool betsShown) {
        if (betsPage && resultsPage) {
            betsPage->SetActive(betsShown);
            resultsPage->SetActive(!betsShown);
        }
    };
    engine::Toggle& betsTab =
        ChipToggle(bar, "Toggle_ShowBets", "quick.mode.tab.bets", Vector2(-205.0f, 0.0f),
                   Vector2(390.0f, 110.0f), group, [owner, show](bool on) {
                       // A toggle reports being switched off as well. Only the one going on acts,
                       // so a change of tab shows one page and refreshes once. The page is shown
                       // first, then refreshed.
                       if (on) {
                           show(true);
                           owner->Btn_ShowBets();
                       }
                   });
    engine::Toggle& resultsTab =
        ChipToggle(bar, "Toggle_ShowNotifications", "quick.mode.tab.results", Vector2(205.0f, 0.0f),
                   Vector2(390.0f, 110.0f), group, [owner, show](bool on) {
                       if (on) {
                           show(false);
                           owner->Btn_ShowNotifications();
                       }
                   });
    // Marks the bets tab as chosen without running its listener, since the screen should not be
    // asked for bets while it is still being built. Hiding the results page by hand then brings
    // the pages into line with the tabs.
    betsTab.SetIsOnWithoutNotify(true);
    results.SetActive(false);
    screen.notificationsNotificationsIndicator =
        &Badge(resultsTab.gameObject(), "QuickModeBadge", Vector2(175.0f, 45.0f));
}

}  // namespace

// --- Building and connecting ---------------------------------------------------------------------

skyvane::QuickModeScreen& BuildQuickModeScreen(Vector3 position) {
    GameObject& root = SliderScreen("QuickModeScreen", position);
    // SliderScreen must have added this controller, as the pointer is used unchecked. Both lists
    // register their scroll triggers with it.
    auto& controller = *root.GetComponent<skyvane::VerticalSliderScreenController>();
    auto& screen = root.AddComponent<skyvane::QuickModeScreen>();
    // Set along with the other members before the screen is returned, so cards can be made from it
    // as soon as the screen is in use.
    screen.clickerBetTemplate = CardTemplate();
    GameObject& bets = BetsTab(root, screen, controller);
    GameObject& results = ResultsTab(root, screen, controller);
    // Last, because the tabs need both finished pages and leave the results page switched off.
    Tabs(root, screen, bets, results);
    return screen;
}

// Copies the links into a screen that is already built; the builder sets none of these members.
// Going back and going home lead to the same screen. The linked objects belong to others and are
// only pointed to.
void ConnectQuickModeScreen(skyvane::QuickModeScreen& screen, const QuickModeLinks& links) {
    screen.slideToThisScreenOnBack = links.home;
    screen.homeScreen = links.home;
    screen.dailyBonusScreen = links.dailyBonus;
    screen.notificationsIndicator = links.resultsBadge;
    screen.celebrityNotificationsIndicator = links.celebrityBadge;
    screen.announcementsNotificationsIndicator = links.announcementsBadge;
}

}  // namespace scenes::game
