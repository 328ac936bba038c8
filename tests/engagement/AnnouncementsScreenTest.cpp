// The announcements screen as the scene builds it, on the manual clock: the rows, newest first,
// with their dots, links and pictures; the detail view and the seen marker it moves; the links
// it opens; the sleeping sheep; and the jump to the daily bonus.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreSources.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/announcements/ui/AnnouncementElement.h"
#include "engagement/announcements/ui/AnnouncementsScreen.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/device/Application.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Button.h"
#include "scenes/MainEngagementScreens.h"
#include "screens/general/GameScreensFixture.h"
#include "support/Pictures.h"
#include "support/ScratchFolder.h"
#include "support/Screenshots.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using skyvane::Announcement;
using skyvane::AnnouncementElement;
using skyvane::AnnouncementManager;
using skyvane::AnnouncementsScreen;

// The manual clock starts at 2026-01-01T12:00:00 UTC.
constexpr std::int64_t kNow = 1767268800;
// The start of each picture's address. SentTo takes it to count the picture requests apart from
// the others.
const std::string kPictures = "http://pictures.test/news/";

class AnnouncementsScreenTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // The dates' day words come from the string tables, as in the game.
        skyvane::InstallCoreSources();
        // Sends the picture cache into the test's own scratch folder, where Cached looks for it.
        engine::DataFolder::SetRoot(data.path());
        // Only stored here and run later. It reads heldBeforeStart when it runs, so a test has to
        // fill that in before Wake.
        populate = [this] {
            AddWaitingSliderScreen("QuickModeScreen", skyvane::NavbarScreen::Clicker);
            AddWaitingSliderScreen("LeaderboardScreen", skyvane::NavbarScreen::Leaderboards);
            addHome();
            AddWaitingSliderScreen("CelebrityScreen", skyvane::NavbarScreen::Celebrity);
            screen = &scenes::game::BuildAnnouncementsScreen({2 * kWidth, 0, 0});
            // The screen has no slider entry of its own. It joins the screen list of the first
            // entry through its vertical controller.
            navigator->sliderScreens[0].screenList.emplace_back(
                screen->GetComponent<skyvane::VerticalSliderScreenController>());
            AddWaitingIsolatedScreen("DailyLoginBonusScreen");
            indicator = &engine::GameObject::Create("AnnouncementsIndicator");
            // Starts dark, so that a lit indicator in a test comes from the announcements and not
            // from how the object was made.
            indicator->SetActive(false);
            scenes::game::SideScreenIndicators indicators;
            // Looked up by name, so the daily bonus screen has to be added before this line.
            indicators.dailyBonusScreen = Screen("DailyLoginBonusScreen");
            indicators.announcements = indicator;
            scenes::game::ConnectIndicators(*screen, indicators);
            manager = &engine::GameObject::Create("AnnouncementManager")
                           .AddComponent<AnnouncementManager>();
            if (heldBeforeStart) {
                manager->SetCurrentAnnouncements(*heldBeforeStart);
            }
            engine::GameObject::Create("AssetManager").AddComponent<skyvane::AssetManager>();
            engine::GameObject::Create("DailyBonusManager")
                .AddComponent<skyvane::DailyBonusManager>();
        };
    }
    // Undoes SetUp in reverse. The root is reset while the scratch folder still exists, since
    // members are destroyed only after TearDown.
    void TearDown() override {
        engine::DataFolder::ResetRoot();
        GameScreensTest::TearDown();
    }

    // Takes an age and not a time: a larger number is an older announcement. An age of 3600 is
    // 11:00 on the clock's day.
    static Announcement News(const std::string& id, std::int64_t ageSeconds,
                             const std::string& content = "News.") {
        return Announcement(id, "Title " + id, content, kNow - ageSeconds);
    }
    // The ASSERT leaves only this helper. If the jump fails the test is marked as failed but its
    // own lines still run.
    void Enter() {
        JumpTo("AnnouncementsScreen");
        ASSERT_EQ(ActiveName(), "AnnouncementsScreen");
    }
    // Collected afresh on each call, in the order of the children, which is the order on the
    // screen. Rows are rebuilt by a visit, so don't keep these pointers across one.
    std::vector<AnnouncementElement*> Rows() const {
        std::vector<AnnouncementElement*> rows;
        for (const auto& child : screen->parentWithAnnoucements->children()) {
            rows.push_back(child->GetComponent<AnnouncementElement>());
        }
        return rows;
    }
    std::vector<std::string> RowTitles() const {
        std::vector<std::string> titles;
        for (AnnouncementElement* row : Rows()) {
            titles.push_back(row->titleText->text());
        }
        return titles;
    }
    std::vector<bool> Dots() const {
        std::vector<bool> dots;
        for (AnnouncementElement* row : Rows()) {
            dots.push_back(row->notificationBulb->activeSelf());
        }
        return dots;
    }
    AnnouncementElement& Detail() const {
        return *screen->announcementDetailView->GetComponent<AnnouncementElement>();
    }
    // Looks at the inner panel and not at the view itself, as the panel is what opening and
    // closing switches. ListShown does the same for the list.
    bool DetailShown() const {
        return screen->announcementDetailView->FindChild("Panel")->activeSelf();
    }
    bool ListShown() const {
        return screen->announcementsListView->FindChild("List")->activeSelf();
    }
    static std::int64_t Marker() {
        return AnnouncementManager::GetLatestSeenAnnoucementTimestamp();
    }
    // Serves a small picture of one colour, so a single pixel is enough to tell that it was
    // decoded and shown.
    void ServePicture(const std::string& name, engine::Color32 color) {
        transport.On(HttpMethod::Get, kPictures + name + ".png",
                     FakeAnswer::Bytes(
                         200, engine::ImageCodec::EncodePng(*testing_support::Solid(4, 4, color))));
    }
    // The file is named after the announcement's id, not the picture's address, and is a PNG
    // whatever the address ends in.
    std::filesystem::path Cached(const std::string& id) const {
        return data / "Download" / "Announcements" / ("announcement_" + id + ".png");
    }

    testing_support::ScratchFolder data;
    // A list the manager already holds when the scene is built.
    std::optional<std::vector<Announcement>> heldBeforeStart;
    AnnouncementsScreen* screen = nullptr;
    AnnouncementManager* manager = nullptr;
    engine::GameObject* indicator = nullptr;
};

