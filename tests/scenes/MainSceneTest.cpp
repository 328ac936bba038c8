// The game scene as it is built: its floors and screens, the navbar's elements, the home
// screen's parts and the landscape that every look repaints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"
#include "modes/celebrity/ui/CelebrityScreen.h"
#include "scenes/LandscapeLooks.h"
#include "scenes/SceneRegistry.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/ui/general/HomeScreen.h"
#include "screens/ui/navbar/NavbarController.h"
#include "weather/ui/BackgroundManager.h"
#include "weather/ui/WeatherAppPlayButton.h"

namespace {

using engine::GameObject;
using skyvane::CameraController;

// Each test gets its own fixture, so each starts from a freshly loaded Main scene over its own
// in-memory store. No test writes a profile, and that is why the scene settles on the login screen
// before a test body begins.
class MainSceneTest : public ::testing::Test {
protected:
    // The sound recorder, the store and the 1080 by 1920 screen are set before the scene loads, so
    // its objects already find them when they start. Scenes are loaded by name, so RegisterScenes
    // has to run before LoadScene. The engine member needs no step here because members are
    // constructed before this body runs.
    MainSceneTest() {
        engine::Audio::UseRecorder();
        engine::PlayerPrefs::SetStore(&store);
        engine::Screen::SetSize(1080, 1920);
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene("Main", engine::LoadSceneMode::Single);
        // These frames let the home screen start, find no profile and hand over to the login
        // screen. The navigator is looked up after them, once the scene's objects exist.
        engine.StepFrames(3);
        navigator = engine::FindObjectOfType<CameraController>();
    }
    // This body runs before the members are destroyed, so PlayerPrefs lets go of the store while
    // it is still alive. Without the reset the global setting could outlast the fixture, and the
    // screen size would carry over into the next test.
    ~MainSceneTest() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Screen::Reset();
    }

    // Gives the name of the screen the navigator counts as active, or "none" when there is no such
    // screen, so a failed comparison prints a readable word instead of following a null pointer.
    // The navigator itself must have been found.
    std::string ActiveName() const {
        skyvane::ScreenController* active = navigator->GetActiveScreen();
        return active != nullptr ? active->gameObject().name : "none";
    }

    // Declared before the engine and therefore destroyed after it: members go in reverse order, so
    // the store outlives the scene's objects. Keep this order when adding members.
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    // Points at a component of the loaded scene, which the fixture doesn't own. It stays null if
    // the scene has no controller.
    CameraController* navigator = nullptr;
};

// Keeps one entry per slot. An empty slot becomes "none" in its own place, so a list with a gap in
// the middle still compares position by position and the failure shows which slot is empty.
std::vector<std::string> NamesOf(const skyvane::ListsOfScreens& floor) {
    std::vector<std::string> names;
    for (const auto& screen : floor.screenList) {
        names.push_back(screen ? screen->gameObject().name : "none");
    }
    return names;
}

TEST_F(MainSceneTest, TheFloorsHoldTheNavbarsScreensTheBetScreensAndTheIsolatedOnes) {
    ASSERT_NE(navigator, nullptr);
    // An assertion that stops the test, because the checks below index floors 0 to 2.
    ASSERT_EQ(navigator->sliderScreens.size(), 3u);
    EXPECT_EQ(NamesOf(navigator->sliderScreens[0]),
              (std::vector<std::string>{"QuickModeScreen", "LeaderboardScreen", "HomeScreen",
                                        "CelebrityScreen", "AnnouncementsScreen"}));
    EXPECT_EQ(NamesOf(navigator->sliderScreens[1]),
              (std::vector<std::string>{"BetTimeSlotScreen", "PlaceBetScreen", "BetCheckScreen",
                                        "BetDetailsScreen"}));
    EXPECT_EQ(NamesOf(navigator->sliderScreens[2]),
              (std::vector<std::string>{"CelebrityBetScreen"}));
    // The isolated screens sit in a plain list of the navigator rather than in a floor, so NamesOf
    // can't take them. The loop applies the same rule for empty slots.
    std::vector<std::string> isolated;
    for (const auto& screen : navigator->isolatedScreens) {
        isolated.push_back(screen ? screen->gameObject().name : "none");
    }
    EXPECT_EQ(isolated,
              (std::vector<std::string>{"LoginScreen", "MigrateFromGuestScreen", "AboutScreen",
                                        "SettingsScreen", "ClaimBetScreen", "ShopScreen",
                                        "UpgradeWagerLimitScreen", "DailyLoginBonusScreen",
                                        "CelebrityClaimBetScreen"}));
    // Without a profile the home screen sends the player to the login screen.
    EXPECT_EQ(ActiveName(), "LoginScreen");
}

