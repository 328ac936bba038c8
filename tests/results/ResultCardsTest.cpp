// The small result pieces on the manual clock: the resolved-bet and observed-weather panels, the
// compact list of placed bets with its countdown cards, the claim card's slides and skip, and
// the forecast label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bets/BetServer.h"
#include "core/settings/SettingsManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "results/ui/BetCheckPlacedBetElement.h"
#include "results/ui/BetCheckPlacedBetsArea.h"
#include "results/ui/BetClaimCard.h"
#include "results/ui/BetClaimCardScenario.h"
#include "results/ui/BetNotificationActualWeather.h"
#include "results/ui/BetNotificationElement.h"
#include "results/ui/BetPlacedForecastAnimation.h"

namespace {

using engine::GameObject;
using engine::Text;
using namespace skyvane;

// 2026-01-01T12:00:00Z, where the manual clock starts.
constexpr double kNow = 1767268800.0;

Text& AddLabel(GameObject& parent, const std::string& name) {
    return engine::AddWidget<Text>(parent, name);
}

// Gives each test its own engine and an empty in-memory preference store. The constructor body
// runs once both members exist, and the destructor body runs before either is destroyed, so
// PlayerPrefs points at the store only while the store is alive.
class ResultCardsTest : public ::testing::Test {
protected:
    ResultCardsTest() {
        engine::PlayerPrefs::SetStore(&store);
        // The store has to be installed first, or this write would go elsewhere. With the value 3
        // the tests below expect wind numbers to appear unconverted, 5 to 15 as "5\n15", with the
        // unit "km/h".
        engine::PlayerPrefs::SetInt(SettingsManager::windspeedPrefsName, 3);
    }
    ~ResultCardsTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
};

TEST(BetNotificationElementWind, EqualBoundsWinOverTheOtherRules) {
    struct Case {
        int min;
        int max;
        const char* shown;
    };
    // Each case pins one branch. Equal bounds are settled first, so 0 to 0 gives "0" and not "<0".
    // After that an upper bound of zero or less gives "<" and that bound, ignoring the lower one:
    // 3 to 0 is "<0". An upper bound of 1000 counts as open and gives ">10", while 999 is still
    // written out as a range.
    for (const Case& c : {Case{5, 5, "5"}, Case{0, 0, "0"}, Case{3, 0, "<0"}, Case{-2, -1, "<-1"},
                          Case{3, 7, "3\n7"}, Case{10, 999, "10\n999"}, Case{10, 1000, ">10"}}) {
        EXPECT_EQ(BetNotificationElement::WindRangeText(c.min, c.max), c.shown)
            << c.min << " to " << c.max;
    }
}

TEST_F(ResultCardsTest, TheResolvedBetPanelWritesItsStakeRewardAndTemperature) {
    GameObject& panel = GameObject::Create("Panel");
    auto& element = panel.AddComponent<BetNotificationElement>();
    element.temperatureText = &AddLabel(panel, "Temperature");
    element.windspeedText = &AddLabel(panel, "Wind");
    element.windspeedUnits = &AddLabel(panel, "Units");
    element.wagerText = &AddLabel(panel, "Wager");
    element.winText = &AddLabel(panel, "Win");
    // After the sky come the temperature, both wind bounds, the stake and the reward. The numbers
    // all differ, so two swapped arguments would show up in a label. Amounts are expected without
    // a thousands separator, 12345 as "$12345".
    element.Setup(engine::DateTime::Now(), WeatherOvercast::Rain, -4, 5, 15, 1500, 12345);
    EXPECT_EQ(element.temperatureText->text(), "-4°");
    EXPECT_EQ(element.windspeedText->text(), "5\n15");
    EXPECT_EQ(element.windspeedUnits->text(), "km/h");
    EXPECT_EQ(element.wagerText->text(), "BET\n$1500");
    EXPECT_EQ(element.winText->text(), "REWARD\n$12345");
}

TEST_F(ResultCardsTest, TheObservedWeatherPanelJoinsTheWindLabelAndItsUnit) {
    GameObject& panel = GameObject::Create("Panel");
    auto& weather = panel.AddComponent<BetNotificationActualWeather>();
    weather.locationDateText = &AddLabel(panel, "Where");
    weather.temperatureText = &AddLabel(panel, "Temperature");
    weather.windspdText = &AddLabel(panel, "Wind");
    weather.windLabelText = &AddLabel(panel, "WindLabel");
    weather.overcastImage = &engine::AddWidget<engine::Image>(panel, "Sky");
    // The picture starts fully transparent so that the last check proves Setup made it opaque.
    // With an opaque start that check could pass without Setup touching the colour.
    weather.overcastImage->SetColor(engine::Color(1, 1, 1, 0));
    weather.Setup("pl, Warsaw", engine::DateTime::Now(), WeatherOvercast::Clear, 21, 12);
    // Only the place and the time are pinned, which leaves the date format between them free. No
    // frame has been stepped yet, so the clock still stands at its noon start.
    EXPECT_TRUE(weather.locationDateText->text().starts_with("pl, Warsaw\n"));
    EXPECT_TRUE(weather.locationDateText->text().ends_with(" 12:00"));
    EXPECT_EQ(weather.temperatureText->text(), "21°");
    EXPECT_EQ(weather.windspdText->text(), "12");
    EXPECT_EQ(weather.windLabelText->text(), "windkm/h");
    EXPECT_EQ(weather.overcastImage->color(), engine::Color(1, 1, 1, 1));
}

// Builds the bets area with two templates whose cards differ by object name. The tests recognise a
// filled or a free slot by that name alone, so renaming a card in a template breaks the expected
// lists.
class PlacedBetsTest : public ResultCardsTest {
protected:
    PlacedBetsTest() {
        GameObject& root = GameObject::Create("PlacedBets");
        area = &root.AddComponent<BetCheckPlacedBetsArea>();
        area->content = &engine::AddWidget<engine::RectTransform>(root, "Content");
        area->placedBetsText = &AddLabel(root, "Count");
        // The template runs this function for every card it makes, so each placed bet gets its own
        // object and labels. The labels must be wired here because the element is filled from the
        // bet right after it is made.
        area->betElementTemplate = engine::Template("Placed", []() -> GameObject& {
            GameObject& card = GameObject::Create("Placed");
            auto& element = card.AddComponent<BetCheckPlacedBetElement>();
            element.temperatureText = &AddLabel(card, "Temperature");
            element.windspeedText = &AddLabel(card, "Wind");
            element.wagerText = &AddLabel(card, "Wager");
            element.timeLeftText = &AddLabel(card, "TimeLeft");
            return card;
        });
        area->emptyBetElementTemplate = engine::Template("Empty", []() -> GameObject& {
            GameObject& card = GameObject::Create("Empty");
            card.AddComponent<BetCheckEmptyBetElement>();
            return card;
        });
    }
    // Sets only the fields the tests look at. The end is in seconds since 1970, on the same scale
    // as kNow, so Bet(kNow + 3600) has an hour left.
    static BetServerElement Bet(double timeends) {
        BetServerElement bet;
        bet.timeends = timeends;
        bet.tempmax = 22;
        bet.windspdmin = 5;
        bet.windspdmax = 15;
        bet.cashonbet = 150;
        return bet;
    }
    // Lists the children in their order under the content, so one comparison covers both the
    // number of cards and their sequence. A card that is still attached is counted too.
    std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (const auto& child : area->content->gameObject().children()) {
            names.push_back(child->name);
        }
        return names;
    }
    // Needs at least one child, and that child must be a placed bet: front() on an empty list is
    // undefined, and an "Empty" card has no such component to dereference. Call it after a Setup
    // with at least one bet.
    BetCheckPlacedBetElement& FirstCard() const {
        return *area->content->gameObject()
                    .children()
                    .front()
                    ->GetComponent<BetCheckPlacedBetElement>();
    }

