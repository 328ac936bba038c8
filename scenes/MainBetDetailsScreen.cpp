/*
 * Builds the bet details screen: a summary of the bet, a table of forecast against chosen weather,
 * the item button, and a separate canvas that shows the bet's item as a card. The logic components
 * are created first, and the helpers then store the widgets they make in the fields of those
 * components. Glows and gold plates start inactive. The card is a world object made from a
 * template, not a canvas widget, so its place, scale and sorting order are matched to the canvas
 * by hand. Button actions keep plain pointers to the logic, which must live as long as the
 * buttons.
 */
#include "scenes/MainBetDetailsScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "bets/Items.h"
#include "bets/ui/ItemCard.h"
#include "bets/ui/OvercastParameterScrollElement.h"
#include "bets/ui/PlaceBetGlows.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Card.h"
#include "engine/world/Transform.h"
#include "results/ui/CheckBetDetails.h"
#include "results/ui/CheckBetItemScenario.h"
#include "scenes/CardLabel.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/MainGeneralScreens.h"
#include "scenes/RectPlacement.h"
#include "scenes/ResultParameterElements.h"
#include "scenes/ResultScreenWidgets.h"
#include "scenes/TutorialWidgets.h"
#include "screens/navigation/ScreenController.h"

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

// Where the card of the bet's item stands over the screen, and its size in canvas units.
constexpr float kCardY = 140.0f;
// The card measures 48 by 68 in its own units, so this scale draws it 576 by 816, just inside the
// 600 by 820 tap area of CardView. Change the three together.
constexpr float kCardScale = 12.0f;
// The card draws over the canvas of its view, and its labels over the card.
constexpr int kCardOrder = kOnTopOrder + 2;
// Comes to 63, one above the card's 62, and both stay below the 100 at which the popups draw.
constexpr int kCardLabelOrder = kOnTopOrder + 3;
const Vector2 kElementSize(250.0f, 180.0f);

engine::SpritePtr Sprite(const char* path) {
    return engine::Resources::LoadSprite(path);
}

Image& Plate(GameObject& parent, std::string name, Vector2 position, Vector2 size,
             engine::Color color) {
    Image& plate = engine::AddWidget<Image>(parent, std::move(name));
    plate.SetSprite(Sprite("UI/Toggle"));
    plate.SetType(Image::Type::Sliced);
    plate.SetColor(color);
    plate.SetRaycastTarget(false);
    Place(plate.rectTransform(), position, size);
    return plate;
}

// A yellow glow behind what an item improves, hidden until the item lights it.
GameObject& Glow(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    Image& glow = Picture(parent, std::move(name), Sprite("UI/Glow"), position, size);
    glow.SetColor(Hex("FFCB06"));
    glow.gameObject().SetActive(false);
    return glow.gameObject();
}

// A value with its label, on a plate that turns gold when the bet's item improves it.
Text& SummaryValue(GameObject& panel, const std::string& name, const char* labelKey, float x,
                   GameObject** normal, GameObject** gold) {
    // The two out pointers go together: passing "normal" requires "gold" too, as both are written
    // here. The plates share one place and size, so activating one and deactivating the other
    // swaps the colour. The odds column passes null for both and gets no plates.
    if (normal != nullptr) {
        *normal =
            &Plate(panel, name + "Plate", Vector2(x, -25.0f), Vector2(290.0f, 90.0f), Hex("E3EAF3"))
                 .gameObject();
        *gold = &Plate(panel, name + "GoldPlate", Vector2(x, -25.0f), Vector2(290.0f, 90.0f),
                       Hex("FFCB06"))
                     .gameObject();
        (*gold)->SetActive(false);
    }
    LineLabel(panel, name + "Title", labelKey, Vector2(x, 55.0f), Vector2(290.0f, 50.0f), 34.0f,
              kMutedText);
    // Made after the plates, so that the number lies on top of them; it is returned for the caller
    // to register with the screen's logic.
    Text& value =
        LineLabel(panel, name, "", Vector2(x, -25.0f), Vector2(270.0f, 80.0f), 50.0f, kBodyText);
    value.SetFontStyle(engine::FontStyle::Bold);
    return value;
}

