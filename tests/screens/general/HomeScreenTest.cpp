// The home screen on the manual clock with the real managers: what the player sees while the
// data arrives, claim mode, the rating prompt and the daily-bonus jump.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "bets/BetsManager.h"
#include "core/shell/LoadingScript.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "location/LocationManager.h"
#include "results/NotificationsManager.h"
#include "results/ResolvedBetNotification.h"
#include "screens/ui/general/HomeScreen.h"
#include "screens/ui/general/RatingScreen.h"

namespace {

using skyvane::HomeScreen;

// Drives the home screen through the arrival of its data and checks what wakes, what opens and
// which sounds play. The fixture builds home with its widgets and the managers it listens to, and
// small helpers then deliver one piece of data each: station and profile, notifications, daily
// bonus, bets. Tests call them in different orders and run a few frames after them so that home
// can react. The ratingTemplate and presetBonus flags are read while the scene is built, so they
// must be set before Wake().
class HomeScreenTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // Replaces the fixture's plain home but is still called from AddMainFloor, so the screen
        // keeps its place at index 2, where the navigator starts.
        addHome = [this] {
            home = &AddSliderScreen<HomeScreen>("HomeScreen");
            auto& root = home->gameObject();
            home->betButton = &engine::AddWidget<engine::Button>(root, "Btn_OnPlayClick");
            home->loading = &root.AddComponent<skyvane::LoadingScript>();
            // Goes over the addresses of the three fields, so each assignment lands in the home
            // screen itself. The badges start inactive, so one found active later was switched on
            // during the test.
            for (auto* field : {&home->resultsButton, &home->notificationsCounter,
                                &home->notificationsIndicator}) {
                *field = &engine::GameObject::Create("Badge");
                (*field)->SetParent(&root);
                (*field)->SetActive(false);
            }
            home->notificationsCounterText = &engine::AddWidget<engine::Text>(root, "Counter");
        };
        populate = [this] {
            AddMainFloor();
            AddIsolatedScreen<skyvane::DailyLoginBonusScreen>("DailyLoginBonusScreen");
            // Looked up by name, so the screen has to be added first.
            home->dailyBonusScreen = Screen("DailyLoginBonusScreen");
            Location();
            notifications = &engine::GameObject::Create("NotificationsManager")
                                 .AddComponent<skyvane::NotificationsManager>();
            bonus = &engine::GameObject::Create("DailyBonusManager")
                         .AddComponent<skyvane::DailyBonusManager>();
            bets = &engine::GameObject::Create("BetsManager").AddComponent<skyvane::BetsManager>();
            // Comes after the manager is created, because the helper reaches it through the bonus
            // pointer.
            if (presetBonus) {
                DailyBonus(true);
            }
            if (ratingTemplate) {
                // The template holds a recipe, so the rating screen is absent from the scene until
                // something instantiates it.
                home->ratingScreenTemplate =
                    engine::Template("RatingScreen", []() -> engine::GameObject& {
                        engine::GameObject& object = engine::GameObject::Create("RatingScreen");
                        engine::GetRectTransform(object).SetSizeDelta({kWidth, kHeight});
                        object.AddComponent<engine::Canvas>().SetRenderMode(
                            engine::RenderMode::WorldSpace);
                        object.AddComponent<engine::CanvasGroup>();
                        object.AddComponent<engine::AspectRatioFitter>();
                        object.AddComponent<skyvane::IsolatedScreenController>();
                        object.AddComponent<skyvane::RatingScreen>();
                        return object;
                    });
            }
        };
    }

    // The location check is passed just when no station is held, so the helper can be called
    // again, as in the loop of the rating test.
    void StationAndProfile(std::int32_t askForReview = 1) {
        if (!Location().WeatherStationLocation().has_value()) {
            PassLocationCheck();
        }
        auto profile = std::make_shared<skyvane::UserProfileDataObject>();
        profile->UserID = "player";
        profile->AskForReviewRating = askForReview;
        Profiles().SetCurrentUserProfile(profile);
    }
    // Zero is an answer as well: home must take an empty list as notifications that have arrived.
    void Notifications(int resolved) {
        skyvane::NotificationsManager::NotificationList list;
        for (int i = 0; i < resolved; ++i) {
            list.push_back(std::make_shared<skyvane::ResolvedBetNotification>());
        }
        notifications->SetCurrentNotifications(std::move(list));
    }
    // Without a bonus the server's answer is still delivered, with the bonus left empty. That is
    // enough to end home's wait.
    void DailyBonus(bool available) {
        skyvane::DailyBonusServer server;
        if (available) {
            server.bonus = skyvane::DailyBonusData{};
            server.bonus->name = "Day 1";
        }
        bonus->SetDailyBonus(server);
    }
    // An empty list of bets, set explicitly, so the answer has arrived and merely holds nothing.
    void Bets() {
        skyvane::BetServer server;
        server.bets = std::vector<skyvane::BetServerElement>{};
        bets->SetCurrentBets(server);
    }
    bool ControllerEnabled() const {
        return home->GetComponent<skyvane::ScreenController>()->enabled();
    }
    bool PopupUp() const { return skyvane::PopupManager::Instance()->IsPopupActive(); }

    HomeScreen* home = nullptr;
    skyvane::NotificationsManager* notifications = nullptr;
    skyvane::DailyBonusManager* bonus = nullptr;
    skyvane::BetsManager* bets = nullptr;
    bool ratingTemplate = false;
    // A bonus held before the home screen subscribes to its changes.
    bool presetBonus = false;
};

