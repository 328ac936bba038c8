// The bet details screen and the item of a placed bet as the game scene builds them, with the
// real managers on the manual clock and the scripted network: the station and forecast look-up,
// the texts, the item's multiplier, highlights and button place, the forecast's hits, the card
// view with the player's card or the lifebelt offer, and adding a lifebelt with its answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/UserInventoryDataObject.h"
#include "bets/BetServer.h"
#include "bets/ui/ItemCard.h"
#include "core/popup/PopupManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "results/ResultScreensFixture.h"
#include "results/ui/CheckBetDetails.h"
#include "results/ui/CheckBetItemScenario.h"
#include "screens/ui/general/OverlayCanvasScript.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;
using namespace results_testing;
using skyvane::BetServerElement;

// Shared by the scripted answers and the request counts, so both always refer to the same address
// for a bet.
std::string PredictionUrl(const std::string& id) {
    return kBets + "/bet/" + id + "/weather-prediction";
}
// Builds the answer body in the shape the screen reads, with the values nested under "prediction".
// The timestamp equals the end time that Bet gives its bet.
std::string Prediction(int temperature, int windspeed, int overcast) {
    return json{{"prediction",
                 {{"temperature", temperature},
                  {"windspeed", windspeed},
                  {"overcast", overcast},
                  {"timestamp", static_cast<long long>(kNow + 3600)}}}}
        .dump();
}

// Adds to the shared fixture a default forecast for bet b1, an overlay with a bank, and helpers to
// open the screen with a bet and read its state. The usual order is to script answers, wake signed
// in, set the owned lifebelts, open the bet and then press the item buttons. A test that wants
// another forecast scripts it after SetUp, which replaces the default.
class BetDetailsScreenTest : public ResultScreensTest {
protected:
    void SetUp() override {
        ResultScreensTest::SetUp();
        Answer(PredictionUrl("b1"), Prediction(22, 10, 2));
        // The overlay is built in a stored function because details is needed to attach it. Until
        // that function has run, bank is null. The bank starts inactive, so finding it active
        // later proves that it was opened.
        more = [this] {
            GameObject& overlay = engine::GameObject::Create("Overlay");
            bank = &overlay.AddChild("Bank");
            bank->SetActive(false);
            auto& script = overlay.AddComponent<skyvane::OverlayCanvasScript>();
            script.bankOverlay = bank;
            details->checkBetItemScenarioScript->overlayCanvasScript = &script;
        };
    }
    using GameObject = engine::GameObject;

    // The bet reaches the screen as a row hands it over.
    void Open(const BetServerElement& bet) {
        // The bet travels as a std::any, so its type must be exactly BetServerElement; another
        // type leaves the screen cleared. The ASSERT_EQ below ends only this helper, not the
        // calling test.
        navigator->SlideToScreen(Screen("BetDetailsScreen"), std::any(bet), 0.0f, false);
        engine.StepFrames(8);
        ASSERT_EQ(ActiveName(), "BetDetailsScreen");
    }
    // The id b1 has to match the forecast scripted in SetUp. Without an argument the bet carries
    // an empty list of items, which is the state that offers a lifebelt.
    static BetServerElement Bet(const std::vector<std::string>& items = {}) {
        json bet = ActiveBet("b1", kNow + 3600);
        bet["items"] = items;
        return BetServerElement(bet);
    }
    // Replaces the whole inventory, so the player then owns the given lifebelts and nothing else.
    // The card view picks up the count when it is shown, not when the inventory changes.
    void Own(int lifebelts) {
        auto inventory = std::make_shared<skyvane::UserInventoryDataObject>();
        inventory->Items.push_back({"item_lifebelt", lifebelts});
        Profiles().SetCurrentUserInventory(inventory);
    }
    skyvane::CheckBetItemScenario& Items() const { return *details->checkBetItemScenarioScript; }
    std::string Text(const engine::Ref<skyvane::WeatherParameterScrollElement>& element) const {
        return element->m_textFieldValue->text();
    }
    engine::Vector3 ButtonAt() const { return details->buttonImage->rectTransform().position(); }
    engine::Vector3 Anchor(const engine::Ref<engine::RectTransform>& anchor) const {
        return anchor->position();
    }
    // Returns "none" when no popup is active, so a missing popup fails as a plain text difference
    // and an old message is not read by mistake.
    std::string Popup() const {
        skyvane::PopupManager* popups = skyvane::PopupManager::Instance();
        return popups->IsPopupActive() ? popups->popupScreen->textMessage->text() : "none";
    }