    BetCheckPlacedBetsArea* area = nullptr;
};

TEST_F(PlacedBetsTest, FreeSlotsAreFilledWithEmptyCardsUpToTheSlotCount) {
    // One bet against three slots leaves 3 - 1 = 2 empty cards, which come after the placed one.
    area->Setup(std::vector<BetServerElement>{Bet(kNow + 3600)});
    EXPECT_EQ(area->placedBetsText->text(), "YOUR BETS: <b>1/3</b>");
    EXPECT_EQ(Cards(), (std::vector<std::string>{"Placed", "Empty", "Empty"}));
    EXPECT_EQ(FirstCard().temperatureText->text(), "22");
    EXPECT_EQ(FirstCard().windspeedText->text(), "5\n15");
    EXPECT_EQ(FirstCard().wagerText->text(), "<size=8>BET</size>\n$150");

    engine.Step();
    // Four bets exceed the three slots. None is dropped, no empty card is added and the count
    // reads "4/3", so the slot count is a minimum for the cards and not a limit on the bets.
    area->Setup(std::vector<BetServerElement>(4, Bet(kNow + 3600)));
    // A frame passes between Setup and the reading of the cards, so that the cards of the previous
    // Setup have left the content by then.
    engine.Step();
    EXPECT_EQ(area->placedBetsText->text(), "YOUR BETS: <b>4/3</b>");
    EXPECT_EQ(Cards(), std::vector<std::string>(4, "Placed")) << "the old cards are gone";

    engine.Step();
    // No list at all is treated like an empty one: the count is 0 and all three slots are empty.
    area->Setup(std::nullopt);
    engine.Step();
    EXPECT_EQ(area->placedBetsText->text(), "YOUR BETS: <b>0/3</b>");
    EXPECT_EQ(Cards(), std::vector<std::string>(3, "Empty"));
}