// Places three columns at x -330, 0 and 330. Each is 290 wide, so they stand 40 apart and reach
// from -475 to 475 inside the 1000-wide panel.
void Summary(GameObject& content, skyvane::CheckBetDetails& screen, skyvane::PlaceBetGlows& glows) {
    GameObject& panel =
        Panel(content, "Summary", Vector2(0.0f, 410.0f), Vector2(1000.0f, 230.0f)).gameObject();
    glows.flashMiddle = &Glow(panel, "FlashMiddle", Vector2(0.0f, 0.0f), Vector2(900.0f, 300.0f));
    GameObject* normal = nullptr;
    GameObject* gold = nullptr;
    screen.wagerText.emplace_back(&SummaryValue(panel, "Wager", "bet", -330.0f, &normal, &gold));
    // The two locals are reused for the win column, so they must be copied out before the next
    // SummaryValue call that fills them.
    glows.normalCash = normal;
    glows.flashyGoldCash = gold;
    screen.oddsText.emplace_back(
        &SummaryValue(panel, "Odds", "claim.odds", 0.0f, nullptr, nullptr));
    screen.winText.emplace_back(&SummaryValue(panel, "Win", "reward", 330.0f, &normal, &gold));
    glows.normalReward = normal;
    glows.flashyGoldReward = gold;
}

// One line of the parameter table. The name goes into the widgets' names and also selects the
// branch in Parameters that stores them.
struct Row {
    const char* name;
    float y;
};

// Builds the table row by row: a glow, an odds plate with its text, then the forecast and the
// chosen value, stored in the fields that belong to the row's parameter.
void Parameters(GameObject& content, skyvane::CheckBetDetails& screen,
                skyvane::PlaceBetGlows& glows) {
    using skyvane::OvercastParameterScrollElement;
    using skyvane::WeatherParameterScrollElement;
    GameObject& panel =
        Panel(content, "Parameters", Vector2(0.0f, -90.0f), Vector2(1000.0f, 740.0f)).gameObject();
    LineLabel(panel, "ForecastTitle", "details.forecast", Vector2(-310.0f, 325.0f),
              Vector2(260.0f, 50.0f), 34.0f, kMutedText);
    LineLabel(panel, "ChosenTitle", "claim.yourbet", Vector2(-20.0f, 325.0f),
              Vector2(280.0f, 50.0f), 34.0f, kMutedText);
    LineLabel(panel, "OddsTitle", "claim.odds", Vector2(240.0f, 325.0f), Vector2(200.0f, 50.0f),
              34.0f, kMutedText);
    // The rows are 210 apart and the elements 180 tall, which leaves 30 units between them. The
    // last branch of the loop takes whatever is neither Temperature nor Overcast, so a fourth row
    // would need its own branch or it would overwrite the wind fields.
    const Row rows[] = {{"Temperature", 180.0f}, {"Overcast", -30.0f}, {"Wind", -240.0f}};
    for (const Row& row : rows) {
        const std::string name = row.name;
        // Created before the row's other widgets so that it lies behind them. Centred on the
        // chosen value and 360 wide, it shows 55 units at either side of the 250-wide element.
        GameObject& glow =
            Glow(panel, name + "Glow", Vector2(-20.0f, row.y), Vector2(360.0f, 280.0f));
        Image& oddsPlate = Picture(panel, "OddsPlate" + name, Sprite("UI/Claim/OddsRight"),
                                   Vector2(240.0f, row.y), Vector2(170.0f, 120.0f));
        Text& odds = LineLabel(oddsPlate.gameObject(), "Odds", "", Vector2(0.0f, 0.0f),
                               Vector2(140.0f, 70.0f), 44.0f, kWhite);
        odds.SetFontStyle(engine::FontStyle::Bold);
        // The plates are added in row order, so the list holds temperature, overcast and wind at
        // 0, 1 and 2.
        glows.oddsImages.emplace_back(&oddsPlate);
        // The columns must clear each other: the forecast covers x -435 to -185, the chosen value
        // -145 to 105 and the odds plate 155 to 325.
        const Vector2 forecast(-310.0f, row.y);
        const Vector2 chosen(-20.0f, row.y);
        if (name == "Temperature") {
            glows.thermoGlow = &glow;
            screen.temperaturePredicted = &ParameterElement<WeatherParameterScrollElement>(
                panel, "Forecast" + name, forecast, kElementSize);
            screen.temperatureChosen = &ParameterElement<WeatherParameterScrollElement>(
                panel, "Chosen" + name, chosen, kElementSize);
            screen.temperatureOddsText = &odds;
        } else if (name == "Overcast") {
            glows.umbrelGlow = &glow;
            screen.overcastPredicted = &ParameterElement<OvercastParameterScrollElement>(
                panel, "Forecast" + name, forecast, kElementSize);
            screen.overcastChosen = &ParameterElement<OvercastParameterScrollElement>(
                panel, "Chosen" + name, chosen, kElementSize);
            screen.overcastOddsText = &odds;
        } else {
            glows.windGlow = &glow;
            screen.windspeedPredicted = &ParameterElement<WeatherParameterScrollElement>(
                panel, "Forecast" + name, forecast, kElementSize);
            screen.windspeedChosen = &ParameterElement<WeatherParameterScrollElement>(
                panel, "Chosen" + name, chosen, kElementSize);
            screen.windspeeedOddsText = &odds;
        }
    }
    // The normal picture is the one the plates are built with above, so keep the two paths the
    // same.
    glows.normalOddsBackground = Sprite("UI/Claim/OddsRight");
    glows.goldOddsBackground = Sprite("UI/Claim/OddsGold");
}

