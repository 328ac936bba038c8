// The shop and the bank as the game scene builds them, on the manual clock with the real shop
// manager: the tabs and their sorts, the grid's redraw rule, the cells filled a frame late, the
// purchase confirmation and the not-enough-gems popup, the entry checks, the cells' enlarging,
// and the bank's toggle over a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScreensFixture.h"
#include "economy/ui/ShopSoftCurrencyElement.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/world/Transform.h"
#include "results/NotificationsManager.h"
#include "results/ResolvedBetNotification.h"

namespace {

using economy_testing::BundleJson;
using economy_testing::kShop;
using economy_testing::SoftJson;
using skyvane::ShopGrid;
using skyvane::ShopItemElement;
using Texts = std::vector<std::string>;

// Plays the shop and the bank through their own buttons and checks labels, popups, sounds and sent
// requests after counted frames. Signing in makes the shop manager read the bundles once, and
// showing a tab draws from that held answer while a new read goes out. A scripted answer therefore
// reaches the first drawing only when it is set before signing in. Cells are made in one frame and
// filled in the next, so a test steps the clock before it reads a label or clicks a buy button.
class ShopScreenTest : public economy_testing::ShopScreensTest {};

// With the managers whose news the shop's indicators and bonus jump follow.
class ShopNewsTest : public economy_testing::ShopScreensTest {
protected:
    // The hook is set after the base SetUp and makes both managers once the fixture runs it, so
    // the two pointers become usable after SignedIn and not before.
    void SetUp() override {
        ShopScreensTest::SetUp();
        more = [this] {
            bonus = &engine::GameObject::Create("DailyBonusManager")
                         .AddComponent<skyvane::DailyBonusManager>();
            notifications = &engine::GameObject::Create("NotificationsManager")
                                 .AddComponent<skyvane::NotificationsManager>();
        };
    }
    // A bonus of that name to claim now.
    void Bonus(const std::string& name) {
        // The bonus goes straight into the manager, with no request or scripted answer. It
        // dereferences the pointer the hook fills, so SignedIn has to come first.
        skyvane::DailyBonusServer server;
        server.bonus = skyvane::DailyBonusData{};
        server.bonus->name = name;
        bonus->SetDailyBonus(server);
    }

