/*
 * Builds the claim screen as a tree of widgets and hands the screen component pointers to the
 * parts it fills and switches later. BuildClaimBetScreen lays the weather view and the reward view
 * on one root, puts the result card in front on a canvas of its own, and adds the claim button
 * last, because that button needs both the reward view and the card. Both animator controllers are
 * built once and shared, and they reach widgets, triggers and methods by string, so the names
 * given to widgets here are part of how it works. A press on the claim button first copies the
 * head result onto the card and then runs the screen's own claim.
 */
#include "scenes/MainClaimScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bets/ui/OvercastParameterScrollElement.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "results/ui/BetClaimCard.h"
#include "results/ui/BetClaimCardScenario.h"
#include "results/ui/BetNotificationActualWeather.h"
#include "results/ui/BetNotificationElement.h"
#include "results/ui/ClaimBetScreen.h"
#include "results/ui/MistakeFixButton.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/MainGeneralScreens.h"
#include "scenes/RectPlacement.h"
#include "scenes/ResultParameterElements.h"
#include "scenes/ResultScreenWidgets.h"
#include "scenes/TutorialWidgets.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"

namespace scenes::game {

namespace {

using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;

// Both colours go to the screen in BuildClaimBetScreen as its main and failure colours.
// YourBetElement sets no colour on the borders it makes.
const engine::Color kHitBorder = Hex("3DBE6B");
const engine::Color kMissBorder = Hex("E2504C");

engine::SpritePtr Sprite(const char* path) {
    return engine::Resources::LoadSprite(path);
}

// The player's element sits on a border whose colour tells the hit or the miss.
template <typename Element>
Element& YourBetElement(GameObject& parent, std::string name, Vector2 position) {
    // The border is the parent and the element sits in its middle, so the border shows as a rim of
    // 12 units: (270 - 246) / 2 across and (200 - 176) / 2 in height.
    Image& border = engine::AddWidget<Image>(parent, name + "Border");
    border.SetSprite(Sprite("UI/Toggle"));
    border.SetType(Image::Type::Sliced);
    border.SetRaycastTarget(false);
    Place(border.rectTransform(), position, Vector2(270.0f, 200.0f));
    // The name is moved only here, after the border's own name has been composed from it; moving
    // it earlier would leave the border with a damaged name.
    return ParameterElement<Element>(border.gameObject(), std::move(name), Vector2(0.0f, 0.0f),
                                     Vector2(246.0f, 176.0f));
}

// Builds two objects at one place: the button the player sees, which starts switched off, and a
// holder that carries the MistakeFixButton and stays active. With the component on the button
// itself, switching the button off would switch off the component too.
skyvane::MistakeFixButton& FixButton(GameObject& parent, skyvane::ClaimBetScreen& screen, int type,
                                     Vector2 position) {
    skyvane::ClaimBetScreen* owner = &screen;
    // The handler keeps a copy of the pointer and of the type, so each row's button passes its own
    // row's type to the same screen method.
    GameObject& button = first_run::ActionButton(
        parent, "Btn_SimulateMistakesFix " + std::to_string(type), "claim.fix", position,
        Vector2(160.0f, 104.0f), [owner, type] { owner->Btn_SimulateMistakesFix(type); },
        "UI/ButtonSecondary");
    GameObject& holder =
        Widget(parent, "FixButton " + std::to_string(type), position, Vector2(160.0f, 104.0f));
    auto& fix = holder.AddComponent<skyvane::MistakeFixButton>();
    fix.buttonObject = &button;
    // The result of the lookup is dereferenced at once, so the button must already have a Text
    // among its children.
    fix.buttonTextObject = &button.GetComponentInChildren<Text>()->gameObject();
    fix.normalButtonSprite = Sprite("UI/ButtonSecondary");
    fix.cancelButtonSprite = Sprite("UI/Claim/FixCancel");
    // Switched off after the label lookup above, which does not ask for inactive objects.
    button.SetActive(false);
    return fix;
}

// One row of the parameter table: the name becomes the suffix of the row's widget names, the type
// selects the screen fields in WeatherView and is the argument of the fix button, and y is the
// row's centre within the panel.
struct ParameterRow {
    const char* name;
    int type;
    float y;
};

// Fills the screen's weather fields: the place and date labels, three rows of observed value, bet,
// odds and outcome, the total, and two next buttons. The handlers keep a pointer to the screen, so
// the screen must live as long as these widgets.
void WeatherView(GameObject& root, skyvane::ClaimBetScreen& screen) {
    using skyvane::OvercastParameterScrollElement;
    using skyvane::WeatherParameterScrollElement;
    // Created without a size and then stretched over the root; the children are placed by offsets
    // from its middle.
    GameObject& view = Widget(root, "WeatherView", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(view));
    screen.weatherScreen = &view;
    Heading(view, "claim.title", Vector2(0.0f, 700.0f));
    screen.locationText = &LineLabel(view, "Location", "", Vector2(0.0f, 600.0f),
                                     Vector2(900.0f, 64.0f), 44.0f, kWhite);
    screen.locationText->SetFontStyle(engine::FontStyle::Bold);
    screen.dateText =
        &LineLabel(view, "Date", "", Vector2(0.0f, 540.0f), Vector2(900.0f, 56.0f), 38.0f, kWhite);

    // RevealAnimations scales this panel by the path "WeatherView/Parameters", so neither this
    // name nor the view's can change without changing the track.
    GameObject& panel =
        Panel(view, "Parameters", Vector2(0.0f, 20.0f), Vector2(1000.0f, 940.0f)).gameObject();
    // The three titles share their x with the columns below: -310 for the observed value, -30 for
    // the bet and 215 for the odds. The outcome column at 385 has no title.
    LineLabel(panel, "ObservedTitle", "claim.observed", Vector2(-310.0f, 405.0f),
              Vector2(250.0f, 50.0f), 34.0f, kMutedText);
    LineLabel(panel, "YourBetTitle", "claim.yourbet", Vector2(-30.0f, 405.0f),
              Vector2(270.0f, 50.0f), 34.0f, kMutedText);
    LineLabel(panel, "OddsTitle", "claim.odds", Vector2(215.0f, 405.0f), Vector2(170.0f, 50.0f),
              34.0f, kMutedText);

    // Row centres lie 240 apart and the borders are 200 high, which leaves 40 between rows. The
    // first border reaches up to 350, below the titles, whose lower edge is at 405 - 25 = 380.
    const ParameterRow rows[] = {{"Temperature", skyvane::ClaimBetScreen::kTemperature, 250.0f},
                                 {"Overcast", skyvane::ClaimBetScreen::kOvercast, 10.0f},
                                 {"Wind", skyvane::ClaimBetScreen::kWind, -230.0f}};
    for (const ParameterRow& row : rows) {
        // A std::string is needed because the widget names below are joined with +, which two
        // plain character pointers do not support.
        const std::string name = row.name;
        const Vector2 observed(-310.0f, row.y);
        const Vector2 observedSize(240.0f, 200.0f);
        Image& oddsPlate = Picture(panel, "OddsPlate" + name, Sprite("UI/Claim/OddsRight"),
                                   Vector2(215.0f, row.y), Vector2(170.0f, 120.0f));
        Text& odds = LineLabel(oddsPlate.gameObject(), "Odds", "", Vector2(0.0f, 0.0f),
                               Vector2(140.0f, 70.0f), 44.0f, kWhite);
        odds.SetFontStyle(engine::FontStyle::Bold);
        // The hit mark and the fix button share the place at x 385, and both start hidden. Showing
        // both for one row would draw one over the other.
        Image& hit = Picture(panel, "WinIndicator" + name, Sprite("UI/Game/Check"),
                             Vector2(385.0f, row.y), Vector2(110.0f, 110.0f));
        hit.gameObject().SetActive(false);
        skyvane::MistakeFixButton& fix = FixButton(panel, screen, row.type, Vector2(385.0f, row.y));
        // Connects the row's widgets to the fields of its parameter. The references name
        // components in the widget tree, not copies held by the loop, so their addresses stay
        // valid after this turn ends.
        switch (row.type) {
            case skyvane::ClaimBetScreen::kTemperature:
                screen.temperatureParameter = &ParameterElement<WeatherParameterScrollElement>(
                    panel, "Observed" + name, observed, observedSize);
                screen.temperatureYourBetParameter = &YourBetElement<WeatherParameterScrollElement>(
                    panel, "YourBet" + name, Vector2(-30.0f, row.y));
                screen.oddsTemperature = &odds;
                screen.oddsTemperatureImage = &oddsPlate;
                screen.temperatureWinIndicator = &hit.gameObject();
                screen.temperatureFixButton = &fix;
                break;
            // Overcast uses its own element type for both the observed value and the bet;
            // temperature and wind share the weather element.
            case skyvane::ClaimBetScreen::kOvercast:
                screen.overcastParameter = &ParameterElement<OvercastParameterScrollElement>(
                    panel, "Observed" + name, observed, observedSize);
                screen.overcastYourBetParameter = &YourBetElement<OvercastParameterScrollElement>(
                    panel, "YourBet" + name, Vector2(-30.0f, row.y));
                screen.oddsOvercast = &odds;
                screen.oddsOvercastImage = &oddsPlate;
                screen.overcastWinIndicator = &hit.gameObject();
                screen.overcastFixButton = &fix;
                break;
            // Wind is handled as the default case, so a row added to the table with a new type
            // would land here and overwrite the wind pointers unless it gets a case of its own.
            default:
                screen.windParameter = &ParameterElement<WeatherParameterScrollElement>(
                    panel, "Observed" + name, observed, observedSize);
                screen.windYourBetParameter = &YourBetElement<WeatherParameterScrollElement>(
                    panel, "YourBet" + name, Vector2(-30.0f, row.y));
                screen.oddsWindSpeed = &odds;
                screen.oddsWindspeedImage = &oddsPlate;
                screen.windWinIndicator = &hit.gameObject();
                screen.windFixButton = &fix;
                break;
        }
    }
    // Right-aligned so that the title ends next to its number: its box ends at -120 + 200 = 80 and
    // the total's box starts at 215 - 100 = 115.
    LineLabel(panel, "OddsTotalTitle", "claim.odds.total", Vector2(-120.0f, -395.0f),
              Vector2(400.0f, 60.0f), 40.0f, kBodyText, engine::TextAlignment::Right);
    screen.oddsTotal = &LineLabel(panel, "OddsTotal", "", Vector2(215.0f, -395.0f),
                                  Vector2(200.0f, 70.0f), 50.0f, kBodyText);
    screen.oddsTotal->SetFontStyle(engine::FontStyle::Bold);

    // The two next buttons share one place, one handler and even one name, so a lookup by name
    // cannot tell them apart. The screen's two fields are what distinguish them, and the premium
    // one starts hidden.
    skyvane::ClaimBetScreen* owner = &screen;
    GameObject& next = first_run::ActionButton(view, "Btn_ShowRewardScreen", "claim.next",
                                               Vector2(0.0f, -640.0f), Vector2(560.0f, 160.0f),
                                               [owner] { owner->Btn_ShowRewardScreen(); });
    screen.normalNextButton = &next;
    GameObject& premium = first_run::ActionButton(view, "Btn_ShowRewardScreen", "claim.fix.next",
                                                  Vector2(0.0f, -640.0f), Vector2(640.0f, 160.0f),
                                                  [owner] { owner->Btn_ShowRewardScreen(); });
    // The label makes room for the cost at the right. On a label stretched over the button, the
    // size delta of -200 leaves 640 - 200 = 440 units, and the shift of -80 puts it between -300
    // and 140, with the cost centred at 210.
    Text& premiumLabel = *premium.GetComponentInChildren<Text>();
    premiumLabel.rectTransform().SetAnchoredPosition(Vector2(-80.0f, 0.0f));
    premiumLabel.rectTransform().SetSizeDelta(Vector2(-200.0f, 0.0f));
    screen.premiumCostText = &LineLabel(premium, "Cost", "", Vector2(210.0f, 0.0f),
                                        Vector2(180.0f, 80.0f), 52.0f, kBodyText);
    screen.premiumCostText->SetFontStyle(engine::FontStyle::Bold);
    premium.SetActive(false);
    screen.premiumNextButton = &premium;

    IconButton(view, "Btn_ChangeKeyCanvasVisibility", "UI/Game/Info", Vector2(445.0f, 700.0f),
               100.0f, [owner] { owner->Btn_ChangeKeyCanvasVisibility(); });
}

// Fills the screen's reward fields. The claim button of this view is not made here but in
// BuildClaimBetScreen, because its handler needs the card, which is built after the views.
void RewardView(GameObject& root, skyvane::ClaimBetScreen& screen) {
    GameObject& view = Widget(root, "RewardView", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(view));
    screen.rewardScreen = &view;
    Heading(view, "claim.reward.title", Vector2(0.0f, 700.0f));

    // Made before the stars and the reward picture, because siblings made later are drawn over
    // earlier ones and the glow belongs behind them.
    Image& glow = Picture(view, "JackpotParticles", Sprite("UI/Glow"), Vector2(0.0f, 130.0f),
                          Vector2(620.0f, 620.0f));
    glow.SetColor(Hex("FFCB06"));
    screen.jackpotParticles = &glow.gameObject();
    // The stars stand at x -180, 0 and 180, with the middle one raised to 500 against 470. Each
    // place gets an empty star with a filled one over it, and only the filled ones go into
    // screen.stars, index 0 at the left.
    for (int star = 0; star < 3; ++star) {
        const Vector2 place(static_cast<float>(star - 1) * 180.0f, star == 1 ? 500.0f : 470.0f);
        Picture(view, "StarPlace " + std::to_string(star), Sprite("UI/Game/StarEmpty"), place,
                Vector2(160.0f, 160.0f));
        Image& given = Picture(view, "Star " + std::to_string(star), Sprite("UI/Game/Star"), place,
                               Vector2(160.0f, 160.0f));
        screen.stars.emplace_back(&given.gameObject());
    }
    Text& jackpot = LineLabel(view, "Jackpot", "claim.jackpot", Vector2(0.0f, 360.0f),
                              Vector2(800.0f, 90.0f), 66.0f, Hex("FFCB06"));
    jackpot.SetFontStyle(engine::FontStyle::Bold);
    screen.jackpotString = &jackpot.gameObject();
    // Starts without a sprite. The pictures it can show are collected in rewardImagesToSet just
    // below.
    screen.rewardImage =
        &Picture(view, "RewardImage", nullptr, Vector2(0.0f, 120.0f), Vector2(380.0f, 380.0f));
    screen.rewardImage->SetPreserveAspect(true);
    // The order sets the index: entry 0 is Reward3 and entry 3 is Reward0. The loop appends, so
    // running this function twice for one screen would double the list.
    for (const char* picture :
         {"UI/Claim/Reward3", "UI/Claim/Reward2", "UI/Claim/Reward1", "UI/Claim/Reward0"}) {
        screen.rewardImagesToSet.push_back(Sprite(picture));
    }

    GameObject& amounts =
        Panel(view, "Amounts", Vector2(0.0f, -290.0f), Vector2(940.0f, 240.0f)).gameObject();
    LineLabel(amounts, "WagerTitle", "bet", Vector2(-250.0f, 55.0f), Vector2(380.0f, 50.0f), 36.0f,
              kMutedText);
    screen.wagerAmountText = &LineLabel(amounts, "Wager", "", Vector2(-250.0f, -25.0f),
                                        Vector2(380.0f, 80.0f), 52.0f, kBodyText);
    Text& payout = LineLabel(amounts, "WinFailureArea", "claim.payout", Vector2(200.0f, 55.0f),
                             Vector2(440.0f, 50.0f), 36.0f, kMutedText);
    // The screen gets the object of the payout title rather than its Text, so what it holds is a
    // thing to show or hide.
    screen.winFailureArea = &payout.gameObject();
    screen.winAmountText = &LineLabel(amounts, "Win", "", Vector2(200.0f, -30.0f),
                                      Vector2(440.0f, 100.0f), 68.0f, kBodyText);
    screen.winAmountText->SetFontStyle(engine::FontStyle::Bold);
    // Covers exactly the same place as the plain win amount above, so the two would overprint each
    // other if both were shown.
    screen.winAmountTextGold = &LineLabel(amounts, "WinGold", "", Vector2(200.0f, -30.0f),
                                          Vector2(440.0f, 100.0f), 68.0f, Hex("E0A800"));
    screen.winAmountTextGold->SetFontStyle(engine::FontStyle::Bold);
    Image& item =
        Picture(amounts, "ActiveItem", nullptr, Vector2(-395.0f, 0.0f), Vector2(90.0f, 90.0f));
    item.SetPreserveAspect(true);
    item.gameObject().SetActive(false);
    screen.activeItemImage = &item.gameObject();
}

// The reveal of a notification: the parameters come up, the item's effect waits its time, and
// the card's moment comes at the end. A tap on the screen hurries it.
std::shared_ptr<const engine::AnimatorController> RevealAnimations() {
    // A function-local static, so the controller is built on the first call and the same one is
    // returned afterwards. It is handed out as const because a change would reach every animator
    // that uses it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        made->parameters.push_back({"reveal", engine::AnimatorParameterType::Trigger, 0.0f});
        engine::AnimatorState idle;
        idle.name = "Idle";
        engine::AnimatorState reveal;
        reveal.name = "Reveal";
        // The length must cover both events below: the later one comes at 4.9 s, which leaves 0.3
        // s before the state ends.
        reveal.duration = 5.2f;
        reveal.tracks.push_back(AnimationTrack::Scale(
            "WeatherView/Parameters", {{0.0f, engine::Vector3(0.92f, 0.92f, 1.0f)},
                                       {0.35f, engine::Vector3(1.0f, 1.0f, 1.0f)}}));
        // The events name methods by string, so renaming either method would still compile but the
        // reveal would no longer reach it. The pairs are listed in order of time.
        for (const auto& [time, step] :
             {std::pair{0.05f, "FillDataWithAfterItem"}, std::pair{4.9f, "ShowCardUI"}}) {
            engine::AnimationEvent event;
            event.time = time;
            event.functionName = step;
            reveal.events.push_back(event);
        }
        // No condition, only an exit time: the state returns to Idle by itself once it has played
        // through.
        reveal.transitions.push_back({"Idle", {}, true, 1.0f});
        // The states are copied into the controller here, so changes made to the local states
        // after this line would have no effect.
        made->states = {idle, reveal};
        made->defaultState = "Idle";
        made->anyStateTransitions.push_back(
            {"Reveal", {{engine::AnimatorConditionMode::If, "reveal"}}, false, 1.0f, true});
        return made;
    }();
    return controller;
}

// The card slides up from below, waits, and leaves upwards.
std::shared_ptr<const engine::AnimatorController> CardAnimations() {
    // The states form a one-way chain: Waiting, slideCardIn, Shown, slideCardOff, Gone. Nothing
    // leads out of Gone, so a card that has left cannot be called back by a trigger.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        using engine::Vector3;
        auto made = std::make_shared<engine::AnimatorController>();
        // These names must equal the strings that ClaimCard puts into the scenario's slideCardIn
        // and slideCardOff.
        made->parameters = {{"slideCardIn", engine::AnimatorParameterType::Trigger, 0.0f},
                            {"slideCardOff", engine::AnimatorParameterType::Trigger, 0.0f}};
        // The card is 1180 high, so at an offset of 2200 its nearer edge is still 2200 - 590 =
        // 1610 units from the middle.
        const Vector3 below(0.0f, -2200.0f, 0.0f);
        const Vector3 middle(0.0f, 0.0f, 0.0f);
        const Vector3 above(0.0f, 2200.0f, 0.0f);
        engine::AnimatorState waiting;
        waiting.name = "Waiting";
        waiting.tracks.push_back(AnimationTrack::Position("", {{0.0f, below}}));
        waiting.transitions.push_back(
            {"slideCardIn", {{engine::AnimatorConditionMode::If, "slideCardIn"}}});
        engine::AnimatorState in;
        in.name = "slideCardIn";
        in.duration = 0.45f;
        in.tracks.push_back(AnimationTrack::Position("", {{0.0f, below}, {0.45f, middle}}));
        // The behaviour belongs to the shared controller, so both card faces use the same object;
        // anything stored in it would be common to all cards.
        in.behaviours.push_back(std::make_shared<skyvane::ClaimBetCardAnimSlideIn>());
        in.transitions.push_back({"Shown", {}, true, 1.0f});
        engine::AnimatorState shown;
        shown.name = "Shown";
        // Shown keeps the card at the point where the slide in ended, and the slide off starts
        // from that same point, so the card does not jump between states.
        shown.tracks.push_back(AnimationTrack::Position("", {{0.0f, middle}}));
        shown.transitions.push_back(
            {"slideCardOff", {{engine::AnimatorConditionMode::If, "slideCardOff"}}});
        engine::AnimatorState off;
        off.name = "slideCardOff";
        off.duration = 0.4f;
        off.tracks.push_back(AnimationTrack::Position("", {{0.0f, middle}, {0.4f, above}}));
        off.behaviours.push_back(std::make_shared<skyvane::ClaimBetCardAnimSlideOff>());
        off.transitions.push_back({"Gone", {}, true, 1.0f});
        engine::AnimatorState gone;
        gone.name = "Gone";
        gone.tracks.push_back(AnimationTrack::Position("", {{0.0f, above}}));
        made->states = {waiting, in, shown, off, gone};
        made->defaultState = "Waiting";
        return made;
    }();
    return controller;
}