// Follows the references out of the home screen. The first four must lead to a particular screen,
// while the parts in the loop only have to be set.
TEST_F(MainSceneTest, TheHomeScreenHasEveryPartItReads) {
    auto* home = engine::FindObjectOfType<skyvane::HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->loginScreen->gameObject().name, "LoginScreen");
    EXPECT_EQ(home->dailyBonusScreen->gameObject().name, "DailyLoginBonusScreen");
    EXPECT_EQ(home->claimBetsScreen->gameObject().name, "ClaimBetScreen");
    EXPECT_EQ(home->betTimeSlotScreen->gameObject().name, "BetTimeSlotScreen");
    for (bool set : {home->currentWeatherArea.Get() != nullptr, home->betButton.Get() != nullptr,
                     home->loading.Get() != nullptr, home->resultsButton.Get() != nullptr,
                     home->notificationsCounter.Get() != nullptr,
                     home->notificationsCounterText.Get() != nullptr,
                     home->notificationsIndicator.Get() != nullptr,
                     home->celebrityNotificationsIndicator.Get() != nullptr,
                     home->announcementsNotificationsIndicator.Get() != nullptr,
                     home->notificationsNotificationsIndicator.Get() != nullptr,
                     static_cast<bool>(home->ratingScreenTemplate)}) {
        EXPECT_TRUE(set);
    }
    // The tutorials: two steps of the main mode in a row, then the celebrity's after them.
    ASSERT_NE(home->tutorialScreenToShow.Get(), nullptr);
    EXPECT_EQ(home->tutorialScreenToShow->tutorialCategory, "mainMode");
    // Step 0 must point at the very same window object that the home screen holds as step 1, not
    // merely at one with equal settings. That link puts the two steps in a row, and the flag on
    // step 1 ends the category.
    EXPECT_EQ(home->tutorialScreenToShow->nextTutorialWindow.Get(),
              home->tutorialScreenToShow1.Get());
    EXPECT_EQ(home->tutorialScreenToShow1->tutorialNumber, 1);
    EXPECT_TRUE(home->tutorialScreenToShow1->isTutorialLastScreen);
    EXPECT_EQ(home->tutorialCelebrityScreen0->tutorialCategory, "celebrity");
    // The value has to match the tutorialCategory checked on the first window above, since the two
    // are tied by nothing but this string.
    EXPECT_EQ(home->tutorialCelebrityScreen0->shouldFinishTutorial, "mainMode");
    // Its first step leaves the category open for the celebrity screen's steps; the last of them
    // closes it.
    EXPECT_FALSE(home->tutorialCelebrityScreen0->isTutorialLastScreen);
    auto* celebrity = engine::FindObjectOfType<skyvane::CelebrityScreen>();
    ASSERT_NE(celebrity, nullptr);
    // Only the two ends of the celebrity screen's run are looked at: number 1, which carries on
    // from the home screen's step 0, and number 10, which closes the category.
    EXPECT_EQ(celebrity->tutorialCelebrityScreen1->tutorialNumber, 1);
    EXPECT_FALSE(celebrity->tutorialCelebrityScreen1->isTutorialLastScreen);
    EXPECT_EQ(celebrity->tutorialCelebrityScreen10->tutorialNumber, 10);
    EXPECT_TRUE(celebrity->tutorialCelebrityScreen10->isTutorialLastScreen);
    // The station's button back to the front scene hides where the country has none.
    auto* frontSceneButton = engine::FindObjectOfType<skyvane::WeatherButtonShowOnWeatherChange>();
    ASSERT_NE(frontSceneButton, nullptr);
    ASSERT_TRUE(frontSceneButton->weatherAppButton);
    EXPECT_EQ(frontSceneButton->weatherAppButton->name, "Btn_OnClickBackToWeatherApp");
}