// A point without size, used purely for its position: the button is placed by it, nothing is
// drawn.
RectTransform& Anchor(GameObject& content, std::string name, Vector2 position) {
    return engine::GetRectTransform(Widget(content, std::move(name), position, Vector2(0, 0)));
}

// The item button with its anchors: it stands by what the bet's item improves.
void ItemButton(GameObject& content, skyvane::CheckBetDetails& screen,
                skyvane::CheckBetItemScenario& scenario) {
    // The anchors are positions in the content, while the rows are placed within their panel. The
    // panel's centre is at y -90, so the temperature row at 180 gives 90, overcast at -30 gives
    // -120 and wind at -240 gives -330. Moving the panel or a row means moving its anchor too.
    screen.positionMain = &Anchor(content, "PositionMain", Vector2(0.0f, -600.0f));
    screen.positionCash = &Anchor(content, "PositionCash", Vector2(-440.0f, 330.0f));
    screen.positionThermo = &Anchor(content, "PositionThermo", Vector2(440.0f, 90.0f));
    screen.positionOvercast = &Anchor(content, "PositionOvercast", Vector2(440.0f, -120.0f));
    screen.positionWind = &Anchor(content, "PositionWind", Vector2(440.0f, -330.0f));
    skyvane::CheckBetItemScenario* owner = &scenario;
    // The button starts where PositionMain is. Its action holds a plain pointer to the scenario,
    // which lives on another object and so must not be destroyed before the button.
    GameObject& button =
        IconButton(content, "Btn_showBetItem", "UI/Claim/AddItem", Vector2(0.0f, -600.0f), 170.0f,
                   [owner] { owner->Btn_showBetItem(); });
    screen.buttonImage = button.GetComponent<Image>();
    // The child "Icon" is made by IconButton and is used here without a check, so renaming it
    // there would break this line.
    screen.buttonIconImage = button.FindChild("Icon")->GetComponent<Image>();
    // Built without a sprite and inactive; the scenario receives the Image so it can fill and show
    // it. At 150 units it fits inside the 170-unit disc and keeps the proportions of whatever
    // picture it gets.
    Image& item =
        Picture(button, "ActiveItem", nullptr, Vector2(0.0f, 0.0f), Vector2(150.0f, 150.0f));
    item.SetPreserveAspect(true);
    item.gameObject().SetActive(false);
    scenario.activeItemImage = &item;
}