TEST_F(AnnouncementsScreenTest, TheRowsComeNewestFirstOnTheVisitAfterTheListArrives) {
    Wake();
    Enter();
    EXPECT_TRUE(Rows().empty());
    // A list that arrives while the screen shows lights the indicator and adds no rows.
    manager->SetCurrentAnnouncements({News("older", 7200), News("newer", 3600)});
    engine.Step();
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_TRUE(Rows().empty());

    // Rows are built on entering, so the screen has to be left and entered again before the new
    // list can be seen.
    JumpTo("HomeScreen");
    Enter();
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"Title newer", "Title older"}));
    EXPECT_EQ(Rows()[0]->contentText->text(), "News.");
    // The newer item is 3600 seconds old and the clock reads 12:00, which gives 11:00 of the same
    // day.
    EXPECT_EQ(Rows()[0]->dateText->text(), "Today 11:00");
}

TEST_F(AnnouncementsScreenTest, ClosingADetailAndLeavingTheScreenMoveTheSeenMarkerForward) {
    Wake();
    // The clip is set by the test, so that opening the detail has a sound for Sounds() to list.
    skyvane::AudioController::Instance()->shopZooomIn =
        engine::AudioClip::Load("Sounds/shopZooomIn");
    manager->SetCurrentAnnouncements({News("older", 7200), News("newer", 3600)});
    Enter();
    EXPECT_EQ(Dots(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(indicator->activeSelf());

    // Row 1 is the older announcement, as the newest stands at the top. Opening the older one
    // first lets the marker stop halfway.
    Rows()[1]->Btn_ClickedThisAnnoucement();
    engine.StepSeconds(0.5);
    EXPECT_TRUE(DetailShown());
    EXPECT_FALSE(ListShown());
    EXPECT_TRUE(screen->announcementDetailTitle->activeSelf());
    EXPECT_EQ(
        screen->announcementDetailTitle->GetComponent<AnnouncementElement>()->titleText->text(),
        "Title older");
    EXPECT_EQ(Detail().contentText->text(), "News.");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"shopZooomIn"});

    // Goes through the button and not the method, so the wiring made by the scene builder is
    // tested too.
    engine::GameObject::Find("Btn_HideAnnouncement")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    engine.StepSeconds(0.5);
    EXPECT_FALSE(DetailShown());
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(screen->announcementDetailTitle->activeSelf());
    // Closing moves the marker to the time of the announcement that was open, 7200 seconds ago.
    // The one from 3600 seconds ago is still newer, so its dot and the indicator stay.
    EXPECT_EQ(Marker(), kNow - 7200);
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(indicator->activeSelf());

    // Leaving moves the marker on to the newest time in the list, even though that announcement
    // was never opened.
    JumpTo("HomeScreen");
    EXPECT_EQ(Marker(), kNow - 3600);
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_FALSE(manager->IsNewAnnouncementAvailable());
    Enter();
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false}));
}