TEST_F(PlacedBetsTest, ACardCountsDownWithItsDaysAndStopsAtResolved) {
    // One day, two hours, three minutes and four seconds: 86400 + 7200 + 180 + 4 = 93784 seconds.
    const double ends = kNow + 86400 + 2 * 3600 + 3 * 60 + 4;
    area->Setup(std::vector<BetServerElement>{Bet(ends)});
    BetCheckPlacedBetElement& card = FirstCard();
    EXPECT_EQ(card.timeLeftText->text(), "1d 02:03:04") << "written at once";
    engine.StepSeconds(1.0, 0.25);
    EXPECT_EQ(card.timeLeftText->text(), "1d 02:03:03");
    // One second has already passed, and this adds 93784 - 2 = 93782 more, which leaves exactly
    // one. The day part has vanished by then, so the text is "00:00:01" and not "0d 00:00:01".
    engine.StepSeconds(86400.0 + 2 * 3600 + 3 * 60 + 4 - 2.0, 1.0);
    EXPECT_EQ(card.timeLeftText->text(), "00:00:01");
    // Runs one second past the end. The text must stay at "RESOLVED" without going negative, and
    // the card must have cancelled its repeating call, which the next check reads from IsInvoking.
    engine.StepSeconds(2.0, 0.5);
    EXPECT_EQ(card.timeLeftText->text(), "RESOLVED");
    EXPECT_FALSE(card.IsInvoking());
}

TEST(PlacedBetTimeLeft, DaysShowOnlyWhenThereIsOne) {
    // One second short of a day shows no day part. In the next case the days appear without
    // padding, while hours, minutes and seconds keep two digits.
    EXPECT_EQ(BetCheckPlacedBetElement::TimeLeftText(engine::TimeSpan(0, 23, 59, 59)), "23:59:59");
    EXPECT_EQ(BetCheckPlacedBetElement::TimeLeftText(engine::TimeSpan(3, 0, 0, 5)), "3d 00:00:05");
}

engine::AnimatorState State(std::string name, float duration = 0.0f) {
    engine::AnimatorState state;
    state.name = std::move(name);
    state.duration = duration;
    return state;
}