// Pairs a small info button, right of the item button, with the text panel that it opens and
// closes through the screen's logic.
void ItemDescription(GameObject& content, skyvane::CheckBetDetails& screen) {
    skyvane::CheckBetDetails* owner = &screen;
    IconButton(content, "Btn_ChangeDescriptionCanvasVisibility", "UI/Game/Info",
               Vector2(170.0f, -600.0f), 90.0f,
               [owner] { owner->Btn_ChangeDescriptionCanvasVisibility(); });
    // Spans y -510 to -250 and so overlaps the parameter panel, which reaches down to -460. Hence
    // the opaque picture, and hence its creation after that panel.
    Image& panel = Panel(content, "ItemDescription", Vector2(0.0f, -380.0f),
                         Vector2(900.0f, 260.0f), PanelPlace::OverTexts);
    Label(panel.gameObject(), "Text", "details.item.help", Vector2(0.0f, 0.0f),
          Vector2(820.0f, 220.0f), 40.0f, kBodyText);
    panel.gameObject().SetActive(false);
    screen.itemDescriptionCanvas = &panel.gameObject();
}

// --- The item's card view ------------------------------------------------------------------------

// A state machine of triggers that each scale the object from one size to another.
std::shared_ptr<engine::AnimatorController> Scaling(
    std::initializer_list<std::pair<const char*, std::pair<float, float>>> triggers) {
    using engine::AnimationTrack;
    auto made = std::make_shared<engine::AnimatorController>();
    // "Rest" has no tracks, so the object keeps the scale it has until the first trigger fires.
    engine::AnimatorState rest;
    rest.name = "Rest";
    made->states.push_back(rest);
    // A trigger gives its name to a parameter, a state and the transition's destination, so the
    // three always match. For example {"AddItemToBet", {1.0f, 0.2f}} makes a state that shrinks
    // the object from full size to a fifth in 0.3 seconds. No state leads back to "Rest"; another
    // trigger is what ends it.
    for (const auto& [trigger, sizes] : triggers) {
        made->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0.0f});
        engine::AnimatorState state;
        state.name = trigger;
        state.duration = 0.3f;
        state.tracks.push_back(
            AnimationTrack::Scale("", {{0.0f, Vector3(sizes.first, sizes.first, 1.0f)},
                                       {0.3f, Vector3(sizes.second, sizes.second, 1.0f)}}));
        engine::AnimatorTransition start;
        start.destination = trigger;
        start.conditions.push_back({engine::AnimatorConditionMode::If, trigger});
        // Lets a trigger that fires again while its state is current restart the scaling from the
        // first size.
        start.canTransitionToSelf = true;
        made->anyStateTransitions.push_back(start);
        made->states.push_back(state);
    }
    made->defaultState = "Rest";
    return made;
}

// The card: it grows in, shrinks away, and drops when the lifebelt goes onto the bet.
std::shared_ptr<const engine::AnimatorController> CardAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // Scaling returns a controller that can still be changed, so the extra parameter is added
        // here, before the result is shared as const.
        auto made = Scaling({{"enterScreenSelectedMiddleRight", {0.6f, 1.0f}},
                             {"leaveScreenSelectedMiddleRight", {1.0f, 0.0f}}});
        made->parameters.push_back({"turnAroundCard", engine::AnimatorParameterType::Bool, 0.0f});
        return made;
    }();
    return controller;
}

// Drives the card's root, while CardAnimations drives the body below it, so the two scales
// multiply: a body at 1 under a root at 0.2 appears at a fifth. "isNotPlayerCard" goes from 1 to
// 1, which puts a root that was shrunk earlier back to full size.
std::shared_ptr<const engine::AnimatorController> CardRootAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller =
        Scaling({{"isNotPlayerCard", {1.0f, 1.0f}},
                 {"AddItemToBet", {1.0f, 0.2f}},
                 {"HideItemSuddenly", {1.0f, 0.0f}}});
    return controller;
}