TEST_F(AnnouncementsScreenTest, ClosingAnAnnouncementOlderThanTheMarkerLeavesTheMarker) {
    // The marker is stored as an int. This time still fits, being below 2147483647.
    store.SetInt(AnnouncementManager::kLatestSeenKey, static_cast<int>(kNow - 3600));
    Wake();
    manager->SetCurrentAnnouncements({News("old", 7200)});
    Enter();
    screen->ShowAnnoucementWithId(Rows()[0]->ShownAnnouncement().value());
    screen->HideAnnouncement();
    // The closed announcement is an hour older than the marker. If closing simply stored its time,
    // the marker would go back and announcements already seen would be new again.
    EXPECT_EQ(Marker(), kNow - 3600);
}

TEST_F(AnnouncementsScreenTest, TheNavigatorsStartIsNoVisitAndMarksNothingSeen) {
    // As on a later load of the game scene, the list is there from the start.
    heldBeforeStart = std::vector<Announcement>{News("first", 60)};
    Wake();
    ASSERT_TRUE(manager->IsNewAnnouncementAvailable());
    // Two jumps that never touch the announcements screen. If the navigator's first pass over the
    // screens counted as a visit, leaving it would have set the marker to kNow - 60 instead of 0.
    JumpTo("CelebrityScreen");
    JumpTo("HomeScreen");
    EXPECT_EQ(Marker(), 0);
    EXPECT_TRUE(manager->IsNewAnnouncementAvailable());
}

TEST_F(AnnouncementsScreenTest, TheLinkButtonShowsAndOpensTheFirstLinkOnly) {
    Wake();
    manager->SetCurrentAnnouncements(
        {News("links", 60,
              R"(Read: <link type="web" href="https://one.example/a">First</link>)"
              R"(<link type="web" href="https://two.example/b">Second</link>)"
              R"(<link type="web" href="https://three.example/c">Third</link>)"),
         News("plain", 120)});
    Enter();
    AnnouncementElement& row = *Rows()[0];
    ASSERT_TRUE(row.openURLButton->activeSelf());
    // The row has one button and takes the first of the three links for it. All three tags are
    // still cut from the text, so the second and third are not shown anywhere in the row.
    EXPECT_EQ(row.linkButtonText->text(), "First");
    EXPECT_EQ(row.contentText->text(), "Read: ");
    // A row without a link hides its button.
    EXPECT_FALSE(Rows()[1]->openURLButton->activeSelf());
    row.openURLButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::Application::OpenedLinks(),
              std::vector<std::string>{"https://one.example/a"});
}

