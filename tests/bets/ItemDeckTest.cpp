// The item deck of the place-bet screen as the scene builds it, over the shop's catalog: the
// deck's items, the three cards around the foreground item and the endless row, the finger's
// drag, choosing, dropping and closing, and what a chosen item does to the bet: the pocket watch
// shortens the slot (an hour at least), the lucky star multiplies the odds shown, and the item
// travels with the placed bet.
#include <string>
#include <vector>

#include "bets/BetScreensFixture.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/world/Transform.h"

namespace {

using bets_testing::BetScreensTest;
using bets_testing::CatalogItem;
using bets_testing::kBets;
using bets_testing::kNow;
using bets_testing::kOdds;
using bets_testing::Odds;
using engine::HttpMethod;
using skyvane::PlaceBetItemChooseScenario;
using skyvane::ShopItem;

// Each test starts signed in, with the deck's choices recorded from the start. The helpers press
// the same buttons as the player does, and most read the cards by place, because the card in the
// foreground is not always the middle one.
class ItemDeckTest : public BetScreensTest {
protected:
    void SetUp() override {
        BetScreensTest::SetUp();
        SignIn();
        // The screens come from the base SetUp, so subscribing must follow it. The event passes a
        // null item when a choice is dropped, recorded here as "none"; the list then shows choices
        // and drops in one sequence.
        m_subscription = Deck().OnItemSelected.Subscribe([this](const ShopItem* item) {
            selections.push_back(item != nullptr ? item->itemID.value_or("?") : "none");
        });
    }
    PlaceBetItemChooseScenario& Deck() { return *screens.deck; }
    // The ids on the left, middle and right cards.
    std::vector<std::string> Cards() {
        // A place without a card gives "-", so a closed deck reads as three dashes instead of
        // failing on a null card.
        std::vector<std::string> ids;
        for (int place = 0; place < 3; ++place) {
            skyvane::ItemCard* card = Deck().CardAt(place);
            ids.push_back(card != nullptr ? card->ID() : "-");
        }
        return ids;
    }
    std::string Foreground() {
        // Asks which place is in front instead of taking the middle: one move to the left from the
        // opening position puts place 0 there, and only a new deal brings the foreground back to
        // place 1.
        skyvane::ItemCard* card = Deck().CardAt(Deck().CardOfItemVisibleOnForeground());
        return card != nullptr ? card->ID() : "-";
    }
    void Deal(std::vector<std::string> ids) {
        std::vector<ShopItem> items;
        for (const std::string& id : ids) {
            // Lives for one turn of the loop only, so the item must take what it needs from it
            // while it is being constructed.
            const nlohmann::json json = CatalogItem(id);
            items.emplace_back(&json);
        }
        Deck().Setup(items, PlaceBetItemChooseScenario::kBetItemsCategory);
    }
    void Open() {
        // The same button drops an item that is already chosen, so this opens the deck only while
        // none is.
        PlaceBet().Btn_ShowItems_OnClick();
        engine.Step();
    }
    // Takes the deck's item with this id into the foreground and chooses it.
    void Choose(const std::string& id) {
        Open();
        // The row is endless, so as many presses as the deck has items are enough to pass each of
        // them. The bound ends the loop when the id is not in the deck, and the assertion then
        // reports it. That assertion leaves only this helper, not the test that called it.
        for (std::size_t i = 0; i < Deck().DeckCards().size() && Foreground() != id; ++i) {
            Deck().Btn_MoveRightItemToForeground();
        }
        ASSERT_EQ(Foreground(), id);
        // Chooses only an item the player owns; for any other the button leads to the bank. The
        // second run afterwards covers the closing of the deck and the requests the item sets off.
        Deck().Btn_SelectUnselect();
        Run(1.0);
    }
    std::vector<std::string> selections;

private:
    engine::Subscription m_subscription;
};

TEST_F(ItemDeckTest, TheDeckIsTheCatalogsBetItemsInCatalogOrder) {
    EnterPlaceBet();
    std::vector<std::string> ids;
    for (const ShopItem& item : Deck().DeckCards()) {
        ids.push_back(*item.itemID);
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{"item_pocket_watch", "item_lucky_star", "item_umbrella"}));
}