// The template holds a function that builds a fresh card whenever it is run. The root carries
// ItemCard and the outer animator; its child "Body" carries the visible card and the inner one.
engine::Template ItemCardTemplate() {
    return engine::Template("BetItemCard", []() -> GameObject& {
        GameObject& root = GameObject::Create("BetItemCard");
        engine::GetTransform(root);
        root.AddComponent<engine::Animator>().SetController(CardRootAnimations());
        auto& item = root.AddComponent<skyvane::ItemCard>();
        GameObject& body = root.AddChild("Body");
        engine::GetTransform(body);
        auto& card = body.AddComponent<engine::Card>();
        card.size = Vector2(48.0f, 68.0f);
        card.sortingOrder = kCardOrder;
        body.AddComponent<engine::Animator>().SetController(CardAnimations());
        item.spriteOfCard = &card;
        item.cardObject = &body;
        // The name and the short text sit inside the front picture's frame.
        item.title = &CardLabel(card, "Title", engine::CardSide::Front, Vector2(0.0f, -20.5f),
                                Vector2(42.0f, 7.0f), 56.0f, kBodyText, kCardLabelOrder);
        item.title->SetFontStyle(engine::FontStyle::Bold);
        // With the card's centre at 0, the title covers y -24 to -17 and this text -30 to -24, so
        // they meet without overlapping and stay above the card's lower edge at -34. A width of 42
        // leaves 3 units at either side of the 48-wide card.
        item.descriptionSmall =
            &CardLabel(card, "DescriptionSmall", engine::CardSide::Front, Vector2(0.0f, -27.0f),
                       Vector2(42.0f, 6.0f), 36.0f, kMutedText, kCardLabelOrder);
        return root;
    });
}

// Builds the canvas behind and around the card and hands its texts and buttons to the scenario.
// The card itself is not made here; the end of the function merely sets where it will stand.
void CardView(skyvane::CheckBetItemScenario& scenario, engine::Vector3 position) {
    GameObject& view = CanvasInFront("CheckBetItemCanvas", position);
    auto& group = view.AddComponent<engine::CanvasGroup>();
    // The group starts closed to input, and the object is made inactive at the end. Opening the
    // view therefore takes more than the fade flag: the object must be active and the group must
    // accept presses.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    view.AddComponent<engine::Animator>().SetController(CanvasFadeAnimations());
    scenario.canvasWithCheckBetItem = &view;
    skyvane::CheckBetItemScenario* owner = &scenario;

    // Opaque, so that the screen's own texts do not read through the card's.
    Image& dim = engine::AddWidget<Image>(view, "Dim");
    dim.SetColor(Hex("1F2437"));
    Stretch(dim.rectTransform());
    Text& title =
        LineLabel(view, "Title", "", Vector2(0.0f, 700.0f), Vector2(860.0f, 110.0f), 72.0f, kWhite);
    title.SetFontStyle(engine::FontStyle::Bold);
    scenario.titleText = &title;

    // A tap on the card turns it.
    Image& turn = engine::AddWidget<Image>(view, "TurnAroundCard");
    // Fully transparent but still a pointer target, so it catches taps where the card is seen. It
    // shares kCardY with the card's place below, which keeps the two aligned.
    turn.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(turn.rectTransform(), Vector2(0.0f, kCardY), Vector2(600.0f, 820.0f));
    turn.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        turn.gameObject(), [owner] { owner->TurnAroundCard(); });

    Image& info = Panel(view, "ItemInfo", Vector2(0.0f, -420.0f), Vector2(920.0f, 200.0f),
                        PanelPlace::OverTexts);
    scenario.itemMoreNameText = &LineLabel(info.gameObject(), "Name", "", Vector2(0.0f, 50.0f),
                                           Vector2(820.0f, 70.0f), 48.0f, kBodyText);
    scenario.itemMoreNameText->SetFontStyle(engine::FontStyle::Bold);
    scenario.itemMoreDescriptionText =
        &Label(info.gameObject(), "Description", "", Vector2(0.0f, -35.0f), Vector2(840.0f, 100.0f),
               34.0f, kMutedText);
    GameObject& select =
        first_run::ActionButton(view, "Btn_select", "use", Vector2(0.0f, -620.0f),
                                Vector2(520.0f, 150.0f), [owner] { owner->Btn_select(); });
    scenario.buttonSelect = &select;
    // Takes the Text found inside the button, so that the scenario can change the wording that
    // starts out as "use".
    scenario.buttonMiddleText = select.GetComponentInChildren<Text>();
    first_run::ActionButton(
        view, "Btn_back", "back", Vector2(0.0f, -790.0f), Vector2(380.0f, 120.0f),
        [owner] { owner->Btn_back(); }, "UI/ButtonSecondary");
    // Switched off last, once all its children are in place.
    view.SetActive(false);

    // The card stands on the scenario's object, in front of the view, at the card's scale.
    engine::Transform& place = engine::GetTransform(scenario.gameObject());
    // The scenario's object gets the same origin as the view, raised by kCardY and moved one unit
    // towards the camera. Its scale applies to whatever is placed under it.
    place.SetPosition(position + Vector3(0.0f, kCardY, -1.0f));
    place.SetLocalScale(Vector3(kCardScale, kCardScale, 1.0f));
}

}  // namespace