TEST_F(AnnouncementsScreenTest, OnlyWebMailAndStoreLinksAreOpened) {
    // Each address is paired with whether it may be opened. Web, mail and store addresses pass;
    // any other scheme, a bare option and an empty address must do nothing.
    const std::vector<std::pair<std::string, bool>> links = {
        {"https://skyvane.example/news", true},
        {"http://skyvane.example/news", true},
        {"mailto:support@skyvane.example", true},
        {"market://details?id=skyvane", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"", false},
    };
    Wake();
    std::vector<Announcement> list;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // Each announcement is one second older than the one before. Sorted newest first, row i
        // then shows link i, which the loop below relies on.
        list.push_back(News("link" + std::to_string(i), static_cast<std::int64_t>(i) + 1,
                            R"(<link type="web" href=")" + links[i].first + R"(">Open</link>)"));
    }
    manager->SetCurrentAnnouncements(list);
    Enter();
    std::vector<std::string> opened;
    for (std::size_t i = 0; i < links.size(); ++i) {
        Rows()[i]->Btn_OpenURL();
        if (links[i].second) {
            opened.push_back(links[i].first);
        }
        // The whole history is compared after each tap, so a refused link must leave it as it was
        // and the message names the address that failed.
        EXPECT_EQ(engine::Application::OpenedLinks(), opened) << links[i].first;
    }
}

TEST_F(AnnouncementsScreenTest, ThePictureIsDownloadedOnceAndThenReadFromItsCacheFile) {
    ServePicture("sky", engine::Color32{10, 200, 30, 255});
    Wake();
    manager->SetCurrentAnnouncements(
        {News("pic-1", 60, R"(Look <image src=")" + kPictures + R"(sky"/>)")});
    Enter();
    // Gives the download and the writing of the file time to finish before both are checked.
    engine.StepSeconds(1);
    EXPECT_EQ(SentTo(kPictures).size(), 1u);
    ASSERT_TRUE(engine::Files::Exists(Cached("pic-1")));
    auto picture = Rows()[0]->announcementImage->sprite();
    ASSERT_TRUE(picture && picture->texture);
    EXPECT_EQ(testing_support::At(*picture->texture, 0, 0).g, 200);

    // The next showing reads the file, even though the address changed.
    manager->SetCurrentAnnouncements(
        {News("pic-1", 60, R"(Look <image src=")" + kPictures + R"(elsewhere"/>)")});
    // No answer is scripted for the new address. The picture can only appear because the cache
    // file is found by the id "pic-1", which has not changed.
    screen->ShowAnnoucementWithId(manager->CurrentAnnouncements()->front());
    engine.StepSeconds(1);
    // Still the one request from the first showing.
    EXPECT_EQ(SentTo(kPictures).size(), 1u);
    ASSERT_TRUE(Detail().announcementImage->sprite());
    EXPECT_EQ(testing_support::At(*Detail().announcementImage->sprite()->texture, 0, 0).g, 200);
}

TEST_F(AnnouncementsScreenTest, AnIdThatIsNoFileNameShowsThePictureWithoutCachingIt) {
    ServePicture("sky", engine::Color32{10, 200, 30, 255});
    Wake();
    manager->SetCurrentAnnouncements(
        {News("../../escape", 60, R"(<image src=")" + kPictures + R"(sky"/>)")});
    Enter();
    engine.StepSeconds(1);
    ASSERT_TRUE(Rows()[0]->announcementImage->sprite());
    EXPECT_EQ(testing_support::At(*Rows()[0]->announcementImage->sprite()->texture, 0, 0).g, 200);
    // The folder is not even created, so the refusal comes before anything is written.
    EXPECT_FALSE(engine::Files::Exists(data / "Download" / "Announcements"));
    // Two steps up from the Announcements folder is the data root, so this is where a file named
    // after the id alone would have landed.
    EXPECT_FALSE(engine::Files::Exists(data / "escape.png"));
}