    GameObject* bank = nullptr;
};

TEST_F(BetDetailsScreenTest, TheBetShowsItsStationStakeOddsWinAndModifiersBesideTheForecast) {
    WakeSignedIn();
    Open(Bet());
    EXPECT_EQ(details->locationDateText[0]->text(), "PL, Warsaw, Today 13:00");
    EXPECT_EQ(details->wagerText[0]->text(), "<sprite=0>500");
    EXPECT_EQ(details->oddsText[0]->text(), "x 2.47");
    EXPECT_EQ(details->winText[0]->text(), "<sprite=0>1,234");
    EXPECT_EQ(details->temperatureOddsText->text(), "1.5");
    EXPECT_EQ(details->overcastOddsText->text(), "1.2");
    EXPECT_EQ(details->windspeeedOddsText->text(), "1.4");
    // Temperatures are written one under the other with the higher one first.
    EXPECT_EQ(Text(details->temperatureChosen), "22°\n18°");
    EXPECT_EQ(Text(details->temperaturePredicted), "22°");
    EXPECT_EQ(Text(details->windspeedPredicted), "10 <size=10>km/h</size>");
    EXPECT_EQ(details->overcastChosen->Value(), 2);
    EXPECT_EQ(details->overcastPredicted->Value(), 2);
    // The forecast of 22 degrees, 10 km/h and clouds agrees with every choice.
    for (const auto* chosen : {&details->temperatureChosen, &details->windspeedChosen}) {
        EXPECT_EQ((*chosen)->backgroundHighlightImage->color(), (*chosen)->predictedHighlightColor);
    }
    EXPECT_EQ(details->overcastChosen->backgroundHighlightImage->color(),
              details->overcastChosen->predictedHighlightColor);
    // One look-up per opening, and the loading count back at 0, meaning that every loading started
    // has also been ended.
    EXPECT_EQ(SentTo(PredictionUrl("b1")).size(), 1u);
    EXPECT_EQ(details->loading->loadings, 0);
}

// One row of the table: the bounds the player chose, the forecast set against them, and whether
// each of the two choices should light up.
struct Hit {
    int tempmin, tempmax, forecast;
    int windmin, windmax, wind;
    bool temperatureHit, windHit;
};

class BetDetailsHitsTest : public BetDetailsScreenTest,
                           public ::testing::WithParamInterface<Hit> {};

TEST_P(BetDetailsHitsTest, AChoiceLightsUpWhenTheForecastAgrees) {
    const Hit& hit = GetParam();
    // The overcast of 0 differs from the bet's 2, so that choice stays dark in every row and shows
    // that each parameter is judged alone.
    Answer(PredictionUrl("b1"), Prediction(hit.forecast, hit.wind, 0));
    json bet = ActiveBet("b1", kNow + 3600);
    bet["tempmin"] = hit.tempmin;
    bet["tempmax"] = hit.tempmax;
    bet["windspdmin"] = hit.windmin;
    bet["windspdmax"] = hit.windmax;
    WakeSignedIn();
    Open(BetServerElement(bet));
    const auto colour = [](const engine::Ref<skyvane::WeatherParameterScrollElement>& element,
                           bool lit) {
        return lit ? element->predictedHighlightColor : element->defaultHighlightColor;
    };
    EXPECT_EQ(details->temperatureChosen->backgroundHighlightImage->color(),
              colour(details->temperatureChosen, hit.temperatureHit));
    EXPECT_EQ(details->windspeedChosen->backgroundHighlightImage->color(),
              colour(details->windspeedChosen, hit.windHit));
    EXPECT_EQ(details->overcastChosen->backgroundHighlightImage->color(),
              details->overcastChosen->defaultHighlightColor)
        << "clear skies against clouds";
}

// Temperature and wind follow different rules. A temperature hits when the forecast equals one of
// the two chosen values: 21 hits for 20 and 21, but 22 misses for 20 and 23 although it lies
// between them. Wind is a range with both ends included: 10 and 20 hit for 10 to 20, while 9 and
// 21 miss.
INSTANTIATE_TEST_SUITE_P(Table, BetDetailsHitsTest,
                         ::testing::Values(Hit{20, 21, 21, 10, 20, 10, true, true},
                                           Hit{20, 23, 22, 10, 20, 20, false, true},
                                           Hit{20, 23, 20, 10, 20, 21, true, false},
                                           Hit{20, 23, 19, 10, 20, 9, false, false}));