TEST_F(MainSceneTest, EachNavbarElementSlidesToItsOwnScreen) {
    auto* navbar = engine::FindObjectOfType<skyvane::NavbarController>();
    ASSERT_NE(navbar, nullptr);
    ASSERT_EQ(navbar->navbarElements.size(), 5u);
    // Position matters: entry i is the screen expected from navbar element i, in the same order as
    // the screens of the first floor.
    const char* screens[] = {"QuickModeScreen", "LeaderboardScreen", "HomeScreen",
                             "CelebrityScreen", "AnnouncementsScreen"};
    for (std::size_t i = 0; i < 5; ++i) {
        engine::Button* button = navbar->navbarElements[i]->btn.Get();
        ASSERT_NE(button, nullptr);
        // Runs the button's click handlers directly, with no pointer event. The first click leaves
        // the login screen, and each later one starts from the screen the previous click reached.
        button->onClick.Invoke();
        // The move takes several frames, so the active screen is read only after fifty of them.
        engine.StepFrames(50);
        EXPECT_EQ(ActiveName(), screens[i]);
        // The navbar keeps its own state beside the navigator's. Both must agree, or the navbar
        // would mark one element while another screen is showing.
        EXPECT_EQ(navbar->ActiveScreenState(), navbar->navbarElements[i]->screenName);
    }
}

// What the balances, the navbar and the back key read of each screen of the scene: the six
// screens without the balances, the five navbar areas, and the screens the back key leaves
// (the side screens' back key leads home).
TEST_F(MainSceneTest, EveryScreenCarriesItsBalancesNavbarAreaAndBackKey) {
    using Balances = skyvane::ScreenScriptBase::Balances;
    using skyvane::NavbarScreen;
    // One row of expected answers. The screen's name serves both to find the object and to label a
    // failure.
    struct Traits {
        const char* screen;
        Balances balances;
        NavbarScreen area;
        bool backKeyBlocked;
    };
    const Traits table[] = {
        {"QuickModeScreen", Balances::Shown, NavbarScreen::Clicker, false},
        {"LeaderboardScreen", Balances::Shown, NavbarScreen::Leaderboards, false},
        {"HomeScreen", Balances::Shown, NavbarScreen::Home, true},
        {"CelebrityScreen", Balances::Shown, NavbarScreen::Celebrity, false},
        {"AnnouncementsScreen", Balances::Shown, NavbarScreen::Announcements, false},
        {"BetTimeSlotScreen", Balances::Shown, NavbarScreen::None, false},
        {"PlaceBetScreen", Balances::Shown, NavbarScreen::None, false},
        {"BetCheckScreen", Balances::Shown, NavbarScreen::None, false},
        {"BetDetailsScreen", Balances::Shown, NavbarScreen::None, false},
        {"LoginScreen", Balances::Shown, NavbarScreen::None, true},
        {"MigrateFromGuestScreen", Balances::Hidden, NavbarScreen::None, false},
        {"AboutScreen", Balances::Hidden, NavbarScreen::None, false},
        {"SettingsScreen", Balances::Hidden, NavbarScreen::None, false},
        {"ClaimBetScreen", Balances::Shown, NavbarScreen::None, false},
        {"ShopScreen", Balances::Shown, NavbarScreen::None, false},
        {"UpgradeWagerLimitScreen", Balances::Shown, NavbarScreen::None, false},
        {"DailyLoginBonusScreen", Balances::Hidden, NavbarScreen::None, true},
        {"CelebrityClaimBetScreen", Balances::Hidden, NavbarScreen::None, false},
    };
    for (const Traits& traits : table) {
        GameObject* object = GameObject::Find(traits.screen);
        ASSERT_NE(object, nullptr) << traits.screen;
        // Asks for the base class, so a single loop can read whichever concrete script a screen
        // carries. The null check has to stop the test because the three calls below go through
        // this pointer.
        auto* logic = object->GetComponent<skyvane::ScreenScriptBase>();
        ASSERT_NE(logic, nullptr) << traits.screen;
        EXPECT_EQ(logic->BalancesOnScreen(), traits.balances) << traits.screen;
        EXPECT_EQ(logic->NavbarSlot(), traits.area) << traits.screen;
        EXPECT_EQ(logic->IsBackKeyBlocked(), traits.backKeyBlocked) << traits.screen;
    }
}