    // Both pointers only borrow: the components sit on the game objects the hook creates, and the
    // test never deletes them.
    skyvane::DailyBonusManager* bonus = nullptr;
    skyvane::NotificationsManager* notifications = nullptr;
};

// Teleports by hand instead of calling OpenShop, so that the single frame between making the cells
// and filling them can be observed.
TEST_F(ShopScreenTest, TheFirstVisitShowsTheItemBundlesByIdInCellsFilledAFrameLater) {
    SignedIn(100);
    navigator->TeleportToScreen(Screen("ShopScreen"));
    engine.Step();
    ShopGrid& grid = *shop->shopGrid;
    EXPECT_EQ(grid.selectedTab, ShopGrid::SelectedTab::TabShopItemBundles);
    ASSERT_EQ(Cells(grid).size(), 3u);
    EXPECT_EQ(Labels(grid, &ShopItemElement::titleArea), (Texts{"", "", ""}))
        << "the cells are set up one frame after they are made";
    engine.Step();
    EXPECT_EQ(Labels(grid, &ShopItemElement::titleArea), (Texts{"b_a", "b_b", "b_c"}));
    // In ID order the prices run 20, 10, 30, so a grid sorted by price would fail here.
    EXPECT_EQ(Labels(grid, &ShopItemElement::priceArea),
              (Texts{"<sprite=1>20", "<sprite=1>10", "<sprite=1>30"}));
    EXPECT_EQ(Labels(grid, &ShopItemElement::descriptionArea),
              (Texts{"About b_a", "About b_b", "About b_c"}));
}

TEST_F(ShopScreenTest, TheCashTabListsByRisingRewardKeepingTheAnswersOrderAmongEqualOnes) {
    SignedIn(100);
    OpenShop();
    shop->Btn_ShowSoftCurrencyBundles();
    // The tab switch needs two frames before its labels can be read: one for the cells to stand in
    // the grid, one for the fill.
    engine.StepFrames(2);
    ShopGrid& grid = *shop->shopGrid;
    EXPECT_EQ(grid.selectedTab, ShopGrid::SelectedTab::TabSoftCurrencyBundles);
    // s1 and s3 both give 5000, and s1 stays ahead of s3 as in the answer, so the sort has to be
    // stable. The prices 20, 10, 30 show that neither price nor ID decides the order.
    EXPECT_EQ(Labels(grid, &ShopItemElement::titleArea),
              (Texts{"<sprite=0> 1000", "<sprite=0> 5000", "<sprite=0> 5000"}));
    EXPECT_EQ(Labels(grid, &ShopItemElement::descriptionArea),
              (Texts{"Name s2", "Name s1", "Name s3"}));
    EXPECT_EQ(Labels(grid, &ShopItemElement::priceArea),
              (Texts{"<sprite=1>20", "<sprite=1>10", "<sprite=1>30"}));
    // The pictures are named after the places in the manager's answer, not in the grid.
    std::vector<std::string> pictures;
    for (ShopItemElement* cell : Cells(grid)) {
        // The number counts from one: s2 is second in the answer, so the first cell of the grid
        // holds Soft02. A cell without a picture name would show as "-" and fail the comparison.
        pictures.push_back(cell->item_id.value_or("-"));
    }
    EXPECT_EQ(pictures, (Texts{"Soft02", "Soft01", "Soft03"}));
}

TEST_F(ShopScreenTest, ShowingTheTabAlreadyShownNeitherReadsNorRebuilds) {
    SignedIn(100);
    OpenShop();
    engine.StepSeconds(1.0, 0.1);
    // Keeps the cells' addresses and the number of reads once the opening has settled. Equal
    // addresses later mean the same cells still stand, which equal labels alone would not prove.
    std::vector<ShopItemElement*> before = Cells(*shop->shopGrid);
    const std::size_t reads = SentTo(kShop + "/item-bundles").size();
    shop->Btn_ShowItemBundles();
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(SentTo(kShop + "/item-bundles").size(), reads);
    EXPECT_EQ(Cells(*shop->shopGrid), before);
}

TEST_F(ShopScreenTest, AReReadRedrawsTheGridOnlyWhenTheNumberOfBundlesChanged) {
    // Signing in comes before the new answer on purpose: the first read stores the prices 20, 10
    // and 30, and only the read caused by opening the shop gets 31, 21 and 11.
    SignedIn(100);
    // Same count, other prices: the old cells stay.
    AnswerItemBundles({BundleJson("b_c", 31), BundleJson("b_a", 21), BundleJson("b_b", 11)});
    OpenShop();
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(SentTo(kShop + "/item-bundles").size(), 2u) << "showing the tab reads again";
    EXPECT_EQ(Labels(*shop->shopGrid, &ShopItemElement::priceArea),
              (Texts{"<sprite=1>20", "<sprite=1>10", "<sprite=1>30"}));
    // The manager already holds the new prices although the labels show the old ones. Its list
    // keeps the answer's order, so the front is b_c at 31, while the grid starts with b_a.
    EXPECT_EQ(manager->CurrentShopItemBundles()->itemBundle->front().price, 31.0f);

    // Another count on the next showing of the tab: redrawn from the new answer.
    AnswerItemBundles({BundleJson("b_d", 5), BundleJson("b_a", 21)});
    // The detour over the cash tab is needed, since showing the tab already shown reads nothing.
    // The count then falls from three to two, and the grid is rebuilt with b_a at 21 before b_d at
    // 5.
    shop->Btn_ShowSoftCurrencyBundles();
    engine.StepFrames(2);
    shop->Btn_ShowItemBundles();
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(Labels(*shop->shopGrid, &ShopItemElement::titleArea), (Texts{"b_a", "b_d"}));
    EXPECT_EQ(Labels(*shop->shopGrid, &ShopItemElement::priceArea),
              (Texts{"<sprite=1>21", "<sprite=1>5"}));
}

TEST_F(ShopScreenTest, WithoutACacheTheTabShowsAnEmptyGridAndReadsNothing) {
    // The fixture's scripted bundles must go before signing in, or the first read would fill the
    // manager. The reply "{}" carries no bundles, so there is nothing to draw.
    transport.ClearScript();
    transport.On(engine::HttpMethod::Get, kShop + "/*", engine::FakeAnswer::Text(200, "{}"));
    SignedIn(100);
    // Counts every request under the shop's path after signing in, so the final comparison catches
    // a read of either bundle kind.
    const std::size_t reads = SentTo(kShop).size();
    OpenShop();
    engine.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(Cells(*shop->shopGrid).empty());
    EXPECT_EQ(SentTo(kShop).size(), reads);
}

TEST_F(ShopScreenTest, ExactlyEnoughGemsAskToConfirmAndOneLessSaysSoWithTheFailureSound) {
    // b_a costs 20, so a balance of 20 sits exactly on the limit and passes, while 19 fails.
    skyvane::UserProfilePtr profile = SignedIn(20);
    OpenShop();
    engine.Step();
    ShopGrid& grid = *shop->shopGrid;
    ShopItemElement& first = *Cells(grid)[0];
    first.buttonBuy->onClick.Invoke();
    EXPECT_EQ(Popup(), (Texts{"Confirm", "Are you sure you want to buy b_a?", "Yes", "No"}));
    // The click itself stores the bundle in the grid, before the player answers the popup; a
    // confirmation later buys this remembered one.
    EXPECT_EQ(grid.passedShopItem, first.m_itemBundle);

    // The profile is shared with the game, so changing it here is enough for the next click to see
    // 19 gems, with no new sign-in or redraw.
    profile->Coins = 19;
    // Clears the sounds of the first click, so the list below holds the second click alone: the
    // tap, then the failure sound.
    engine::Audio::Recorder()->Clear();
    first.buttonBuy->onClick.Invoke();
    EXPECT_EQ(Popup(), (Texts{"Oops!", "You do not have enough gems.", "OK"}));
    EXPECT_EQ(Sounds(), (Texts{"tabClick", "wrongAnswerV2"}));
    // Gives a request a full second to go out. Neither popup was confirmed, so nothing may have
    // been sent.
    engine.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(SentTo(kShop + "/item-bundles/buy").empty());
}

TEST_F(ShopScreenTest, ConfirmingABuySendsTheRememberedBundle) {
    SignedIn(20);
    // The answer has to be scripted before the confirmation sends the request, since the closing
    // popup depends on the reply.
    transport.On(
        engine::HttpMethod::Post, kShop + "/item-bundles/buy",
        engine::FakeAnswer::Text(200, R"({"itemBundlesBought":[{"itemBundleID":"b_a"}]})"));
    OpenShop();
    engine.Step();
    // The quantity travels as the text "1", not as a number, and the comparison is on the exact
    // body, so the order of the keys counts too.
    EXPECT_EQ(
        ConfirmBuy(*Cells(*shop->shopGrid)[0], "/item-bundles/buy"),
        Texts{
            R"({"buyer":{"user_id":"player"},"itemBundles":[{"itemBundleID":"b_a","quantity":"1"}]})"});
    EXPECT_EQ(Popup(), (Texts{"Great!", "You have bought b_a!", "OK"}));
}

TEST_F(ShopScreenTest, ABundleWithoutAPriceAlwaysPassesTheGemTest) {
    nlohmann::json free = BundleJson("b_free", 0);
    // Removes the key altogether; a price of 0 would be a different case. The cell then holds -1,
    // which even a balance of 0 covers, so the confirmation appears.
    free.erase("price");
    AnswerItemBundles({free});
    SignedIn(0);
    OpenShop();
    engine.Step();
    ShopItemElement& cell = *Cells(*shop->shopGrid)[0];
    EXPECT_EQ(cell.price, -1.0f);
    EXPECT_EQ(cell.priceArea->GetComponent<engine::Text>()->text(), "<sprite=1>-1");
    cell.buttonBuy->onClick.Invoke();
    EXPECT_EQ(Popup()[0], "Confirm");
}

TEST_F(ShopScreenTest, ASoftCurrencyBundleAsksInCapitalsOrSaysTheGemsDoNotSuffice) {
    skyvane::UserProfilePtr profile = SignedIn(20);
    OpenShop();
    shop->Btn_ShowSoftCurrencyBundles();
    engine.StepFrames(2);
    std::vector<ShopItemElement*> cells = Cells(*shop->shopGrid);
    // With 20 gems the first cell, s2 at 20, can just be bought, and the third, s3 at 30, cannot.
    // One balance thus reaches both popups.
    cells[0]->buttonBuy->onClick.Invoke();
    EXPECT_EQ(Popup(),
              (Texts{"Confirm", "Do you want to exchange 20 gems for 1000 cash?", "YES", "NO"}));
    cells[2]->buttonBuy->onClick.Invoke();
    EXPECT_EQ(Popup(), (Texts{"Oops!", "You do not have enough gems.", "Ok"}))
        << "this popup's button is spelled as the table has it";
    transport.On(engine::HttpMethod::Post, kShop + "/soft-currency-bundles/buy",
                 engine::FakeAnswer::Text(200, "{}"));
    // The refused click on s3 leaves no trace: buying from the first cell again sends the ID of
    // s2.
    EXPECT_EQ(
        ConfirmBuy(*cells[0], "/soft-currency-bundles/buy"),
        Texts{
            R"({"buyer":{"user_id":"player"},"softCurrencyBundles":[{"softCurrencyBundleID":"s2","quantity":"1"}]})"});
}

// A notification is waiting as well, which would light the indicator on an ordinary entry. It
// stays dark, so the bonus check comes first and ends the entry there.
TEST_F(ShopNewsTest, ABonusAtEntryJumpsToItsScreenBeforeAnyIndicatorIsLit) {
    SignedIn(10);
    notifications->SetCurrentNotifications({std::make_shared<skyvane::ResolvedBetNotification>()});
    Bonus("Day 2");
    // The capture must exist before the shop opens, as the warning is written during the entry.
    engine::LogCapture log;
    OpenShop();
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
    EXPECT_FALSE(shop->notificationsIndicator->activeSelf());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "There is daily bonus Day 2 to claim, going to daily bonus screen, bonus "
                        "is: Day 2"));
}