// A card that slides in over a second and off over a second, its hooks on the two states.
std::shared_ptr<const engine::AnimatorController> CardSlides() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The trigger names must equal the slideCardIn and slideCardOff strings that ClaimCardTest
    // gives the scenario, or the card would never leave its resting states.
    controller->parameters = {{"slideIn", engine::AnimatorParameterType::Trigger, 0.0f},
                              {"slideOff", engine::AnimatorParameterType::Trigger, 0.0f}};
    engine::AnimatorState waiting = State("Waiting");
    waiting.transitions.push_back({"slideIn", {{engine::AnimatorConditionMode::If, "slideIn"}}});
    engine::AnimatorState in = State("slideIn", 1.0f);
    in.behaviours.push_back(std::make_shared<ClaimBetCardAnimSlideIn>());
    // This transition has no condition and is taken when the state has played to its end, so the
    // card moves on to "Shown" by itself after one second at normal speed. "Shown" itself is left
    // only on the slideOff trigger.
    in.transitions.push_back({"Shown", {}, true, 1.0f});
    engine::AnimatorState shown = State("Shown");
    shown.transitions.push_back({"slideOff", {{engine::AnimatorConditionMode::If, "slideOff"}}});
    engine::AnimatorState off = State("slideOff", 1.0f);
    off.behaviours.push_back(std::make_shared<ClaimBetCardAnimSlideOff>());
    off.transitions.push_back({"Gone", {}, true, 1.0f});
    engine::AnimatorState gone = State("Gone");
    // The list takes copies, so every transition and behaviour has to be added to the local states
    // before this line. Later changes to them would not reach the controller.
    controller->states = {waiting, in, shown, off, gone};
    return controller;
}

engine::Template Card(const std::string& face) {
    // The name is captured by value because the function is kept in the template and runs after
    // the caller's string may be gone. Each card also gets a newly built controller, so two cards
    // share no behaviours.
    return engine::Template(face, [face]() -> GameObject& {
        GameObject& card = GameObject::Create(face);
        card.AddComponent<BetClaimCard>();
        card.AddComponent<engine::Animator>().SetController(CardSlides());
        return card;
    });
}

class ClaimCardTest : public ResultCardsTest {
protected:
    ClaimCardTest() {
        GameObject& root = GameObject::Create("ClaimCard");
        scenario = &root.AddComponent<BetClaimCardScenario>();
        scenario->winCardTemplate = Card("WinCard");
        scenario->loseCardTemplate = Card("LoseCard");
        scenario->slideCardIn = "slideIn";
        scenario->slideCardOff = "slideOff";
        scenario->claimBetCardBackground = &engine::AddWidget<engine::Image>(root, "Background");
        // Switched off here so that the check after Prepare shows that Prepare turned it on.
        scenario->claimBetCardBackground->SetRaycastTarget(false);
        // The handlers append to events through this fixture. Since subscriptions is declared
        // after events, it is destroyed first.
        subscriptions.push_back(
            scenario->OnCardSlideInComplete.Subscribe([this] { events.push_back("in"); }));
        subscriptions.push_back(
            scenario->OnCardSlideOffComplete.Subscribe([this] { events.push_back("off"); }));
    }
    // Dereferences the spawned card, so it may be called only between Prepare and Close.
    std::string CardState() const {
        return scenario->SpawnedCard()->GetComponent<engine::Animator>()->currentStateName();
    }