// Each tutorial bubble stands clear of the control it speaks of, with its tail between the two
// and over the control's width.
TEST_F(MainSceneTest, EveryTutorialBubbleSitsClearOfItsTargetWithItsTailPointingAtIt) {
    struct Step {
        const char* step;
        const char* target;
    };
    // Pairs each tutorial window with the object its tail should point at. Both are scene names,
    // so renaming either object means changing its row here.
    const Step steps[] = {
        {"Tutorial mainMode 0", "Temperature"},
        {"Tutorial mainMode 1", "Btn_OnPlayClick"},
        {"Tutorial celebrity 0", "Nav_Celebrity"},
        {"Tutorial betting 0", "WagerBanner"},
        {"Tutorial betting 1", "Slots"},
        {"Tutorial betting 2", "OvercastPicker"},
        {"Tutorial betting 3", "Stake"},
        {"Tutorial betting 4", "Btn_Bet_OnClick false"},
        {"Tutorial celebrity 1", "Btn_Play_Click"},
    };
    // Measures an object in screen coordinates through the camera that belongs to it. This puts
    // the bubble, tail and target in one common space, whatever parents they hang under.
    const auto bounds = [](GameObject& object) {
        return engine::RectTransformUtility::ScreenBounds(
            engine::GetRectTransform(object), engine::RectTransformUtility::EventCameraFor(object));
    };
    for (const Step& step : steps) {
        GameObject* tutorial = GameObject::Find(step.step);
        ASSERT_NE(tutorial, nullptr) << step.step;
        GameObject* bubble = tutorial->FindChild("Bubble");
        ASSERT_NE(bubble, nullptr) << step.step;
        GameObject* tail = bubble->FindChild("Tail");
        ASSERT_NE(tail, nullptr) << step.step;
        GameObject* target = GameObject::Find(step.target);
        // The navbar waits hidden for the player's profile.
        for (const auto& element :
             engine::FindObjectOfType<skyvane::NavbarController>()->navbarElements) {
            // Applies only when the search by name came back empty, as it does for Nav_Celebrity
            // while the navbar is hidden. Once a target is found, the remaining elements leave it
            // alone.
            if (target == nullptr && element->gameObject().name == step.target) {
                target = &element->gameObject();
            }
        }
        ASSERT_NE(target, nullptr) << step.target;
        const engine::Rect drawn = bounds(*bubble);
        const engine::Rect aimed = bounds(*target);
        const engine::Rect pointer = bounds(*tail);
        EXPECT_FALSE(drawn.Overlaps(aimed)) << step.step;
        EXPECT_FALSE(pointer.Overlaps(aimed)) << step.step;
        const float tailX = pointer.center().x;
        // The middle of the tail must lie strictly inside the target's width. For a target from
        // 200 to 400, a tail at 300 passes and one at 400 fails.
        EXPECT_TRUE(tailX > aimed.xMin() && tailX < aimed.xMax()) << step.step;
        const float tailY = pointer.center().y;
        // The product is positive only when the tail lies vertically between bubble and target, on
        // either side. With the bubble at 900, the tail at 1100 and the target at 1300 it is 200 *
        // 200. With the target at 1000 it is 200 * -100, and the check fails. A tail level with
        // either centre gives zero and fails too.
        EXPECT_TRUE((tailY - drawn.center().y) * (aimed.center().y - tailY) > 0.0f) << step.step;
    }
}