TEST_F(HomeScreenTest, TheControlsWakeOnlyAsTheStationProfileNotificationsBonusAndBetsArrive) {
    Wake();
    engine.StepFrames(5);
    EXPECT_FALSE(home->betButton->interactable());
    EXPECT_FALSE(ControllerEnabled());
    // From here one piece of data is added at a time, with frames in between, to show that none of
    // the earlier ones is enough to wake the controls.
    StationAndProfile();
    engine.StepFrames(5);
    EXPECT_FALSE(ControllerEnabled());
    Notifications(0);
    engine.StepFrames(5);
    EXPECT_FALSE(ControllerEnabled());
    DailyBonus(false);
    engine.StepFrames(2);
    // The bonus answer completes what the screen controller waits for. The play button also needs
    // the bets, which are the one loading still counted.
    EXPECT_TRUE(ControllerEnabled());
    EXPECT_FALSE(home->betButton->interactable());
    EXPECT_EQ(home->loading->loadings, 1);
    Bets();
    engine.StepFrames(2);
    EXPECT_TRUE(home->betButton->interactable());
    EXPECT_EQ(home->loading->loadings, 0);
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

TEST_F(HomeScreenTest, ResolvedBetsTurnThePlayButtonIntoClaimModeWithTheirCount) {
    Wake();
    StationAndProfile();
    Notifications(3);
    DailyBonus(false);
    Bets();
    engine.StepFrames(3);
    EXPECT_TRUE(home->resultsButton->activeSelf());
    EXPECT_TRUE(home->notificationsIndicator->activeSelf());
    EXPECT_EQ(home->notificationsCounterText->text(), "3");
    home->Btn_Results(0);
    engine.StepFrames(2);
    // The recorder has not been cleared since Wake(), so this is every clip of the test in the
    // order played.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"clickNotification", "mainClick"}));
}

TEST_F(HomeScreenTest, ABonusThatBecomesAvailableOpensTheDailyBonusScreenAtOnce) {
    Wake();
    StationAndProfile();
    Notifications(0);
    DailyBonus(false);
    Bets();
    engine.StepFrames(3);
    EXPECT_EQ(ActiveName(), "HomeScreen");
    // Home has already finished its waits with no bonus, so this jump comes from the change
    // itself.
    DailyBonus(true);
    engine.StepFrames(2);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
}

TEST_F(HomeScreenTest, ABonusHeldAtEntryOpensTheDailyBonusScreenOnceTheWaitsAreMet) {
    presetBonus = true;
    Wake();
    StationAndProfile();
    Notifications(0);
    // The bonus is already held and the bets are still missing, so home must not jump yet.
    engine.StepFrames(2);
    EXPECT_EQ(ActiveName(), "HomeScreen");
    Bets();
    engine.StepFrames(3);
    EXPECT_EQ(ActiveName(), "DailyLoginBonusScreen");
}

TEST_F(HomeScreenTest, TheTwentySixthLoadOpensTheRatingScreenInsteadOfTheBonus) {
    // The two sides of the limit: 24 earlier loads make this the 25th, which leads to the bonus,
    // and 25 make it the 26th, which leads to the rating screen.
    for (const auto& [loadsBefore, rated] :
         std::vector<std::pair<int, bool>>{{24, false}, {25, true}}) {
        // Written before Wake(), because waking home reads the stored count and adds one to it.
        store.SetInt("gameLoadedTimes", loadsBefore);
        ratingTemplate = true;
        // A bonus waits in both passes, so the second one shows that the rating screen takes
        // precedence.
        presetBonus = true;
        Wake();
        EXPECT_EQ(home->GameLoadedTimes(), loadsBefore + 1);
        StationAndProfile(0);
        Notifications(0);
        Bets();
        engine.StepFrames(6);
        EXPECT_EQ(ActiveName(), rated ? "RatingScreen" : "DailyLoginBonusScreen") << loadsBefore;
    }
}

TEST_F(HomeScreenTest, TheLoadingPopupGoesOnceTheWaitsAreMetOrHomeIsLeft) {
    // Set before the scene loads, so home wakes with the station and profile at hand and must show
    // its popup straight away.
    StationAndProfile();
    Wake();
    EXPECT_TRUE(PopupUp());
    Notifications(0);
    DailyBonus(false);
    Bets();
    engine.StepFrames(3);
    EXPECT_FALSE(PopupUp());

    // A re-entry waiting again, left for another screen before the data comes.
    notifications->SetCurrentNotifications({});
    JumpTo("CelebrityScreen");
    JumpTo("HomeScreen");
    engine.StepFrames(2);
    EXPECT_FALSE(PopupUp());
}

TEST_F(HomeScreenTest, AFocusChangeUnderAnotherScreenLeavesHomeAlone) {
    StationAndProfile();
    Wake();
    Notifications(0);
    DailyBonus(false);
    Bets();
    engine.StepFrames(3);
    // All the data is in, so a home that answered the focus change would have nothing to hold it
    // back from enabling its controller again.
    JumpTo("CelebrityScreen");
    EXPECT_FALSE(ControllerEnabled());
    engine.SendApplicationFocus(false);
    engine.StepFrames(3);
    engine.SendApplicationFocus(true);
    engine.StepFrames(3);
    EXPECT_FALSE(ControllerEnabled());
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
    // Regaining focus must not start a new loading on the hidden home screen either.
    EXPECT_EQ(home->loading->loadings, 0);
}

}  // namespace