TEST_F(ItemDeckTest, OpeningShowsTheItemsAroundTheFirstWithTheLastOnTheLeft) {
    EnterPlaceBet();
    std::vector<ShopItem> catalog;
    // Eight items, of which 2, 5 and 7 are of the category the deck takes. Setup must pick those
    // three and keep their order. The first, item 2, then stands in the middle, item 5 to its
    // right and the last, item 7, to its left.
    for (int i = 1; i <= 8; ++i) {
        const nlohmann::json json =
            CatalogItem("item " + std::to_string(i), "", 0.0, "", 0.0,
                        i == 2 || i == 5 || i == 7 ? "betCreationConsumable" : "other");
        catalog.emplace_back(&json);
    }
    Deck().Setup(catalog, PlaceBetItemChooseScenario::kBetItemsCategory);
    Open();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"item 7", "item 2", "item 5"}));
    EXPECT_TRUE(Deck().canvasWithPlaceBetItems->activeSelf());
    EXPECT_TRUE(Deck().ReadsInput());
    EXPECT_EQ(Deck().itemNameText->text(), "Name of item 2");
    // The player owns none of them: the select button buys.
    EXPECT_EQ(Deck().buttonSelectText->text(), "Buy");
    EXPECT_EQ(Deck().itemCountText->text(), "0");
}

TEST_F(ItemDeckTest, TheRowRunsEndlesslyOverTheDeckBothWays) {
    EnterPlaceBet();
    Open();
    ASSERT_EQ(Cards(),
              (std::vector<std::string>{"item_umbrella", "item_pocket_watch", "item_lucky_star"}));
    std::vector<std::string> seen;
    // Four moves over three items go once round and one further, so each direction passes the seam
    // between last and first. To the right: star, umbrella, watch, star. The way back starts at
    // that star and ends on the watch, whose name is read below.
    for (int i = 0; i < 4; ++i) {
        Deck().Btn_MoveRightItemToForeground();
        seen.push_back(Foreground());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"item_lucky_star", "item_umbrella",
                                              "item_pocket_watch", "item_lucky_star"}));
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        Deck().Btn_MoveLeftItemToForeground();
        seen.push_back(Foreground());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"item_pocket_watch", "item_umbrella",
                                              "item_lucky_star", "item_pocket_watch"}));
    // The string tables name the game's own items; the answer's name stands for the others.
    EXPECT_EQ(Deck().itemNameText->text(), "Pocket watch");
}

TEST_F(ItemDeckTest, ADeckOfOneShowsItOnEveryCardWhicheverWayItIsDragged) {
    EnterPlaceBet();
    Deal({"item_lucky_star"});
    Open();
    EXPECT_EQ(Cards(), (std::vector<std::string>(3, "item_lucky_star")));
    // A drag of two thirds of the screen passes two cards across the middle.
    engine::Input::SimulatePointerDown(engine::Vector2(900.0f, 900.0f));
    engine.Step();
    // Moves 720 pixels in 36 steps with a frame after each, as a finger would. A single jump would
    // not show that the cards are handed round while the drag is still going on.
    for (float x = 880.0f; x >= 180.0f; x -= 20.0f) {
        engine::Input::SimulatePointerMove(engine::Vector2(x, 900.0f));
        engine.Step();
    }
    EXPECT_EQ(Cards(), (std::vector<std::string>(3, "item_lucky_star")));
    // The deck position runs on past the deck's size instead of being wrapped: with one item a
    // wrapped position could only be 0. Code that looks up an item by it must wrap it first, and
    // must allow for both directions.
    EXPECT_NE(Deck().DeckItemVisibleOnForeground(), 0);
    // Lets go, so the pointer is not left pressed when the test ends.
    engine::Input::SimulatePointerUp(engine::Vector2(180.0f, 900.0f));
    engine.Step();
}