TEST_F(ShopNewsTest, NewsLightTheIndicatorsOnlyWhileTheShopShows) {
    SignedIn(10);
    // Away from the shop: nothing is lit.
    notifications->SetCurrentNotifications({std::make_shared<skyvane::ResolvedBetNotification>()});
    EXPECT_FALSE(shop->notificationsIndicator->activeSelf());
    OpenShop();
    EXPECT_TRUE(shop->notificationsIndicator->activeSelf()) << "the entry check lights it";
    EXPECT_FALSE(shop->celebrityNotificationsIndicator->activeSelf());
    // An empty list is news too, but it only fails to light the indicator; one that is already lit
    // stays lit.
    notifications->SetCurrentNotifications({});
    EXPECT_TRUE(shop->notificationsIndicator->activeSelf()) << "no handler hides an indicator";

    // A bonus that comes while the shop shows takes the player to it.
    Bonus("Day 3");
    engine.StepFrames(2);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
}

// --- The cells -------------------------------------------------------------------------------

class ShopCellTest : public economy_testing::ShopScreensTest {
protected:
    // Replaces the three bundles of the base SetUp with four, before any test signs in. Four cells
    // fill two rows of two, so left and right cells both have neighbours.
    void SetUp() override {
        ShopScreensTest::SetUp();
        AnswerItemBundles(
            {BundleJson("b1", 1), BundleJson("b2", 2), BundleJson("b3", 3), BundleJson("b4", 4)});
    }
    std::vector<ShopItemElement*> ShownCells() {
        SignedIn(100);
        OpenShop();
        engine.Step();
        return Cells(*shop->shopGrid);
    }
    // Counts cells and placeholders together: with four cells, 7 means a left cell is enlarged, 6
    // a right one, and 4 none.
    std::size_t Children() const {
        return shop->shopGrid->gridForInstantiatingShopItems->childCount();
    }
    static bool Flag(ShopItemElement& cell, const char* name) {
        return cell.GetComponent<engine::Animator>()->GetBool(name);
    }
};

