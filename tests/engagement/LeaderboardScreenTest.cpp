// The leaderboard screen as the scene builds it, fed by the leaderboard manager's lists on the
// manual clock: the four tabs, the player's own row, the rows filled one a frame, the accuracy
// lock, the points' formats, and the rows that must not keep an earlier board's entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/CoreSources.h"
#include "core/localization/LocalizationManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/leaderboard/LeaderboardManager.h"
#include "engagement/leaderboard/ui/LeaderboardElement.h"
#include "engagement/leaderboard/ui/LeaderboardScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "scenes/MainEngagementScreens.h"
#include "screens/general/GameScreensFixture.h"
#include "support/Screenshots.h"

namespace {

using account_testing::kBackend;
using engine::FakeAnswer;
using engine::HttpMethod;
using skyvane::LeaderboardElement;
using skyvane::LeaderboardList;
using skyvane::LeaderboardManager;
using skyvane::LeaderboardScreen;
using skyvane::LeaderboardsPlayerData;
using Tab = LeaderboardScreen::LeaderboardTab;

// Checks what a player reads on the leaderboard: rows, own entry, tab images and the accuracy
// lock. The manager's requests get no reply; each test signs in, which builds the scene, then
// hands the manager finished boards through Store. The screen draws the chosen board one row a
// frame, so tests step the clock before comparing. Rows are compared as plain text, and the raw
// label is read separately where sprite tags matter.
LeaderboardsPlayerData Entry(std::int64_t place, std::int64_t points,
                             std::optional<std::string> name,
                             std::optional<std::string> userID = std::nullopt) {
    LeaderboardsPlayerData entry;
    entry.place = place;
    entry.points = points;
    entry.displayName = std::move(name);
    // Without an ID the entry gets one made from its place, such as "id-3". That never equals
    // "player", the ID used for the signed-in player, so such a row belongs to somebody else.
    entry.user_id = userID ? userID : std::optional<std::string>("id-" + std::to_string(place));
    return entry;
}

// A board of the places 1 to count, named after the board.
LeaderboardList Board(const std::string& name, int count, std::int64_t points = 1000) {
    // Points fall with the place, so each row is recognisable: with the default 1000, place 1 has
    // 999 and place 50 has 950.
    LeaderboardList list;
    for (int place = 1; place <= count; ++place) {
        list.push_back(Entry(place, points - place, name + " " + std::to_string(place)));
    }
    return list;
}

// One case of the points' text. With percent set, the points are hundredths of a percent, so 8765
// reads as 87.65%. A sprite of -1 means no picture before the number.
struct Format {
    std::int64_t points;
    bool percent;
    std::int32_t sprite;
    const char* text;
};
// Google Test finds this by the argument's type and names a failing case by its expected text
// instead of dumping the struct's bytes.
void PrintTo(const Format& format, std::ostream* out) {
    *out << format.text;
}

class LeaderboardPointsTest : public ::testing::TestWithParam<Format> {};

TEST_P(LeaderboardPointsTest, PointsReadAsTheBoardWritesThem) {
    const Format& format = GetParam();
    EXPECT_EQ(LeaderboardElement::PointsText(format.points, format.percent, format.sprite),
              format.text);
}

// The percent cases with sprite 0 still expect no tag, so a percentage ignores the sprite. The
// pair 999 and 1000 marks where the thousands separator begins.
INSTANTIATE_TEST_SUITE_P(
    Boards, LeaderboardPointsTest,
    ::testing::Values(Format{8765, true, 0, "87.65%"}, Format{5000, true, 0, "50.00%"},
                      Format{10000, true, 0, "100.00%"}, Format{3333, true, -1, "33.33%"},
                      Format{0, true, 0, "0.00%"}, Format{1234567, false, 0, "<sprite=0>1,234,567"},
                      Format{250, false, 2, "<sprite=2>250"}, Format{4321, false, -1, "4,321"},
                      Format{999, false, 0, "<sprite=0>999"}, Format{1000, false, -1, "1,000"}));

class LeaderboardScreenTest : public screens_testing::GameScreensTest {
protected:
    // The scene is built inside the hook, not here, so screen and manager stay null until the
    // fixture runs it. Whatever the hook reads, such as the held bonus, has to be set before then.
    void SetUp() override {
        GameScreensTest::SetUp();
        populate = [this] {
            AddWaitingSliderScreen("QuickModeScreen", skyvane::NavbarScreen::Clicker);
            screen = &scenes::game::BuildLeaderboardScreen({-kWidth, 0, 0});
            // Joins the list of the first slider, so at least one slider must have been added by
            // now; indexing an empty list would be undefined.
            navigator->sliderScreens[0].screenList.emplace_back(
                screen->GetComponent<skyvane::VerticalSliderScreenController>());
            addHome();
            AddWaitingSliderScreen("CelebrityScreen", skyvane::NavbarScreen::Celebrity);
            AddWaitingSliderScreen("AnnouncementsScreen", skyvane::NavbarScreen::Announcements);
            AddWaitingIsolatedScreen("DailyLoginBonusScreen");
            scenes::game::SideScreenIndicators indicators;
            // Looks the bonus screen up by name, which is why it is added a few lines earlier.
            indicators.dailyBonusScreen = Screen("DailyLoginBonusScreen");
            scenes::game::ConnectIndicators(*screen, indicators);
            manager = &engine::GameObject::Create("LeaderboardManager")
                           .AddComponent<LeaderboardManager>();
            auto& bonus = engine::GameObject::Create("DailyBonusManager")
                              .AddComponent<skyvane::DailyBonusManager>();
            // Handed over while the scene is being built, so the manager has the bonus before the
            // player can enter any screen.
            if (heldBonus) {
                bonus.SetDailyBonus(*heldBonus);
            }
        };
        // The manager's own reads stay unanswered: the test hands it its lists.
        for (const char* path : {"/skyvane/leaderboard/*", "/skyvane/daily-bonus/*"}) {
            // Silence means no reply ever comes, so none can overwrite the lists that Store puts
            // in or count as a failed read.
            transport.On(HttpMethod::Get, kBackend + path, FakeAnswer::Silence());
        }
    }