// The anchor is a plain word: "cash" stands for the cash position, and any other text is taken as
// the main one.
struct ItemPlace {
    std::vector<std::string> items;
    int multiplier;
    const char* anchor;
    const char* odds;
    const char* win;
};

class BetDetailsItemsTest : public BetDetailsScreenTest,
                            public ::testing::WithParamInterface<ItemPlace> {};

TEST_P(BetDetailsItemsTest, TheFirstItemSetsTheMultiplierAndWhereItsButtonStands) {
    const ItemPlace& place = GetParam();
    WakeSignedIn();
    Open(Bet(place.items));
    EXPECT_EQ(details->BetOddsMultiplierFromItem(), place.multiplier);
    const std::string anchor = place.anchor;
    // Taken by reference and compared by position, because the button is moved onto one of two
    // anchor objects and not given coordinates of its own.
    const auto& expected = anchor == "cash" ? details->positionCash : details->positionMain;
    EXPECT_EQ(ButtonAt(), Anchor(expected));
    EXPECT_EQ(details->oddsText[0]->text(), place.odds);
    EXPECT_EQ(details->winText[0]->text(), place.win);
    const bool hasItem = !place.items.empty();
    EXPECT_EQ(details->buttonIconImage->gameObject().activeSelf(), !hasItem);
    // With an item the button's own image turns transparent and its icon is hidden, leaving the
    // item's image to be seen in its place. The button itself still has to be there to open the
    // card view.
    EXPECT_EQ(details->buttonImage->color(),
              hasItem ? details->transparentColor : engine::Color(1, 1, 1, 1));
    EXPECT_EQ(Items().activeItemImage->gameObject().activeSelf(), hasItem);
    EXPECT_EQ(details->betGlows->flashyGoldReward->activeSelf(), place.multiplier == 2);
    // The cash glow depends on the first item alone: with a lucky star in front of a lifebelt it
    // stays off, and the reward glow is lit by the multiplier of 2.
    EXPECT_EQ(details->betGlows->flashyGoldCash->activeSelf(),
              hasItem && place.items.front() == "item_lifebelt");
    EXPECT_EQ(Items().betId, "b1");
}

// The star doubles 2.47 to 4.94 and 1,234 to 2,468, and the lifebelt behind it changes nothing. A
// lifebelt alone moves the button to the cash but leaves the numbers; the pocket watch changes
// neither.
INSTANTIATE_TEST_SUITE_P(
    Table, BetDetailsItemsTest,
    ::testing::Values(
        ItemPlace{{"item_lucky_star", "item_lifebelt"}, 2, "cash", "x 4.94", "<sprite=0>2,468"},
        ItemPlace{{"item_lifebelt"}, 1, "cash", "x 2.47", "<sprite=0>1,234"},
        ItemPlace{{"item_pocket_watch"}, 1, "main", "x 2.47", "<sprite=0>1,234"},
        ItemPlace{{}, 1, "main", "x 2.47", "<sprite=0>1,234"}));

TEST_F(BetDetailsScreenTest, TheLuckyStarDoublesInWholeNumbersOfCash) {
    json bet = ActiveBet("b1", kNow + 3600);
    bet["odds"] = 2.5;
    // Seven digits show that doubling keeps every unit and that the result is still grouped:
    // 1,234,567 becomes 2,469,134.
    bet["cashonwin"] = 1234567;
    bet["items"] = json::array({"item_lucky_star"});
    WakeSignedIn();
    Open(BetServerElement(bet));
    EXPECT_EQ(details->oddsText[0]->text(), "x 5.00");
    EXPECT_EQ(details->winText[0]->text(), "<sprite=0>2,469,134");
    // The odds of the single parameters are doubled as well, here from 1.5 to 3.0, and not just
    // the total.
    EXPECT_EQ(details->temperatureOddsText->text(), "3.0");
}