TEST_F(ShopCellTest, ALeftCellHoldsThreePlacesAfterItselfAndARightOneTwo) {
    std::vector<ShopItemElement*> cells = ShownCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->SetupPosition(), 0);
    EXPECT_EQ(cells[1]->SetupPosition(), 1);

    cells[0]->button->onClick.Invoke();
    EXPECT_TRUE(cells[0]->isBigger);
    EXPECT_EQ(cells[0]->InstantiatedObjects().size(), 3u);
    EXPECT_TRUE(Flag(*cells[0], "shouldBeBigger"));
    // Each side has its own animator flag, and the other one must stay off, or the cell would be
    // told to grow both ways.
    EXPECT_FALSE(Flag(*cells[0], "shouldBeBiggerRight"));
    // The placeholders stand right after the cell, before its neighbour.
    EXPECT_EQ(cells[1]->gameObject().GetSiblingIndex(), 4u);
    EXPECT_EQ(Children(), 7u);

    cells[1]->button->onClick.Invoke();
    EXPECT_FALSE(cells[0]->isBigger) << "one cell of a grid is enlarged at a time";
    EXPECT_TRUE(cells[0]->InstantiatedObjects().empty()) << "the other shrinks at once";
    EXPECT_TRUE(cells[1]->isBigger);
    EXPECT_EQ(cells[1]->InstantiatedObjects().size(), 2u);
    EXPECT_TRUE(Flag(*cells[1], "shouldBeBiggerRight"));
    EXPECT_FALSE(Flag(*cells[1], "shouldBeBigger"));
    // A frame passes before the count, so the first cell's three places have had time to leave the
    // grid: four cells and the two new places make 6.
    engine.Step();
    EXPECT_EQ(Children(), 6u);
    EXPECT_EQ(Sounds(), (Texts{"shopZooomIn", "shopZooomOut", "shopZooomIn"}));
}

