// The results badge on the manual clock, fed by managers whose lists the tests set: its waits,
// its total of bet results, quick-mode results and a new announcement, and when it redraws.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engagement/announcements/AnnouncementManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/quick/QuickModeManager.h"
#include "results/NotificationsManager.h"
#include "results/ResolvedBetNotification.h"
#include "results/ui/NotificationsCounter.h"
#include "results/ui/ResultsBadge.h"

namespace {

using engine::GameObject;
using namespace skyvane;

class NotificationsCounterTest : public ::testing::Test {
protected:
    NotificationsCounterTest() {
        engine::PlayerPrefs::SetStore(&store);
        // Wired before it wakes, as the scene wires it.
        GameObject& badge = GameObject::Create("Badge");
        badge.SetActive(false);
        background = &badge.AddComponent<engine::Image>();
        text = &engine::AddWidget<engine::Text>(badge, "Count");
        text->SetText("9");
        counter = &badge.AddComponent<NotificationsCounter>();
        counter->backgroundImg = background;
        counter->activeNotificationsCounter = text;
        badge.SetActive(true);
    }
    ~NotificationsCounterTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    void AddManagers() {
        notifications =
            &GameObject::Create("NotificationsManager").AddComponent<NotificationsManager>();
        announcements =
            &GameObject::Create("AnnouncementManager").AddComponent<AnnouncementManager>();
        quick = &GameObject::Create("QuickModeManager").AddComponent<QuickModeManager>();
    }
    void Bets(int count) {
        NotificationsManager::NotificationList list;
        for (int i = 0; i < count; ++i) {
            list.push_back(std::make_shared<ResolvedBetNotification>());
        }
        notifications->SetCurrentNotifications(std::move(list));
    }
    // One announcement, newer than the last one seen when asked.
    void Announcements(bool unseen) {
        AnnouncementManager::SetLatestSeenAnnoucementTimestamp(1000);
        std::vector<Announcement> list;
        list.emplace_back("1", "Hello", "Body", unseen ? 2000 : 1000);
        announcements->SetCurrentAnnouncements(std::move(list));
    }
    void QuickResults(std::size_t count) {
        quick->Notifications = QuickModeManager::BetList(count);
    }
    // Shown: the background on and the number written.
    std::string Shown() const {
        return background->enabled() ? text->text() : (text->text().empty() ? "hidden" : "?");
    }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    engine::Image* background = nullptr;
    engine::Text* text = nullptr;
    NotificationsCounter* counter = nullptr;
    NotificationsManager* notifications = nullptr;
    AnnouncementManager* announcements = nullptr;
    QuickModeManager* quick = nullptr;
};

TEST_F(NotificationsCounterTest, TheBadgeWaitsHiddenForTheManagersAndTheAnnouncements) {
    EXPECT_EQ(Shown(), "hidden") << "reset when created";
    engine.StepFrames(3);

    AddManagers();
    Bets(2);
    engine.StepFrames(5);
    EXPECT_EQ(counter->ActiveNotificationsCount(), -1) << "the announcements are not read yet";
    Announcements(false);
    engine.StepFrames(2);
    EXPECT_EQ(Shown(), "2");

    // It follows the bet results only once the quick mode has its list.
    Bets(3);
    EXPECT_EQ(Shown(), "2");
    QuickResults(1);
    engine.StepFrames(2);
    Bets(3);
    EXPECT_EQ(Shown(), "4");
}

TEST_F(NotificationsCounterTest, TheTotalAddsBetsQuickResultsAndOneNewAnnouncement) {
    AddManagers();
    Announcements(true);
    QuickResults(1);
    Bets(2);
    engine.StepFrames(4);
    EXPECT_EQ(Shown(), "4");

    // A total that stays the same does not redraw.
    text->SetText("kept");
    QuickResults(2);
    Bets(1);
    EXPECT_EQ(text->text(), "kept");

    // An empty bet list leaves the quick results and the announcement; at 0 the badge hides.
    Bets(0);
    EXPECT_EQ(Shown(), "3");
    Announcements(false);
    QuickResults(0);
    Bets(0);
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_EQ(counter->ActiveNotificationsCount(), 0);
}

TEST_F(NotificationsCounterTest, NothingWaitingKeepsTheBadgeHiddenWithAnEmptyText) {
    AddManagers();
    Announcements(false);
    QuickResults(0);
    Bets(0);
    engine.StepFrames(4);
    EXPECT_EQ(counter->ActiveNotificationsCount(), 0);
    EXPECT_EQ(Shown(), "hidden");
}

TEST(ResultsBadge, TheDotLightsWhileBetResultsWaitAndGoesOffWhenTheLastIsClaimed) {
    engine::Engine engine;
    GameObject& element = GameObject::Create("NavHome");
    GameObject& dot = GameObject::Create("Badge");
    dot.SetActive(false);
    element.AddComponent<ResultsBadge>().badge = &dot;
    engine.StepFrames(2);
    auto& notifications =
        GameObject::Create("NotificationsManager").AddComponent<NotificationsManager>();
    engine.StepFrames(2);

    notifications.SetCurrentNotifications({std::make_shared<ResolvedBetNotification>()});
    EXPECT_TRUE(dot.activeSelf());
    // Lit by another screen, it still goes off with the list.
    notifications.SetCurrentNotifications({});
    EXPECT_FALSE(dot.activeSelf());
    dot.SetActive(true);
    notifications.SetCurrentNotifications({});
    EXPECT_FALSE(dot.activeSelf());
}

}  // namespace