    // Signs the player in with the bets resolved so far.
    void SignIn(int wins = 6, int losses = 6) {
        // Wake has to come first, because it brings up the scene the profile is held in. The
        // defaults give 6 + 6 = 12 resolved bets, enough to open the accuracy board.
        Wake();
        profile = Hold("player");
        profile->DisplayName = "Me";
        profile->Wins = wins;
        profile->Losses = losses;
    }
    // Every board and own entry, as both replies store them.
    void Store(LeaderboardList main, LeaderboardList celebrity, LeaderboardList stars,
               LeaderboardList accuracy) {
        // Writes through the manager, so it may only run after SignIn. The own entries are kept
        // apart from the boards: place 37 shows in the own row even when the main board has three
        // places.
        manager->SetGlobalLeaderboardsPlayerData(std::move(main));
        manager->SetGlobalLeaderboardsPlayerDataCelebrityMode(std::move(celebrity));
        manager->SetGlobalLeaderboardsStarsCount(std::move(stars));
        manager->SetGlobalLeaderboardsAccuracy(std::move(accuracy));
        manager->SetCurrentPlayerLeaderboardsData(Entry(37, 120, "Me", "player"));
        manager->SetCurrentPlayerLeaderboardsDataCelebrityMode(Entry(12, 40, "Me", "player"));
        manager->SetCurrentPlayerLeaderboardStarsCount(Entry(5, 9, "Me", "player"));
        manager->SetCurrentPlayerLeaderboardAccuracy(Entry(3, 8765, "Me", "player"));
    }
    void Choose(Tab tab) {
        // The button's object name ends in the number of the tab's enum value, so renumbering the
        // enum or renaming the buttons makes this lookup find nothing.
        engine::GameObject::Find("Btn_ShowTab " + std::to_string(static_cast<int>(tab)))
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    }
    // Lets a board draw: one row a frame, up to 50.
    void Draw() { engine.StepFrames(55); }

    static std::string Shown(const engine::Ref<engine::Text>& label) {
        // A hidden label reads as "-", while a visible label without text reads as nothing, so the
        // two can be told apart. Sprite tags are dropped, which is why some tests look at the raw
        // text as well.
        return label->gameObject().activeSelf() ? engine::RichTextPlainText(label->text()) : "-";
    }
    // What the player reads on a row: place, name and points ("-" for a hidden part).
    static std::string Read(const LeaderboardElement& row) {
        return Shown(row.placeText) + " " + Shown(row.nameText) + " " + Shown(row.pointsText);
    }
    std::vector<std::string> VisibleRows() const {
        // The screen keeps rows it has made and hides the ones a shorter board doesn't need, so
        // only active rows count as shown.
        std::vector<std::string> rows;
        for (const auto& row : screen->Rows()) {
            if (row->gameObject().activeSelf()) {
                rows.push_back(Read(*row));
            }
        }
        return rows;
    }
    std::string OwnRow() const { return Read(*screen->playerLeaderboardElement); }
    static bool Highlighted(const LeaderboardElement& row) {
        // Compares the background with the row's own highlight colour, so the check holds if that
        // colour is changed in the scene.
        return row.backgroundImage->color() == row.currentPlayerBackgroundHighlight;
    }