// A titled part of the claim card, on a light plate.
GameObject& Section(GameObject& card, std::string name, const std::string& titleKey, float y) {
    // Returns the plate itself, so the caller both hangs its texts on it and adds the component
    // that fills them.
    Image& plate = engine::AddWidget<Image>(card, std::move(name));
    plate.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    plate.SetType(Image::Type::Sliced);
    plate.SetColor(Hex("E3EAF3"));
    plate.SetRaycastTarget(false);
    Place(plate.rectTransform(), Vector2(0.0f, y), Vector2(780.0f, 280.0f));
    LineLabel(plate.gameObject(), "Title", titleKey, Vector2(0.0f, 108.0f), Vector2(700.0f, 44.0f),
              30.0f, kMutedText);
    return plate.gameObject();
}

// One face of the claim card: its title and picture, the observed weather and the bet.
engine::Template CardFace(const char* name, const char* titleKey, const char* picture,
                          engine::Color titleColor, skyvane::BetClaimCardScenario* scenario) {
    // The builder runs after CardFace has returned, so it captures by value. The texts are kept as
    // bare pointers, which works because the callers pass string literals, and the scenario must
    // outlive the template.
    return engine::Template(name, [name, titleKey, picture, titleColor, scenario]() -> GameObject& {
        GameObject& card = GameObject::Create(name);
        engine::GetRectTransform(card).SetSizeDelta(Vector2(860.0f, 1180.0f));
        card.AddComponent<skyvane::BetClaimCard>();
        card.AddComponent<engine::Animator>().SetController(CardAnimations());
        // The whole face is the button, and its children are laid on it. Touches are switched on
        // for it explicitly, since without them the button would never be pressed.
        Image& face = Panel(card, "Btn_skipCardAnimation", Vector2(0.0f, 0.0f),
                            Vector2(860.0f, 1180.0f), PanelPlace::OverTexts);
        face.SetRaycastTarget(true);
        face.gameObject().AddComponent<engine::Button>().onClick.AddListener(
            face.gameObject(), [scenario] { scenario->Btn_skipCardAnimation(); });
        GameObject& body = face.gameObject();
        Text& title = LineLabel(body, "Title", titleKey, Vector2(0.0f, 480.0f),
                                Vector2(780.0f, 100.0f), 72.0f, titleColor);
        title.SetFontStyle(engine::FontStyle::Bold);
        Picture(body, "Picture", Sprite(picture), Vector2(0.0f, 270.0f), Vector2(300.0f, 300.0f))
            .SetPreserveAspect(true);

        // The card is stacked by numbers: the picture ends at 270 - 150 = 120, this section spans
        // 100 to -180, and the bet's section spans -190 to -470, with the tap hint below.
        GameObject& observed = Section(body, "Observed", "claim.observed", -40.0f);
        // ShowClaimCard finds this component by type within the card, as it does the bet's
        // element, so a card should hold just one of each.
        auto& weather = observed.AddComponent<skyvane::BetNotificationActualWeather>();
        SkyPlate(observed, "Sky", Vector2(-290.0f, -15.0f), Vector2(170.0f, 170.0f));
        weather.overcastAnimatedObject =
            &Widget(observed, "Overcast", Vector2(-290.0f, -15.0f), Vector2(150.0f, 150.0f));
        weather.locationDateText = &Label(observed, "Where", "", Vector2(0.0f, 10.0f),
                                          Vector2(360.0f, 120.0f), 34.0f, kBodyText);
        weather.temperatureText = &LineLabel(observed, "Temperature", "", Vector2(0.0f, -80.0f),
                                             Vector2(220.0f, 70.0f), 52.0f, kBodyText);
        weather.temperatureText->SetFontStyle(engine::FontStyle::Bold);
        weather.windspdText = &LineLabel(observed, "Wind", "", Vector2(280.0f, 0.0f),
                                         Vector2(180.0f, 80.0f), 56.0f, kBodyText);
        weather.windspdText->SetFontStyle(engine::FontStyle::Bold);
        weather.windLabelText = &LineLabel(observed, "WindLabel", "", Vector2(280.0f, -70.0f),
                                           Vector2(180.0f, 50.0f), 30.0f, kMutedText);

        GameObject& placed = Section(body, "YourBet", "claim.yourbet", -330.0f);
        auto& bet = placed.AddComponent<skyvane::BetNotificationElement>();
        SkyPlate(placed, "Sky", Vector2(-290.0f, 5.0f), Vector2(150.0f, 150.0f));
        bet.overcastAnimatedObject =
            &Widget(placed, "Overcast", Vector2(-290.0f, 5.0f), Vector2(130.0f, 130.0f));
        bet.dateText = &LineLabel(placed, "Date", "", Vector2(-290.0f, -100.0f),
                                  Vector2(170.0f, 44.0f), 28.0f, kMutedText);
        bet.temperatureText = &LineLabel(placed, "Temperature", "", Vector2(-105.0f, 0.0f),
                                         Vector2(160.0f, 70.0f), 50.0f, kBodyText);
        bet.temperatureText->SetFontStyle(engine::FontStyle::Bold);
        bet.windspeedText = &Label(placed, "Wind", "", Vector2(40.0f, 10.0f),
                                   Vector2(130.0f, 110.0f), 38.0f, kBodyText);
        bet.windspeedUnits = &LineLabel(placed, "WindUnits", "", Vector2(40.0f, -75.0f),
                                        Vector2(130.0f, 40.0f), 28.0f, kMutedText);
        bet.wagerText = &Label(placed, "Wager", "", Vector2(180.0f, 0.0f), Vector2(150.0f, 110.0f),
                               32.0f, kBodyText);
        bet.winText = &Label(placed, "Win", "", Vector2(320.0f, 0.0f), Vector2(150.0f, 110.0f),
                             32.0f, kBodyText);
        LineLabel(body, "Tap", "claim.card.tap", Vector2(0.0f, -530.0f), Vector2(780.0f, 60.0f),
                  34.0f, kMutedText);
        return card;
    });
}