TEST_F(ItemDeckTest, FiftyFourPixelsMoveTheCardsTenUnitsAndSixPixelsMoveNothingYet) {
    EnterPlaceBet();
    Open();
    // Opening sets the cards moving, so they get a second to settle before the starting position
    // is read.
    Run(1.0);
    const float start = engine::GetTransform(Deck().CardAt(1)->gameObject()).localPosition().x;
    engine::Input::SimulatePointerDown(engine::Vector2(540.0f, 700.0f));
    engine.Step();
    engine::Input::SimulatePointerMove(engine::Vector2(546.0f, 700.0f));
    engine.Step();
    // Six pixels lie within the slack that tells a tap from a drag, so the card has not moved at
    // all.
    EXPECT_FLOAT_EQ(engine::GetTransform(Deck().CardAt(1)->gameObject()).localPosition().x, start);
    engine::Input::SimulatePointerMove(engine::Vector2(594.0f, 700.0f));
    engine.Step();
    // The way counts from where the finger came down: 594 - 540 = 54 pixels make ten units. The
    // first six pixels are not lost once the drag has begun, otherwise only 48 would count.
    EXPECT_NEAR(engine::GetTransform(Deck().CardAt(1)->gameObject()).localPosition().x,
                start + 10.0f, 1e-3);
    // Further from the middle, further back.
    EXPECT_NEAR(engine::GetTransform(Deck().CardAt(1)->gameObject()).localPosition().z, 110.0f,
                1e-3);
    engine::Input::SimulatePointerUp(engine::Vector2(594.0f, 700.0f));
    // The glide back approaches its goal gradually, hence the wider tolerance of half a unit after
    // a second.
    Run(1.0);
    // Let go, the cards glide back to their places.
    EXPECT_NEAR(engine::GetTransform(Deck().CardAt(1)->gameObject()).localPosition().x, start, 0.5);
}