    // A bonus the manager already holds when the scene is built.
    std::optional<skyvane::DailyBonusServer> heldBonus;
    LeaderboardScreen* screen = nullptr;
    LeaderboardManager* manager = nullptr;
    // Shared with the game: a test that changes the wins here changes what the screen reads next.
    skyvane::UserProfilePtr profile;
};

TEST_F(LeaderboardScreenTest, TheMainBoardShowsTheOwnRowAndFillsARowAFrame) {
    SignIn();
    JumpTo("LeaderboardScreen");
    // The places arrive as 2, 1, 3, so the expected order can only come from sorting. The screen
    // is already open when the lists are stored, which lets the very first frame of drawing be
    // watched.
    LeaderboardList main = {Entry(2, 900, "Bea"), Entry(1, 1200, "Ada"), Entry(3, 800, "Cy")};
    Store(main, {}, {}, {});
    // Ordered by place, one more row each frame.
    engine.Step();
    EXPECT_EQ(OwnRow(), "37 Me 120");
    EXPECT_TRUE(Highlighted(*screen->playerLeaderboardElement));
    EXPECT_EQ(VisibleRows(), std::vector<std::string>{"1 Ada 1,200"});
    engine.Step();
    EXPECT_EQ(VisibleRows().size(), 2u);
    Draw();
    EXPECT_EQ(VisibleRows(), (std::vector<std::string>{"1 Ada 1,200", "2 Bea 900", "3 Cy 800"}));
    EXPECT_EQ(screen->Rows()[0]->pointsText->text(), "<sprite=0>1,200");
}

TEST_F(LeaderboardScreenTest, EachTabDrawsItsBoardWithItsOwnEntryAndFormat) {
    SignIn();
    Store(Board("Main", 3), Board("Celebrity", 2), Board("Stars", 4),
          {Entry(1, 9500, "Acc"), Entry(2, 5000, "Urate")});
    JumpTo("LeaderboardScreen");
    // Draws the main board's three rows first, so that the celebrity board with two has a leftover
    // row to hide.
    Draw();
    struct Expected {
        Tab tab;
        std::string own;
        std::vector<std::string> rows;
        std::string firstPoints;
    };
    // The order matters: the main tab, shown on entry, comes last so that its button is tested
    // too, and it follows the four stars rows, leaving a fourth row to hide.
    const std::vector<Expected> tabs = {
        {Tab::TabLeaderboardCelebrity,
         "12 Me 40",
         {"1 Celebrity 1 999", "2 Celebrity 2 998"},
         "999"},
        {Tab::TabLeaderboardAccuracy, "3 Me 87.65%", {"1 Acc 95.00%", "2 Urate 50.00%"}, "95.00%"},
        {Tab::TabLeaderboardStars,
         "5 Me 9",
         {"1 Stars 1 999", "2 Stars 2 998", "3 Stars 3 997", "4 Stars 4 996"},
         "<sprite=2>999"},
        {Tab::TabLeaderboardGlobal,
         "37 Me 120",
         {"1 Main 1 999", "2 Main 2 998", "3 Main 3 997"},
         "<sprite=0>999"},
    };
    for (const Expected& expected : tabs) {
        Choose(expected.tab);
        Draw();
        EXPECT_EQ(screen->SelectedTab(), expected.tab);
        EXPECT_EQ(OwnRow(), expected.own);
        // Rows a longer board filled are hidden, not left showing its entries.
        EXPECT_EQ(VisibleRows(), expected.rows);
        // Reads the raw label, since the plain text above has lost the tags: sprite 0 for the main
        // board, 2 for the stars and none for the other two.
        EXPECT_EQ(screen->Rows()[0]->pointsText->text(), expected.firstPoints);
    }
}

TEST_F(LeaderboardScreenTest, TheAccuracyBoardIsLockedUntilTenBetsAreResolved) {
    // 5 + 4 = 9 resolved bets, one short of ten, which is the 1 in the text of the own row.
    SignIn(5, 4);
    Store(Board("Main", 3), {}, {}, {Entry(1, 9500, "Acc")});
    JumpTo("LeaderboardScreen");
    Draw();
    Choose(Tab::TabLeaderboardAccuracy);
    Draw();
    EXPECT_TRUE(screen->textLockedAccuracy->activeSelf());
    EXPECT_FALSE(screen->resultsScrollView->activeSelf());
    // Place and points are hidden and the name label carries the message, so nothing of the
    // player's accuracy shows while the board is locked.
    EXPECT_EQ(OwnRow(), "- Bets still to claim: 1 -");

    profile->Wins = 6;
    // The same tab is chosen again and must test the lock anew: 6 + 4 = 10 bets now open it.
    // Ignoring a tab that is already chosen would leave the lock standing.
    Choose(Tab::TabLeaderboardAccuracy);
    Draw();
    EXPECT_FALSE(screen->textLockedAccuracy->activeSelf());
    EXPECT_TRUE(screen->resultsScrollView->activeSelf());
    EXPECT_EQ(OwnRow(), "3 Me 87.65%");
    EXPECT_EQ(VisibleRows(), std::vector<std::string>{"1 Acc 95.00%"});
}

TEST_F(LeaderboardScreenTest, ALongBoardShowsItsFirstFiftyWhateverTheAccuracyBoardHeld) {
    SignIn();
    // The accuracy board was empty (a failed read): the rows still come as needed.
    Store(Board("Main", 80), {}, {}, {});
    JumpTo("LeaderboardScreen");
    Draw();
    const std::vector<std::string> rows = VisibleRows();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front(), "1 Main 1 999");
    EXPECT_EQ(rows.back(), "50 Main 50 950");
    // Checks the rows made, not just those visible: the 30 entries past the limit get no row, not
    // even a hidden one.
    EXPECT_EQ(screen->Rows().size(), 50u);
}