TEST_F(BetDetailsScreenTest, WithoutAForecastTheScreenStaysClearedButForTheStation) {
    transport.On(HttpMethod::Get, PredictionUrl("b1") + "*",
                 FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    WakeSignedIn();
    Open(Bet());
    // Gives the failing request time to come to its end, so that the loading count is read after
    // the failure has been handled.
    engine.StepSeconds(4.0, 0.1);
    EXPECT_EQ(details->loading->loadings, 0);
    EXPECT_EQ(details->locationDateText[0]->text(), "PL, Warsaw, Today 13:00");
    // The stake is part of the bet and would be known, yet it stays empty: the bet's texts are
    // written once a forecast is there, while the station line does not wait for it.
    EXPECT_EQ(details->wagerText[0]->text(), "");
    EXPECT_EQ(details->oddsText[0]->text(), "");
    EXPECT_EQ(Text(details->temperatureChosen), "");
}

TEST_F(BetDetailsScreenTest, WithoutAStationTheForecastIsStillAskedFor) {
    transport.On(HttpMethod::Get, kStation + "3*",
                 FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    WakeSignedIn();
    Open(Bet());
    engine.StepSeconds(4.0, 0.1);
    EXPECT_EQ(SentTo(PredictionUrl("b1")).size(), 1u);
    // Without a station the line is the date alone, with no leading comma. The failed look-up must
    // not stop the chain, or the stake below would stay empty too.
    EXPECT_EQ(details->locationDateText[0]->text(), "Today 13:00");
    EXPECT_EQ(details->wagerText[0]->text(), "<sprite=0>500");
}

TEST_F(BetDetailsScreenTest, TheKeyLegendOpensOverTheScreenAndItsBackKeyLeadsBack) {
    WakeSignedIn();
    Open(Bet());
    details->Btn_ChangeKeyCanvasVisibility();
    engine.StepSeconds(0.5);
    EXPECT_EQ(ActiveName(), "KeyScreen");
    // The key is sent to whichever screen is active, here the legend, so this checks the legend's
    // own way back and not that of the details screen.
    navigator->GetActiveScreen()->OnBackButton();
    engine.StepSeconds(1.0);
    EXPECT_EQ(ActiveName(), "BetDetailsScreen");
}

TEST_F(BetDetailsScreenTest, AnythingButABetLeavesTheScreenClearedAndAsksNothing) {
    WakeSignedIn();
    // Counts requests to every address, after the sign-in has sent its own, so any look-up started
    // by the wrong argument would show.
    const std::size_t sent = transport.requests().size();
    // The text is a valid bet id, but the screen goes by the type of the argument and does not
    // look a bet up by its id.
    navigator->SlideToScreen(Screen("BetDetailsScreen"), std::any(std::string("b1")), 0.0f, false);
    engine.StepFrames(6);
    EXPECT_EQ(transport.requests().size(), sent);
    EXPECT_EQ(details->wagerText[0]->text(), "");
}

// --- The item of the bet -----------------------------------------------------------------------

TEST_F(BetDetailsScreenTest, ABetWithAnItemShowsThePlayersCardWithoutTheAddButton) {
    WakeSignedIn();
    Open(Bet({"item_lucky_star"}));
    Items().Btn_showBetItem();
    engine.StepFrames(2);
    skyvane::ItemCard* card = Items().ShownCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ID(), "item_lucky_star");
    EXPECT_EQ(card->title->text(), "Lucky star");
    EXPECT_EQ(Items().titleText->text(), "Your item");
    // The button adds an item to the bet, and this bet already has one, so the card is there for
    // viewing only.
    EXPECT_FALSE(Items().buttonSelect->activeSelf());
    EXPECT_TRUE(Items().canvasWithCheckBetItem->activeSelf());
    EXPECT_FALSE(Items().activeItemImage->gameObject().activeSelf()) << "the card shows instead";
}

TEST_F(BetDetailsScreenTest, ABetWithoutAnItemOffersALifebeltToBuyOrToUse) {
    WakeSignedIn();
    Open(Bet());
    Items().Btn_showBetItem();
    EXPECT_EQ(Items().ShownCard()->ID(), "item_lifebelt");
    EXPECT_EQ(Items().titleText->text(), "Add an item");
    EXPECT_TRUE(Items().buttonSelect->activeSelf());
    EXPECT_EQ(Items().buttonMiddleText->text(), "Buy");

    // None owned: the bank opens and nothing is sent.
    Items().Btn_select();
    EXPECT_TRUE(bank->activeSelf());
    // A request might leave a few frames after the press, so frames pass before the test concludes
    // that none was sent.
    engine.StepFrames(3);
    EXPECT_TRUE(SentTo(kBets + "/bet/b1/add-item").empty());

    Own(2);
    // The view is shown again because the button's text is chosen on showing: with 2 owned it
    // changes from "Buy" to "Use".
    Items().Btn_showBetItem();
    EXPECT_EQ(Items().buttonMiddleText->text(), "Use");
}

TEST_F(BetDetailsScreenTest, AnAddedLifebeltShowsOnlyOnceTheBackendHasAddedItAndOnlyOnce) {
    // The answer is held back for half a second, which makes room to look at the screen between
    // the press and the reply.
    transport.On(HttpMethod::Post, kBets + "/bet/b1/add-item",
                 FakeAnswer::Text(200, json{{"bet", ActiveBet("b1", kNow + 3600)}}.dump(), 0.5));
    WakeSignedIn();
    Own(1);
    Open(Bet());
    Items().Btn_showBetItem();
    Items().Btn_select();
    // The second press falls while the first request is still open and must not send another, or a
    // second lifebelt would be requested for the same bet.
    Items().Btn_select();
    engine.StepFrames(3);
    ASSERT_EQ(SentTo(kBets + "/bet/b1/add-item").size(), 1u);
    EXPECT_EQ(SentTo(kBets + "/bet/b1/add-item")[0].text(),
              R"({"items":[{"itemID":"item_lifebelt","quantity":1}]})");
    EXPECT_TRUE(Items().canvasWithCheckBetItem->activeSelf()) << "waiting for the answer";
    // White is the look without an item, so nothing on the screen claims success before the answer
    // has arrived.
    EXPECT_EQ(details->buttonImage->color(), engine::Color(1, 1, 1, 1));

    engine.StepSeconds(1.0, 0.05);
    // The answer is what changes the screen: the bet's items now hold the lifebelt, the card view
    // closes and the item's image takes the place of the button.
    EXPECT_EQ(Items().BetItems(), std::vector<std::string>{"item_lifebelt"});
    EXPECT_FALSE(Items().canvasWithCheckBetItem->activeSelf());
    EXPECT_TRUE(Items().activeItemImage->gameObject().activeSelf());
    EXPECT_EQ(Items().activeItemImage->sprite()->name, "item_lifebelt");
    EXPECT_EQ(details->buttonImage->color(), details->transparentColor);
    // This press comes after the request has ended, so what holds it back is the item now on the
    // bet and not an open request.
    Items().Btn_select();
    engine.StepFrames(3);
    EXPECT_EQ(SentTo(kBets + "/bet/b1/add-item").size(), 1u);
}

TEST_F(BetDetailsScreenTest, AnAddThatFailsUndoesTheLifebeltAndSaysSo) {
    transport.On(HttpMethod::Post, kBets + "/bet/b1/add-item",
                 FakeAnswer::Text(400, R"({"error":"INVALIDBETDATA"})"));
    WakeSignedIn();
    Own(1);
    Open(Bet());
    Items().Btn_showBetItem();
    Items().Btn_select();
    engine.StepFrames(4);
    // The error code from the answer appears in the popup as InvalidBetData, its name, and not in
    // the capitals that were sent.
    EXPECT_EQ(Popup(), "The clouds got in the way. (InvalidBetData)");
    // Everything the item touches has to return together: the list, the button's colour and the
    // item's image. The card view stays open, unlike after a successful add.
    EXPECT_TRUE(Items().BetItems().empty());
    EXPECT_TRUE(Items().IsNotItemOnBet());
    EXPECT_TRUE(Items().canvasWithCheckBetItem->activeSelf());
    EXPECT_EQ(details->buttonImage->color(), engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(Items().activeItemImage->gameObject().activeSelf());
}

TEST_F(BetDetailsScreenTest, LeavingTheScreenHidesTheCardView) {
    WakeSignedIn();
    Open(Bet());
    Items().Btn_showBetItem();
    JumpTo("BetCheckScreen");
    engine.StepSeconds(0.5, 0.05);
    EXPECT_FALSE(Items().canvasWithCheckBetItem->activeSelf());
    // The card itself has to be gone as well as the canvas hidden, so the next showing does not
    // find the card of an earlier bet.
    EXPECT_EQ(Items().ShownCard(), nullptr);
}

}  // namespace