TEST_F(AnnouncementsScreenTest, TheSleepingSheepWakesOnTheFifthTap) {
    Wake();
    skyvane::AudioController::Instance()->sheep = engine::AudioClip::Load("Sounds/sheep");
    Enter();
    engine::Button& head =
        *engine::GameObject::Find("Btn_TapSheepHead")->GetComponent<engine::Button>();
    // The sleeping state is not there at once on entering; two frames let the screen set it.
    engine.StepFrames(2);
    ASSERT_TRUE(screen->sheepHeadAnimator->GetBool("IsSleeping"));
    for (int tap = 0; tap < 4; ++tap) {
        head.onClick.Invoke();
    }
    engine.Step();
    EXPECT_TRUE(screen->sheepHeadAnimator->IsInState("Sleeping"));
    // The first four taps are silent and leave the animation alone; only the fifth wakes the sheep
    // and plays its sound.
    EXPECT_TRUE(Sounds().empty());
    head.onClick.Invoke();
    engine.Step();
    EXPECT_TRUE(screen->sheepHeadAnimator->IsInState("Awake"));
    EXPECT_FALSE(screen->sheepHeadAnimator->GetBool("IsSleeping"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sheep"});
    // Taps on the awake sheep do not count.
    for (int tap = 0; tap < 5; ++tap) {
        head.onClick.Invoke();
    }
    // The count has gone back to zero on waking and stays there. If these five taps counted, they
    // would carry over into the next sleep.
    EXPECT_EQ(screen->SheepHeadTaps(), 0);
    engine.StepSeconds(3.5);
    // Left alone for three and a half seconds, the sheep is asleep again, and the sound list below
    // shows that this made no sound.
    EXPECT_TRUE(screen->sheepHeadAnimator->GetBool("IsSleeping"));
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(AnnouncementsScreenTest, ANamedDailyBonusJumpsToItsScreen) {
    Wake();
    Enter();
    skyvane::DailyBonusServer bonus;
    // The inner bonus is optional and has to be created before its name can be set.
    bonus.bonus.emplace();
    bonus.bonus->name = "Day 2";
    // The bonus arrives while the announcements screen is the active one, and no button is
    // pressed: the new name alone causes the jump.
    skyvane::DailyBonusManager::Instance()->SetDailyBonus(bonus);
    engine.StepFrames(2);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
}

}  // namespace

namespace {

// Reuses the whole scene of the tests above and adds a language as the parameter, so each language
// gets its own scene and its own pictures.
class AnnouncementsLookTest : public AnnouncementsScreenTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    std::string Language() const { return testing_support::LanguageWord(GetParam()); }
};

// Drawn over the default sky and written into the build folder for a look, in each language.
TEST_P(AnnouncementsLookTest, TheListAndAnOpenedAnnouncementReadInEveryLanguage) {
    // Stored before Wake, so the language is already chosen when the scene and its texts are
    // built.
    store.SetString(skyvane::LocalizationManager::languagePrefsKey, GetParam());
    ServePicture("sky", engine::Color32{61, 190, 107, 255});
    Wake();
    navigator->CameraComponent()->clearColor = scenes::game::Hex("4867C3");
    // The ages cover different dates: 600 seconds is 11:50 today, 90000 is 25 hours and so 11:00
    // yesterday, and 200000 falls on 30 December. The first item also has a picture and a link,
    // which the opened view needs.
    manager->SetCurrentAnnouncements(
        {News("welcome", 600,
              "Predict the weather at your station and win cash! <image src=\"" + kPictures +
                  "sky\"/><link type=\"web\" href=\"https://skyvane.example\">How to play</link>"),
         News("stations", 90000, "Three new stations in Poland."),
         News("season", 200000, "The new season starts on Monday: the rankings start over.")});
    Enter();
    engine.StepSeconds(1);
    // The language is part of the file name, so the runs do not overwrite each other's pictures.
    ASSERT_TRUE(testing_support::ShootOffscreen("news-list-" + Language() + ".png"));

    Rows()[0]->Btn_ClickedThisAnnoucement();
    engine.StepSeconds(1);
    std::optional<engine::Texture> detail =
        testing_support::ShootOffscreen("news-detail-" + Language() + ".png");
    // The shot may be missing, and the colour check below reads through the optional.
    ASSERT_TRUE(detail.has_value());
    // The link's button, low on the opened announcement, is the game's yellow.
    const std::vector<int> link = testing_support::ColourAt(*detail, 540 - 250, 960 + 20 + 510);
    EXPECT_GT(link[0], 240);
    EXPECT_GT(link[1], 190);
    EXPECT_LT(link[2], 40);
}

// Runs the test once for each value, and each value is written to the store as the chosen
// language.
INSTANTIATE_TEST_SUITE_P(Languages, AnnouncementsLookTest,
                         ::testing::Values("", "polish", "italian"));

}  // namespace