// The result card over the claim screen, on a canvas of its own in front of it. It comes with
// the head's result when the player claims; a tap on the card hurries it, a tap beside it sends
// it off, and a new visit of the screen starts without it.
skyvane::BetClaimCardScenario& ClaimCard(engine::Vector3 position,
                                         skyvane::CameraController& navigator,
                                         skyvane::ScreenController& claimScreen) {
    // The card's canvas is a root of its own at the claim screen's position, not a child of that
    // screen, so hiding a view of the screen does not hide the card.
    GameObject& root = CanvasInFront("ClaimBetCard", position);
    auto& scenario = root.AddComponent<skyvane::BetClaimCardScenario>();
    // Trigger names as declared in CardAnimations; a mismatch would leave the card waiting below.
    scenario.slideCardIn = "slideCardIn";
    scenario.slideCardOff = "slideCardOff";
    Image& dim = engine::AddWidget<Image>(root, "Btn_SlideOff");
    dim.SetSprite(Sprite("UI/Game/Dim"));
    dim.SetType(Image::Type::Sliced);
    dim.SetRaycastTarget(false);
    Stretch(dim.rectTransform());
    // The captured reference stands for the component on the root, not for this function's local
    // name, so it remains usable after the function returns.
    dim.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        dim.gameObject(), [&scenario] { scenario.SlideOff(); });
    dim.gameObject().SetActive(false);
    scenario.claimBetCardBackground = &dim;
    scenario.winCardTemplate =
        CardFace("WinCard", "claim.card.win", "UI/Claim/Reward3", Hex("E0A800"), &scenario);
    scenario.loseCardTemplate =
        CardFace("LoseCard", "claim.card.lose", "UI/Claim/Reward0", kBodyText, &scenario);

    // The subscription handles are stored on the card's root, so they last as long as the objects
    // their handlers use.
    auto& subscriptions = root.AddComponent<SceneSubscriptions>();
    GameObject* background = &dim.gameObject();
    subscriptions.kept.push_back(scenario.OnCardSlideOffComplete.Subscribe([&scenario, background] {
        scenario.Close();
        background->SetActive(false);
    }));
    // The handler only compares this reference with the screen being entered and never calls
    // anything on it.
    engine::Ref<skyvane::ScreenController> claim = &claimScreen;
    subscriptions.kept.push_back(navigator.OnScreenChange.Subscribe(
        [&scenario, background, claim](skyvane::ScreenController* entered) {
            // Entering the claim screen clears a card left from the last visit, together with its
            // background; entering other screens changes nothing here.
            if (entered == claim.Get()) {
                scenario.Close();
                background->SetActive(false);
            }
        }));
    return scenario;
}