// Wires the screen in a fixed order: logic and glows come first because the helpers write into
// them, then the content, then the item scenario, whose address the item button and the card view
// capture. The returned logic belongs to the screen object and keeps a pointer to backScreen,
// which must stay alive.
skyvane::CheckBetDetails& BuildBetDetailsScreen(engine::Vector3 position,
                                                skyvane::ScreenController& backScreen) {
    GameObject& screen = SliderScreen("BetDetailsScreen", position);
    auto& logic = screen.AddComponent<skyvane::CheckBetDetails>();
    logic.slideToThisScreenOnBack = &backScreen;
    logic.keyCanvasTemplate = KeyScreenTemplate();
    logic.transparentColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto& glows = screen.AddComponent<skyvane::PlaceBetGlows>();
    logic.betGlows = &glows;

    // The zero size does not matter, since Stretch then fits the content to the screen.
    GameObject& content = Widget(screen, "Content", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(content));
    // SliderScreen has already attached the navigation controller, which BackKeyOf needs at this
    // point. The arrow then does the same as the back key.
    BackButton(content, BackArrow::Corner, BackKeyOf(screen));
    Heading(content, "details.title", Vector2(0.0f, 700.0f));
    skyvane::CheckBetDetails* owner = &logic;
    IconButton(content, "Btn_ChangeKeyCanvasVisibility", "UI/Game/Info", Vector2(445.0f, 700.0f),
               100.0f, [owner] { owner->Btn_ChangeKeyCanvasVisibility(); });
    Text& where = LineLabel(content, "LocationDate", "", Vector2(0.0f, 590.0f),
                            Vector2(960.0f, 64.0f), 42.0f, kWhite);
    where.SetFontStyle(engine::FontStyle::Bold);
    logic.locationDateText.emplace_back(&where);
    glows.flashyGoldTime =
        &Glow(content, "TimeGlow", Vector2(0.0f, 590.0f), Vector2(900.0f, 140.0f));
    Summary(content, logic, glows);
    Parameters(content, logic, glows);

    // The scenario gets an object of its own, outside the screen, because CardView scales that
    // object twelvefold and the screen's widgets must not be scaled with it.
    GameObject& items = GameObject::Create("CheckBetItemScenario");
    auto& scenario = items.AddComponent<skyvane::CheckBetItemScenario>();
    scenario.itemTemplate = ItemCardTemplate();
    scenario.lifebeltItemId = std::string(skyvane::ItemIds::Lifebelt);
    // The two scripts point at each other, and both links are set before the builders below run.
    scenario.checkBetDetails = &logic;
    logic.checkBetItemScenarioScript = &scenario;
    ItemButton(content, logic, scenario);
    ItemDescription(content, logic);
    CardView(scenario, position);
    // Added last, so that the spinner comes after the content's other widgets and is drawn over
    // them.
    logic.loading = &BusyIndicator(content, "Loading", Vector2(0.0f, 0.0f), 150.0f);
    return logic;
}

}  // namespace scenes::game