TEST_F(LeaderboardScreenTest, NamesShowAsWrittenAndTheGamesMarksApart) {
    SignIn();
    // An empty name and a missing one are different cases: the first reads as DELETED, the second
    // as Player. The fourth entry carries the signed-in player's name and ID.
    Store({Entry(1, 30, "<b>Bold</b> <sprite=1>"), Entry(2, 20, ""), Entry(3, 10, std::nullopt),
           Entry(4, 5, "Me", "player")},
          {}, {}, {});
    JumpTo("LeaderboardScreen");
    Draw();
    EXPECT_EQ(VisibleRows(), (std::vector<std::string>{"1 <b>Bold</b> <sprite=1> 30",
                                                       "2 DELETED 20", "3 Player 10", "4 Me 5"}));
    const auto& rows = screen->Rows();
    // Another player's markup is only text; the deleted mark is the game's own yellow.
    EXPECT_EQ(engine::ParseRichText(rows[0]->nameText->text()).size(), 1u);
    const std::vector<engine::RichTextRun> deleted =
        engine::ParseRichText(rows[1]->nameText->text());
    // The assertion guards the access to the first run just after it.
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].color, (engine::Color32{255, 255, 0, 255}));
    EXPECT_FALSE(Highlighted(*rows[1]));
    EXPECT_FALSE(Highlighted(*rows[0]));
    EXPECT_TRUE(Highlighted(*rows[3]));
}

TEST_F(LeaderboardScreenTest, AMissingOwnEntryLeavesItsRowEmptyAndTheBoardsDrawn) {
    SignIn();
    Store(Board("Main", 2), Board("Celebrity", 2), Board("Stars", 2), Board("Acc", 2));
    // Has to follow Store, which would otherwise fill the stars entry in again.
    manager->SetCurrentPlayerLeaderboardStarsCount(std::nullopt);
    JumpTo("LeaderboardScreen");
    Draw();
    EXPECT_EQ(OwnRow(), "37 Me 120");
    Choose(Tab::TabLeaderboardStars);
    Draw();
    // Place and points are hidden and the name is visible but empty, hence the two spaces between
    // the dashes.
    EXPECT_EQ(OwnRow(), "-  -");
    EXPECT_EQ(VisibleRows(), (std::vector<std::string>{"1 Stars 1 999", "2 Stars 2 998"}));
}

TEST_F(LeaderboardScreenTest, ChoosingATabStopsTheDrawingOfTheOneBefore) {
    SignIn();
    Store(Board("Main", 40), {}, Board("Stars", 3), {});
    JumpTo("LeaderboardScreen");
    // After five frames most of the 40 rows are still to come. The 80 frames after the switch
    // would be enough for all of them, so a drawing that had not stopped would show beyond the
    // three stars rows.
    engine.StepFrames(5);
    Choose(Tab::TabLeaderboardStars);
    engine.StepFrames(80);
    EXPECT_EQ(VisibleRows(),
              (std::vector<std::string>{"1 Stars 1 999", "2 Stars 2 998", "3 Stars 3 997"}));
}