// What the claim button shows before it claims: the card of the result as the views show it, with
// the fixes the claim buys.
void ShowClaimCard(skyvane::BetClaimCardScenario& scenario, const skyvane::ClaimBetScreen& screen) {
    // Without a head result there is nothing to show, and the function leaves before it touches
    // the card or its background.
    const std::optional<skyvane::ResolvedBetNotification>& head = screen.ShownBetNotification();
    if (!head) {
        return;
    }
    // The earlier card is closed first, so that a second claim does not stack a new card on the
    // old one. Setup then picks the face, and Prepare has to run before the spawned card is asked
    // for.
    scenario.Close();
    scenario.Setup(screen.IsBetWon() ? skyvane::BetClaimCardScenario::CardToSpawn::Win
                                     : skyvane::BetClaimCardScenario::CardToSpawn::Lose);
    scenario.claimBetCardBackground->gameObject().SetActive(true);
    scenario.Prepare();
    GameObject* card = scenario.SpawnedCard();
    if (card == nullptr) {
        return;
    }
    // The place name is read back from the weather view's label, so the card shows the same
    // wording as the view; without a label it is an empty string. Each part is filled only if the
    // card has it.
    if (auto* weather = card->GetComponentInChildren<skyvane::BetNotificationActualWeather>()) {
        weather->Setup(screen.locationText ? screen.locationText->text() : std::string(),
                       head->Bet_Time_Resolved, head->Actual_Overcast, head->Actual_Temperature_Low,
                       head->Actual_WindSpeed_High);
    }
    if (auto* bet = card->GetComponentInChildren<skyvane::BetNotificationElement>()) {
        bet->Setup(head->Bet_Time_Resolved, head->User_Overcast, head->User_Temperature_High,
                   head->User_WindSpeed_Low, head->User_WindSpeed_High, head->Wager, head->Win);
    }
}

}  // namespace