    BetClaimCardScenario* scenario = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ClaimCardTest, TheChosenFaceSlidesInAndOffWhileItsBackgroundCatchesThePointer) {
    scenario->Setup(BetClaimCardScenario::CardToSpawn::Win);
    // Setup chooses the face, then Prepare spawns it and starts the slide. No Go is needed: the
    // card is already in "slideIn" half a second later.
    scenario->Prepare();
    ASSERT_NE(scenario->SpawnedCard(), nullptr);
    EXPECT_EQ(scenario->SpawnedCard()->name, "WinCard");
    EXPECT_TRUE(scenario->claimBetCardBackground->raycastTarget());
    engine.StepSeconds(0.5, 0.1);
    EXPECT_EQ(CardState(), "slideIn");
    EXPECT_TRUE(events.empty());
    // Brings the total to 1.1 seconds, just past the one-second slide, so the completion event
    // must have arrived exactly once.
    engine.StepSeconds(0.6, 0.1);
    EXPECT_EQ(CardState(), "Shown");
    EXPECT_EQ(events, std::vector<std::string>{"in"});

    scenario->Go();
    engine.Step();
    EXPECT_EQ(CardState(), "Shown") << "Go slides in only a card that is not in";
    // The background lets the pointer through as soon as the slide off is asked for, before any
    // frame of it has played.
    scenario->SlideOff();
    EXPECT_FALSE(scenario->claimBetCardBackground->raycastTarget());
    engine.StepSeconds(1.2, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"in", "off"}));
    scenario->Close();
    engine.Step();
    EXPECT_EQ(scenario->SpawnedCard(), nullptr);
}

TEST_F(ClaimCardTest, ATapPlaysTheCardAHundredTimesFasterForAFractionOfASecond) {
    scenario->Setup(BetClaimCardScenario::CardToSpawn::Lose);
    scenario->Prepare();
    EXPECT_EQ(scenario->SpawnedCard()->name, "LoseCard");
    auto* animator = scenario->SpawnedCard()->GetComponent<engine::Animator>();
    engine.Step(0.01);
    scenario->Btn_skipCardAnimation();
    EXPECT_EQ(animator->speed, 100.0f);
    // At a hundred times the speed, 0.14 s covers 14 seconds of animation, yet only "in" is
    // recorded: the card waits in "Shown" because nothing has fired slideOff.
    engine.StepSeconds(0.14, 0.01);
    EXPECT_EQ(animator->speed, 100.0f);
    EXPECT_EQ(events, std::vector<std::string>{"in"}) << "the second of sliding took 0.01 s";
    // Now 0.16 s after the tap the speed is back to normal, so the boost has to end between 0.14
    // and 0.16 s.
    engine.StepSeconds(0.02, 0.01);
    EXPECT_EQ(animator->speed, 1.0f);
}

TEST_F(ResultCardsTest, TheForecastLabelShowsAfterItsDelayAndHidesWhenSwitchedOff) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Play", engine::AnimatorParameterType::Trigger, 0.0f}};
    engine::AnimatorState idle = State("Idle");
    idle.transitions.push_back({"Playing", {{engine::AnimatorConditionMode::If, "Play"}}});
    controller->states = {idle, State("Playing", 5.0f)};

    GameObject& root = GameObject::Create("Forecast");
    // Placed before the label component is added and the first frame runs, because this is the
    // position the label must return to at the end.
    engine::GetRectTransform(root).SetLocalPosition({10, 20, 0});
    root.AddComponent<engine::Animator>().SetController(controller);
    Text& text = AddLabel(root, "Text");
    text.gameObject().SetActive(false);
    auto& label = root.AddComponent<BetPlacedForecastAnimation>();
    engine.Step();

    label.Play(0.5f);
    // 0.4 s is still short of the 0.5 s delay. The next 0.2 s passes it, and the five-second
    // "Playing" state is then sure to be still running.
    engine.StepSeconds(0.4, 0.1);
    EXPECT_FALSE(text.gameObject().activeSelf());
    engine.StepSeconds(0.2, 0.1);
    EXPECT_TRUE(text.gameObject().activeSelf());
    EXPECT_EQ(root.GetComponent<engine::Animator>()->currentStateName(), "Playing");

    // Moves the object away from its place so that the last check can tell a restored position
    // from one that never changed.
    engine::GetRectTransform(root).SetLocalPosition({300, 400, 0});
    root.SetActive(false);
    // activeSelf is the text's own flag and does not follow the parent's, so false here means the
    // label switched the text off itself.
    EXPECT_FALSE(text.gameObject().activeSelf());
    EXPECT_EQ(engine::GetRectTransform(root).localPosition(), engine::Vector3(10, 20, 0));
}

}  // namespace