TEST_F(ShopCellTest, AShrinkingCellKeepsItsPlacesAndItsButtonWaitsFor077Seconds) {
    std::vector<ShopItemElement*> cells = ShownCells();
    cells[2]->button->onClick.Invoke();
    engine.Step();
    ASSERT_EQ(Children(), 7u);
    // A second click on the same cell shrinks it. Unlike a cell that shrinks because another
    // grows, it holds its places until the wait ends.
    cells[2]->button->onClick.Invoke();
    EXPECT_FALSE(cells[2]->isBigger);
    EXPECT_FALSE(Flag(*cells[2], "shouldBeBigger"));
    EXPECT_FALSE(cells[2]->button->interactable());
    // The two stretches enclose the limit of 0.77 seconds: at 0.70 the places and the locked
    // button remain, at 0.85 both are released.
    engine.StepSeconds(0.7, 0.05);
    EXPECT_EQ(Children(), 7u);
    EXPECT_FALSE(cells[2]->button->interactable());
    engine.StepSeconds(0.15, 0.05);
    EXPECT_EQ(Children(), 4u);
    EXPECT_TRUE(cells[2]->button->interactable());
}

TEST_F(ShopCellTest, ATabSwitchShrinksTheEnlargedCellAndClearsItsPlaces) {
    std::vector<ShopItemElement*> cells = ShownCells();
    cells[0]->button->onClick.Invoke();
    shop->Btn_ShowSoftCurrencyBundles();
    engine.StepFrames(2);
    // Three cash bundles make three children, so none of the three placeholders from the item tab
    // is left over.
    EXPECT_EQ(Children(), 3u);
    for (ShopItemElement* cell : Cells(*shop->shopGrid)) {
        EXPECT_FALSE(cell->isBigger);
    }
}

TEST_F(ShopScreenTest, APlainSoftCurrencyCellShowsItsNameCashAndPriceAndHandsItsBundleOn) {
    SignedIn(100);
    engine::GameObject& object = engine::GameObject::Create("SoftCurrencyCell");
    // The cell is assembled by hand, so each widget it writes to must be assigned before Setup
    // runs.
    auto& cell = object.AddComponent<skyvane::ShopSoftCurrencyElement>();
    cell.titleArea = &engine::AddWidget<engine::Text>(object, "Title").gameObject();
    cell.priceArea = &engine::AddWidget<engine::Text>(object, "Price").gameObject();
    cell.amountText = &engine::AddWidget<engine::Text>(object, "Amount");
    cell.button = &engine::AddWidget<engine::Button>(object, "Button");
    const auto& bundles = *manager->CurrentShopSoftCurrencyBundles()->itemBundle;
    // Points at the second bundle but shares ownership of the manager's whole answer, so the
    // bundle lives on even if the manager takes a newer one.
    skyvane::ShopSoftCurrencyBundlePtr second(manager->CurrentShopSoftCurrencyBundles(),
                                              &bundles[1]);
    skyvane::ShopSoftCurrencyBundlePtr clicked;
    cell.Setup(second,
               [&clicked](const skyvane::ShopSoftCurrencyBundlePtr& bundle) { clicked = bundle; });
    EXPECT_EQ(cell.titleArea->GetComponent<engine::Text>()->text(), "Name s2");
    // This cell writes the amount with a word and the price as a bare number, unlike the grid's
    // cells, which put a sprite tag before both.
    EXPECT_EQ(cell.amountText->text(), "1000 COINS");
    EXPECT_EQ(cell.priceArea->GetComponent<engine::Text>()->text(), "20");
    EXPECT_EQ(cell.item_id, "Soft02");
    cell.button->onClick.Invoke();
    EXPECT_EQ(clicked, second);
    EXPECT_EQ(cell.getShopSoftCurrencyBundle(), second);
    EXPECT_EQ(Sounds(), (Texts{"tabClick"}));
}