// The navigator and the home screen are kept by reference or pointer in the screen and its
// handlers, so both must outlive what is built here. The returned reference is to the component on
// the new root.
skyvane::ClaimBetScreen& BuildClaimBetScreen(engine::Vector3 position,
                                             skyvane::CameraController& navigator,
                                             skyvane::ScreenController& homeScreen) {
    GameObject& root = IsolatedScreen("ClaimBetScreen", position);
    auto& screen = root.AddComponent<skyvane::ClaimBetScreen>();
    // The animator sits on the root because its track path starts from there, at WeatherView.
    root.AddComponent<engine::Animator>().SetController(RevealAnimations());
    screen.homeScreen = &homeScreen;
    screen.slideToThisScreenOnBack = &homeScreen;
    screen.keyCanvasTemplate = KeyScreenTemplate();
    screen.mainColor = kHitBorder;
    screen.failureColor = kMissBorder;
    screen.spriteOddsRight = Sprite("UI/Claim/OddsRight");
    screen.spriteOddsWrong = Sprite("UI/Claim/OddsWrong");
    screen.spriteOddsGold = Sprite("UI/Claim/OddsGold");
    screen.cloudImage = Sprite("Decorations/Cloud");

    // Behind everything: a tap anywhere else hurries the reveal.
    Image& skip = engine::AddWidget<Image>(root, "Btn_FinishAnimationImmediately");
    // Fully transparent, yet still able to take touches, since its raycast target is not switched
    // off as it is for the decorations.
    skip.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Stretch(skip.rectTransform());
    skyvane::ClaimBetScreen* owner = &screen;
    skip.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        skip.gameObject(), [owner] { owner->Btn_FinishAnimationImmediately(); });

    // Built after the transparent image, so that the buttons of the views lie over it and get
    // their touches first.
    WeatherView(root, screen);
    RewardView(root, screen);
    BackButton(root, BackArrow::Corner, BackKeyOf(root));

    // The result is dereferenced unchecked: the root must already carry a ScreenController at this
    // point.
    skyvane::BetClaimCardScenario& card =
        ClaimCard(position, navigator, *root.GetComponent<skyvane::ScreenController>());
    skyvane::BetClaimCardScenario* shown = &card;
    // The card is filled before the claim runs, because claiming may change which result is the
    // head, and the card would then show the wrong one.
    GameObject& claim =
        first_run::ActionButton(*screen.rewardScreen, "Btn_ClaimClick", "home.claim",
                                Vector2(0.0f, -640.0f), Vector2(560.0f, 160.0f), [owner, shown] {
                                    ShowClaimCard(*shown, *owner);
                                    owner->Btn_ClaimClick();
                                });
    screen.buttonClaim = claim.GetComponent<engine::Button>();
    // Hangs on the root rather than on a view, so it can show whichever view is active. It ends at
    // -530, just above the claim button, whose top is at -560.
    screen.loadingScript = &BusyIndicator(root, "Loading", Vector2(0.0f, -470.0f), 120.0f);
    // Both views start hidden, and only after everything in them is built and looked up.
    screen.weatherScreen->SetActive(false);
    screen.rewardScreen->SetActive(false);
    return screen;
}

}  // namespace scenes::game