TEST_F(MainSceneTest, TheShopsArrowLeadsHomeAndTheUpgradesArrowBackToTheShop) {
    // A starting screen and the screen its back arrow should reach.
    struct Way {
        const char* screen;
        const char* back;
    };
    for (const Way& way :
         {Way{"ShopScreen", "HomeScreen"}, Way{"UpgradeWagerLimitScreen", "ShopScreen"}}) {
        GameObject* screen = GameObject::Find(way.screen);
        ASSERT_NE(screen, nullptr) << way.screen;
        // Goes straight to the screen under test instead of walking there through buttons, so the
        // result depends on the arrow alone. The assertion below confirms the starting point
        // before the arrow is pressed.
        navigator->TeleportToScreen(screen->GetComponent<skyvane::ScreenController>());
        engine.StepFrames(2);
        ASSERT_EQ(ActiveName(), way.screen);
        GameObject* arrow = screen->FindChild("Btn_BackHome");
        ASSERT_NE(arrow, nullptr) << way.screen;
        arrow->GetComponent<engine::Button>()->onClick.Invoke();
        // Two seconds of engine time let the return finish before the active screen is read.
        engine.StepSeconds(2.0, 0.1);
        EXPECT_EQ(ActiveName(), way.back) << way.screen;
    }
}

TEST_F(MainSceneTest, ALookPaintsEveryPieceOfEveryLayerAndItsEffectFallsBehindTheScreens) {
    auto* background = skyvane::BackgroundManager::Instance();
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->backgroundsContainer.size(), skyvane::kLandscapeLayers.size());
    background->SetProperBackgroundForWeather(skyvane::WeatherOvercast::Rain);
    // The expected sprites come from the same function that describes the grey look, which ties
    // rain to that look without naming any sprite here. Layer i of the look belongs to container i
    // of the background.
    const std::vector<skyvane::BackgroundContainer> grey = skyvane::GreyLandscape();
    for (std::size_t layer = 0; layer < grey.size(); ++layer) {
        auto pieces = background->backgroundsContainer[layer]
                          ->GetComponentsInChildren<engine::SpriteRenderer>();
        // Besides asking for at least five pieces, this keeps the loop below from passing on a
        // layer with none.
        ASSERT_GE(pieces.size(), 5u);
        for (engine::SpriteRenderer* piece : pieces) {
            ASSERT_NE(piece->sprite, nullptr);
            // Every piece of a layer must show the layer's first sprite. A piece left with the
            // sprite of an earlier look fails, and the message gives the layer's index.
            EXPECT_EQ(piece->sprite->name, grey[layer].background.front()->name) << layer;
        }
    }
    // Compares the material objects themselves: the tinted background must use the very material
    // the manager hands out, so that a change to it reaches the picture.
    EXPECT_EQ(background->tintedBackground->material, background->material());
    ASSERT_NE(background->navbarGradientImage, nullptr);
    GameObject* effect = background->effectInstance();
    ASSERT_NE(effect, nullptr);
    auto particles = effect->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_FALSE(particles.empty());
    for (engine::ParticleSystem* emitter : particles) {
        // A negative order draws an emitter before renderers of order 0. One emitter left at 0 is
        // enough to fail, since each one carries its own order.
        EXPECT_LT(emitter->sortingOrder, 0);
    }
}

}  // namespace