TEST_F(ItemDeckTest, ChoosingAnOwnedItemClosesTheDeckAndTheCardsGoAThirdOfASecondLater) {
    EnterPlaceBet();
    Open();
    // With nothing chosen the list is absent, not empty, and callers have to tell the two apart.
    EXPECT_FALSE(Deck().GetListOfChoosedItems().has_value());
    Deck().Btn_SelectUnselect();
    // The choice itself takes effect within the press: the listeners have heard it, the deck has
    // stopped reading input and the list holds the item before a single frame runs. Only the
    // picture lags behind.
    EXPECT_EQ(selections, (std::vector<std::string>{"item_pocket_watch"}));
    EXPECT_FALSE(Deck().ReadsInput());
    EXPECT_EQ(Deck().GetListOfChoosedItems(), (std::vector<std::string>{"item_pocket_watch"}));
    // Fifteen frames of 0.02 seconds stop at 0.3, before the third of a second is over. Three more
    // reach 0.36 and pass it.
    engine.StepSeconds(0.3, 0.02);
    EXPECT_TRUE(Deck().canvasWithPlaceBetItems->activeSelf());
    EXPECT_NE(Deck().CardAt(1), nullptr);
    engine.StepSeconds(0.06, 0.02);
    EXPECT_FALSE(Deck().canvasWithPlaceBetItems->activeSelf());
    // The canvas goes first; the cards are gone only after one further frame, so the places are
    // read after it.
    engine.Step();
    EXPECT_EQ(Cards(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_TRUE(Deck().activeItemImage->gameObject().activeSelf());
    EXPECT_EQ(Deck().activeItemImage->sprite()->name, "item_pocket_watch");
    // Closed, the deck gives the screen's drags back to the camera.
    EXPECT_FALSE(PlaceBet().GetComponent<skyvane::VerticalSliderScreenController>()->stopSliding);
}

// The bank of the overlay, closed, joined to the deck and the screen as the game scene joins them.
skyvane::OverlayCanvasScript& BankOverlay(const scenes::game::BetScreens& screens) {
    // Starts inactive because the overlay's bank button switches between open and closed: the
    // first press has to open it.
    engine::GameObject& bank = engine::GameObject::Create("Bank");
    bank.SetActive(false);
    auto& overlay =
        engine::GameObject::Create("Overlay").AddComponent<skyvane::OverlayCanvasScript>();
    overlay.bankOverlay = &bank;
    overlay.items3DCanvas = screens.deck->canvasWithPlaceBetItems;
    overlay.placeBetScreenScript = screens.placeBet;
    // The joining goes both ways. Through this link the deck opens the bank for an item the player
    // does not own; through the two above the overlay reaches the deck's canvas and the screen
    // when the bank closes.
    screens.deck->overlayCanvasScript = &overlay;
    return overlay;
}

TEST_F(ItemDeckTest, AnItemOwnedNoTimesOpensTheBankAndIsNotChosen) {
    EnterPlaceBet();
    skyvane::OverlayCanvasScript& overlay = BankOverlay(screens);
    Open();
    // One step left of the watch is the last item, the umbrella, the one of the three that the
    // player owns none of.
    Deck().Btn_MoveLeftItemToForeground();
    ASSERT_EQ(Foreground(), "item_umbrella");
    EXPECT_EQ(Deck().buttonSelectText->text(), "Buy");
    Deck().Btn_SelectUnselect();
    EXPECT_TRUE(overlay.bankOverlay->activeSelf());
    // The press must not count as a choice, and the deck stays open beneath the bank so that the
    // player comes back to the same item.
    EXPECT_TRUE(selections.empty());
    EXPECT_TRUE(Deck().canvasWithPlaceBetItems->activeSelf());
}

TEST_F(ItemDeckTest, ClosingTheBankOverTheOpenDeckDealsTheCardsAgainAroundTheSameItem) {
    EnterPlaceBet();
    skyvane::OverlayCanvasScript& overlay = BankOverlay(screens);
    Open();
    Deck().Btn_MoveLeftItemToForeground();
    ASSERT_EQ(Deck().CardOfItemVisibleOnForeground(), 0);
    // Kept only to compare addresses. The deal below replaces the cards, so it must not be used as
    // a card afterwards.
    skyvane::ItemCard* before = Deck().CardAt(1);
    Deck().Btn_SelectUnselect();
    ASSERT_TRUE(overlay.bankOverlay->activeSelf());
    // Raised by hand to show that closing the bank also takes this popup down.
    PlaceBet().noItemPopup->SetActive(true);

    overlay.Btn_GoToBank();
    EXPECT_FALSE(overlay.bankOverlay->activeSelf());
    EXPECT_TRUE(Deck().canvasWithPlaceBetItems->activeSelf());
    // The umbrella was in front at place 0. After the deal it is still in front but at place 1, on
    // a new card, with its neighbours dealt around it.
    EXPECT_EQ(Deck().CardOfItemVisibleOnForeground(), 1);
    EXPECT_NE(Deck().CardAt(1), before);
    EXPECT_EQ(Cards(),
              (std::vector<std::string>{"item_lucky_star", "item_umbrella", "item_pocket_watch"}));
    EXPECT_FALSE(PlaceBet().noItemPopup->activeSelf());
    EXPECT_TRUE(selections.empty());
}

TEST_F(ItemDeckTest, ClosingTheBankWhileTheDeckIsClosedLeavesItClosed) {
    EnterPlaceBet();
    skyvane::OverlayCanvasScript& overlay = BankOverlay(screens);
    // The first press opens the bank and the second closes it. Closing deals cards only over an
    // open deck, otherwise they would appear on a screen that never asked for them.
    overlay.Btn_GoToBank();
    overlay.Btn_GoToBank();
    EXPECT_FALSE(Deck().canvasWithPlaceBetItems->activeSelf());
    EXPECT_EQ(Cards(), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(ItemDeckTest, ClosingWithTheChosenItemInTheForegroundChoosesItAgain) {
    EnterPlaceBet();
    Open();
    Deck().Btn_MoveRightItemToForeground();
    // No frame runs between the choice and the press of the back button, so the canvas is still up
    // and the press goes to the deck. Listeners must therefore bear hearing the same item twice in
    // a row without a drop between.
    Deck().Btn_SelectUnselect();
    // Closed again while the cards still fade: the choice is confirmed once more.
    PlaceBet().Btn_Back_OnClick();
    EXPECT_EQ(selections, (std::vector<std::string>{"item_lucky_star", "item_lucky_star"}));
    Run(1.0);
    EXPECT_FALSE(Deck().canvasWithPlaceBetItems->activeSelf());
}

TEST_F(ItemDeckTest, TheItemButtonDropsAChosenItemInsteadOfOpeningTheDeck) {
    EnterPlaceBet();
    Choose("item_lucky_star");
    // The drop happens within the press: the listeners hear a null item, the list is absent again
    // and the item's picture is hidden, all before any frame runs.
    PlaceBet().Btn_ShowItems_OnClick();
    EXPECT_EQ(selections, (std::vector<std::string>{"item_lucky_star", "none"}));
    EXPECT_FALSE(Deck().canvasWithPlaceBetItems->activeSelf());
    EXPECT_FALSE(Deck().GetListOfChoosedItems().has_value());
    EXPECT_FALSE(Deck().activeItemImage->gameObject().activeSelf());
}

TEST_F(ItemDeckTest, AnEmptyDeckSaysSo) {
    EnterPlaceBet();
    // An empty list is allowed in Setup. It is the opening that finds no cards, shows the message
    // and leaves the canvas closed.
    Deal({});
    Open();
    EXPECT_EQ(PopupMessage(), "Sorry, no cards available!");
    EXPECT_EQ(skyvane::PopupManager::Instance()->popupScreen->textTitle->text(), "Ooops!");
    EXPECT_FALSE(Deck().canvasWithPlaceBetItems->activeSelf());
}

// --- The items' effects ------------------------------------------------------------------------

class ItemEffectTest : public ItemDeckTest {
protected:
    // The end times the weather was asked for, in the order sent and over the whole test. The last
    // entry shows which slot the screen holds now.
    std::vector<double> WeatherMoments() const {
        std::vector<double> moments;
        for (const engine::RecordedRequest& request : SentTo(kBets + "/v2/weather-parameters")) {
            moments.push_back(
                nlohmann::json::parse(request.text())["resolutionTime"].get<double>());
        }
        return moments;
    }
};

TEST_F(ItemEffectTest, AWatchOnASixHourSlotEndsTheBetThreeHoursSooner) {
    EnterPlaceBet(6);
    Choose("item_pocket_watch");
    EXPECT_EQ(PlaceBet().timeLabel->text(), "3h");
    // Entering asks for the full slot, and choosing the watch asks again for the shortened one, as
    // the weather at the new end is what the player now bets on.
    EXPECT_EQ(WeatherMoments(), (std::vector<double>{kNow + 6 * 3600.0, kNow + 3 * 3600.0}));
    const nlohmann::json odds = OddsBodies().back();
    EXPECT_EQ(odds["timeends"], kNow + 3 * 3600.0);
    // The odds request names the moved end but still the slot of six hours that was picked: the
    // item changes when the bet ends, not which slot it belongs to.
    EXPECT_EQ(odds["timeslotHours"], 6);
    EXPECT_TRUE(PlaceBet().buttonUnselectItem->activeSelf());
    EXPECT_TRUE(PlaceBet().placeBetGlows->flashyGoldTime->activeSelf());
}

TEST_F(ItemEffectTest, AWatchShortensASlotToAnHourAtLeast) {
    struct Case {
        std::int64_t hours;
        double factor;
        std::int64_t shortened;
    };
    // 5 x 0.7 in single precision is 3.5: three hours.
    for (const Case& c : {Case{1, 0.5, 1}, Case{5, 0.7, 3}, Case{2, 0.1, 1}}) {
        Answer(HttpMethod::Get, bets_testing::kBackend + "/skyvane/shop/items",
               nlohmann::json{
                   {"items", {CatalogItem("item_pocket_watch", "betDurationMultiplier", c.factor)}}}
                   .dump());
        // The catalog is read again before the screen is entered, so that the deck dealt there has
        // the watch with this round's factor.
        skyvane::ShopManager::Instance()->GetShopItems();
        Run(0.5);
        EnterPlaceBet(c.hours);
        Choose("item_pocket_watch");
        EXPECT_EQ(PlaceBet().timeLabel->text(), std::to_string(c.shortened) + "h") << c.hours;
        EXPECT_EQ(PlaceBet().AdditionalData()->timestamp, kNow + 3600.0 * c.shortened) << c.hours;
        // The shortened length is kept beside the picked one, not in its place; the next check
        // finds the picked hours unchanged.
        EXPECT_EQ(PlaceBet().AdditionalData()->newTimeslotHours, c.shortened) << c.hours;
        EXPECT_EQ(PlaceBet().AdditionalData()->timeslotHours, c.hours) << c.hours;
        // Leaving the screen forgets the chosen watch. Without that the item button would drop it
        // in the next round instead of opening the deck.
        JumpTo("HomeScreen");
    }
}

// Zero is not treated as a very short slot: 6 x 0 would be raised to one hour by the lower limit,
// so the refusal has to come before that limit applies. The choice is dropped again and the slot
// stays at six hours.
TEST_F(ItemEffectTest, AWatchOfNoFactorIsRefusedAndDropped) {
    Answer(
        HttpMethod::Get, bets_testing::kBackend + "/skyvane/shop/items",
        nlohmann::json{{"items", {CatalogItem("item_pocket_watch", "betDurationMultiplier", 0.0)}}}
            .dump());
    skyvane::ShopManager::Instance()->GetShopItems();
    Run(0.5);
    EnterPlaceBet(6);
    Choose("item_pocket_watch");
    EXPECT_EQ(PopupMessage(), "This item cannot be played on this bet.");
    EXPECT_FALSE(PlaceBet().SelectedItemForBet().has_value());
    EXPECT_EQ(PlaceBet().timeLabel->text(), "6h");
}

TEST_F(ItemEffectTest, TheLuckyStarMultipliesTheOddsShownAndDroppingItRestoresThem) {
    // Scripted before the screen is entered, so the first odds shown are already these. The star
    // doubles each of them: 1.8 to 3.60, 1.2 to 2.4, 1.5 to 3.0 and 1.1 to 2.2.
    Answer(HttpMethod::Post, kOdds, Odds(1.8, 1.2, 1.5, 1.1));
    EnterPlaceBet();
    Choose("item_lucky_star");
    EXPECT_EQ(PlaceBet().betSlider->oddsText[0]->text(), "x 3.60");
    EXPECT_EQ(PlaceBet().temperatureOddsText->text(), "2.4");
    EXPECT_EQ(PlaceBet().overcastOddsText->text(), "3.0");
    EXPECT_EQ(PlaceBet().windSpeedOddsText->text(), "2.2");
    EXPECT_TRUE(PlaceBet().placeBetGlows->flashyGoldReward->activeSelf());
    // The item button's cross drops it.
    Deck().Btn_UnselectItem();
    // The plain odds must come back exactly, so the factor may not be worked into the stored
    // values; a second star would otherwise multiply odds already doubled.
    Run(0.5);
    EXPECT_EQ(PlaceBet().betSlider->oddsText[0]->text(), "x 1.80");
    EXPECT_EQ(PlaceBet().temperatureOddsText->text(), "1.2");
    EXPECT_EQ(PlaceBet().overcastOddsText->text(), "1.5");
    EXPECT_EQ(PlaceBet().windSpeedOddsText->text(), "1.1");
    EXPECT_FALSE(PlaceBet().buttonUnselectItem->activeSelf());
}

TEST_F(ItemEffectTest, AStarAfterAWatchFetchesTheHandedSlotAgain) {
    Own({{"item_pocket_watch", 1}, {"item_lucky_star", 1}});
    EnterPlaceBet(6);
    Choose("item_pocket_watch");
    // With the watch chosen this press only drops it. Choose then presses the button again and
    // gets the open deck.
    PlaceBet().Btn_ShowItems_OnClick();
    Run(0.5);
    Choose("item_lucky_star");
    // The last request must be for six hours again. Had the shortened slot stayed in place, the
    // star would have been played on the watch's three hours.
    EXPECT_EQ(WeatherMoments().back(), kNow + 6 * 3600.0);
    EXPECT_EQ(PlaceBet().timeLabel->text(), "6h");
}

TEST_F(ItemEffectTest, TheChosenItemTravelsWithThePlacedBetAndSparesTheReminder) {
    EnterPlaceBet();
    Choose("item_lucky_star");
    // With an item chosen the bet goes out at once, without the popup that reminds the player of
    // the items.
    PlaceBet().Btn_Bet_OnClick(false);
    EXPECT_FALSE(PlaceBet().noItemPopup->activeSelf());
    Run(0.5);
    ASSERT_EQ(Placed().size(), 1u);
    const nlohmann::json body = nlohmann::json::parse(Placed()[0].text());
    // A placed bet lists its items as plain ids, unlike the add-item request, which sends objects
    // with an id and a quantity.
    EXPECT_EQ(body["items"], nlohmann::json::array({"item_lucky_star"}));
    // The bet carries the plain odds and their win; the star's factor is for the eyes.
    EXPECT_FLOAT_EQ(body["odds"].get<float>(), 2.4f);
}

TEST_F(ItemEffectTest, LeavingTheScreenForgetsTheItem) {
    EnterPlaceBet();
    Choose("item_lucky_star");
    JumpTo("HomeScreen");
    EXPECT_FALSE(PlaceBet().SelectedItemForBet().has_value());
    EXPECT_FALSE(Deck().GetListOfChoosedItems().has_value());
    // 1 is the factor that changes nothing, so the next visit to the screen shows the odds as the
    // server sends them.
    EXPECT_EQ(PlaceBet().RewardMultiplier(), 1.0f);
}

}  // namespace