// --- The bank --------------------------------------------------------------------------------

TEST_F(ShopScreenTest, TheBankOpensOnTheItemBundlesAndKeepsItsGridWithoutANewReadWhenReopened) {
    SignedIn(100);
    const std::size_t reads = SentTo(kShop + "/item-bundles").size();
    overlay->Btn_GoToBank();
    EXPECT_TRUE(bank->gameObject().activeSelf());
    // Sliding between screens is off while the bank is open, and closing has to turn it on again,
    // or the player would be stuck on one screen.
    EXPECT_TRUE(navigator->disableSliding);
    EXPECT_EQ(bank->selectedTab(), ShopGrid::SelectedTab::TabShopItemBundles);
    engine.StepSeconds(1.0, 0.1);
    EXPECT_EQ(Labels(GridOf(*bank), &ShopItemElement::titleArea), (Texts{"b_a", "b_b", "b_c"}));
    EXPECT_EQ(SentTo(kShop + "/item-bundles").size(), reads + 1);
    std::vector<ShopItemElement*> cells = Cells(GridOf(*bank));

    overlay->Btn_GoToBank();
    EXPECT_FALSE(bank->gameObject().activeSelf());
    EXPECT_FALSE(navigator->disableSliding);
    overlay->Btn_GoToBank();
    engine.StepSeconds(1.0, 0.1);
    // Same addresses and no further read: closing only hides the panel, and reopening on the same
    // tab keeps the grid as it was.
    EXPECT_EQ(Cells(GridOf(*bank)), cells);
    EXPECT_EQ(SentTo(kShop + "/item-bundles").size(), reads + 1);
}

TEST_F(ShopScreenTest, TheBankFollowsTheCameraOneUnitInFrontOfIt) {
    SignedIn(100);
    overlay->Btn_GoToBank();
    engine::Transform& camera = engine::GetTransform(navigator->gameObject());
    for (engine::Vector3 place :
         {engine::Vector3(1080.0f, 0.0f, -10.0f), engine::Vector3(-500.0f, -4000.0f, -10.0f)}) {
        // Moves the camera directly and allows one frame for the panel to follow. Its depth goes
        // from -10 to -9, and the second place tries negative values on both other axes.
        camera.SetPosition(place);
        engine.Step();
        engine::Vector3 panel = engine::GetTransform(bank->gameObject()).position();
        EXPECT_FLOAT_EQ(panel.x, place.x);
        EXPECT_FLOAT_EQ(panel.y, place.y);
        EXPECT_FLOAT_EQ(panel.z, place.z + 1.0f);
    }
}

TEST_F(ShopScreenTest, TheBankShowsTheShopsPopupsForTheSameBundleAndBalance) {
    skyvane::UserProfilePtr profile = SignedIn(10);
    overlay->Btn_GoToBank();
    engine.StepSeconds(1.0, 0.1);
    std::vector<ShopItemElement*> cells = Cells(GridOf(*bank));
    // The cells stand in ID order, so index 1 is b_b, whose price of 10 equals the balance, and
    // index 2 is b_c at 30.
    cells[1]->buttonBuy->onClick.Invoke();
    EXPECT_EQ(Popup(), (Texts{"Confirm", "Are you sure you want to buy b_b?", "Yes", "No"}));
    cells[2]->buttonBuy->onClick.Invoke();
    EXPECT_EQ(Popup(), (Texts{"Oops!", "You do not have enough gems.", "OK"}));
}

TEST_F(ShopScreenTest, ClosingTheBankFinishesItsBusyIndicatorAndStopsAFillStillToCome) {
    SignedIn(100);
    overlay->Btn_GoToBank();
    // Starts the indicator by hand, so that closing surely has a running one to finish.
    bank->loading->StartLoading();
    // No frame passes between the tab switch and the closing, so the fill of the new cells is
    // still pending when the panel goes away.
    bank->Btn_ShowSoftCurrencyBundles();
    overlay->Btn_GoToBank();
    EXPECT_EQ(bank->loading->loadings, 0);
    engine.StepFrames(2);
    EXPECT_EQ(Labels(GridOf(*bank), &ShopItemElement::titleArea), (Texts{"", "", ""}))
        << "the fill that had not run yet never runs";
}

}  // namespace