TEST_F(LeaderboardScreenTest, TheBoardWaitsForTheManagersReplies) {
    SignIn();
    JumpTo("LeaderboardScreen");
    engine.StepSeconds(1);
    // Entering without any lists leaves rows and own name empty. Storing them later has to start
    // the drawing by itself, as the test neither leaves the screen nor touches a tab.
    EXPECT_TRUE(VisibleRows().empty());
    EXPECT_TRUE(screen->playerLeaderboardElement->Name().empty());
    Store(Board("Main", 2), {}, {}, {});
    Draw();
    EXPECT_EQ(OwnRow(), "37 Me 120");
    EXPECT_EQ(VisibleRows().size(), 2u);
}

TEST_F(LeaderboardScreenTest, AnAvailableDailyBonusOnEntryJumpsToItsScreen) {
    // Filled before SignIn, because the scene takes the bonus over while it is built; later it
    // would have no effect.
    heldBonus.emplace();
    heldBonus->bonus.emplace();
    heldBonus->bonus->name = "Day 4";
    SignIn();
    // The bonus is already held here, yet the home screen stays, so the jump below comes from
    // entering the leaderboard.
    ASSERT_EQ(ActiveName(), "HomeScreen");
    JumpTo("LeaderboardScreen");
    engine.StepFrames(2);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
}

TEST_F(LeaderboardScreenTest, TheTabButtonsMarkTheChosenTab) {
    SignIn();
    Store(Board("Main", 1), {}, Board("Stars", 1), {});
    JumpTo("LeaderboardScreen");
    Choose(Tab::TabLeaderboardStars);
    const auto& buttons = screen->tabsController->buttons;
    ASSERT_EQ(buttons.size(), 4u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The stars button is the last of the four, at index 3. Checking the others as well makes
        // sure the main tab, chosen on entry, has lost its mark.
        EXPECT_EQ(buttons[i]->GetComponent<engine::Image>()->sprite(),
                  i == 3 ? screen->tabsController->tabsImagesActive[i]
                         : screen->tabsController->tabsImagesNotActive[i])
            << i;
    }
}

}  // namespace

namespace {

// The base fixture takes no parameter, so the parameter interface is added here and the plain
// tests above still run once each.
class LeaderboardLookTest : public LeaderboardScreenTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    std::string Language() const { return testing_support::LanguageWord(GetParam()); }
};

// Drawn over the default sky and written into the build folder for a look, in each language.
TEST_P(LeaderboardLookTest, ThePointsBoardAndTheAccuracyLockReadInEveryLanguage) {
    // Stored before SignIn builds the scene, so the screen finds the language when it first asks
    // for its texts.
    store.SetString(skyvane::LocalizationManager::languagePrefsKey, GetParam());
    skyvane::InstallCoreSources();
    SignIn(5, 4);
    navigator->CameraComponent()->clearColor = scenes::game::Hex("4867C3");
    // Seven-digit points such as 1,234,566 try the width of the points column, and two names are
    // replaced so that the picture shows markup left as text and a deleted player.
    LeaderboardList main = Board("Player", 12, 1234567);
    main[1].displayName = "<b>Bold</b> Bruno";
    main[2].displayName = "";
    Store(main, {}, {}, {});
    JumpTo("LeaderboardScreen");
    Draw();
    std::optional<engine::Texture> points =
        testing_support::ShootOffscreen("leaderboard-points-" + Language() + ".png");
    // Stops the test here if no picture came back, since the next step reads a pixel through the
    // optional.
    ASSERT_TRUE(points.has_value());
    // The player's own row, under the tabs, is the game's yellow.
    const std::vector<int> own = testing_support::ColourAt(*points, 640, 960 - 425);
    // Wide limits instead of an exact colour: strong red and green with little blue is yellow,
    // whatever the drawing does to the exact shade.
    EXPECT_GT(own[0], 200);
    EXPECT_GT(own[1], 170);
    EXPECT_LT(own[2], 80);

    // The sign-in above gave 5 + 4 = 9 bets, so this picture shows the lock, and the empty
    // accuracy list does not matter.
    Choose(Tab::TabLeaderboardAccuracy);
    Draw();
    ASSERT_TRUE(
        testing_support::ShootOffscreen("leaderboard-accuracy-locked-" + Language() + ".png"));
    EXPECT_TRUE(screen->textLockedAccuracy->activeSelf());
}

// No name function is given, so Google Test numbers the cases from 0; the language word in the
// file names keeps the pictures apart.
INSTANTIATE_TEST_SUITE_P(Languages, LeaderboardLookTest,
                         ::testing::Values("", "polish", "italian"));

}  // namespace
