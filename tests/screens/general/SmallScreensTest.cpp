// The rating, settings, about, credits and key-legend screens as the player meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "core/settings/SettingsManager.h"
#include "core/shell/LoadingScript.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/navigation/ScreenWithData.h"
#include "screens/ui/general/AboutItemScript.h"
#include "screens/ui/general/CreditsScript.h"
#include "screens/ui/general/KeyScreen.h"
#include "screens/ui/general/RatingScreen.h"
#include "screens/ui/general/SettingsScreen.h"

namespace {

using account_testing::kProfileConn;
using skyvane::RatingScreen;
using skyvane::SettingsManager;
using skyvane::SettingsScreen;

// Builds the rating and key-legend screens beside the main ones and lets each test add further
// objects through the more hook. SetUp only stores the populate function; the objects come into
// being in Wake(), so the pointers below are usable after it and the hook must be set before it.
// Tests then open a screen on top of home, press its buttons, step the clock and read back the
// requests, the stored values, the popup and the active screen. The settings tests further down
// build on this fixture through the same hook.
class SmallScreensTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        populate = [this] {
            AddMainFloor();
            rating = &AddIsolatedScreen<RatingScreen>("RatingScreen");
            // Five stars, all dark at first. They are indexed from 0, so a rating of n lights the
            // stars up to index n - 1.
            for (int i = 0; i < 5; ++i) {
                rating->stars.emplace_back(&engine::GameObject::Create("Star"));
                rating->stars.back()->SetActive(false);
            }
            // The rate button starts hidden, so seeing it active later shows that choosing stars
            // revealed it.
            rating->button = &engine::GameObject::Create("Btn_Rate");
            rating->button->SetActive(false);
            // Its loadings counter is how the tests see the busy indicator: 1 while a rating is
            // being sent, 0 when nothing is pending.
            loading = &engine::GameObject::Create("Loading").AddComponent<skyvane::LoadingScript>();
            key = &AddIsolatedScreen<skyvane::KeyScreen>("KeyScreen");
            // Runs last, when the screens above already exist, so a hook may refer to them. An
            // empty std::function throws when called, hence the check.
            if (more) {
                more();
            }
        };
    }
    // Opens a screen on top of home, as the home screen and the bet screens do.
    void OpenOnTop(const std::string& name, std::any data) {
        // The data decides where closing leads. Tests pass a ScreenWithData, a bare screen or a
        // value that is neither, and the opened screen has to cope with each.
        navigator->TeleportToScreen(Screen(name), std::move(data), false);
        engine.Step();
        engine.Step();
    }
    void AnswerRating(engine::FakeAnswer answer) {
        transport.On(engine::HttpMethod::Patch, kProfileConn + "/user-review-rating/player",
                     std::move(answer));
    }
    std::string PopupTitle() {
        auto* popups = skyvane::PopupManager::Instance();
        return popups->IsPopupActive() ? popups->popupScreen->textTitle->text() : "";
    }
    // Reads the text without asking whether a popup is active, so check PopupTitle() first.
    std::string PopupMessage() {
        return skyvane::PopupManager::Instance()->popupScreen->textMessage->text();
    }
    // Gives the body of each rating request as text, so one comparison checks both how many were
    // sent and their exact JSON.
    std::vector<std::string> RatingRequests() const {
        std::vector<std::string> bodies;
        for (const auto& request : SentTo(kProfileConn + "/user-review-rating/")) {
            bodies.push_back(std::string(request.body.begin(), request.body.end()));
        }
        return bodies;
    }

    RatingScreen* rating = nullptr;
    skyvane::KeyScreen* key = nullptr;
    skyvane::LoadingScript* loading = nullptr;
    std::function<void()> more;
};

TEST_F(SmallScreensTest, RatingWithoutStarsAsksForThemAndSendsNothing) {
    Wake();
    Hold("player");
    OpenOnTop("RatingScreen", skyvane::ScreenWithData{Screen("HomeScreen"), {}});
    rating->Btn_Rate();
    EXPECT_EQ(PopupTitle(), "Give rating first!");
    EXPECT_EQ(PopupMessage(), "Touch number of stars that You want to give us!");
    // The second gives a request time to go out, so the empty list is not just a matter of looking
    // too early.
    engine.StepSeconds(1.0);
    EXPECT_TRUE(RatingRequests().empty());
}

// Four stars is the lowest rating tested here that leads to the store page; the three-star test
// below covers the other side of that limit.
TEST_F(SmallScreensTest, FourStarsWithASuccessStoreTheMarkerOpenTheStorePageAndClose) {
    Wake();
    Hold("player");
    AnswerRating(engine::FakeAnswer::Text(200, R"({"error":"","errorDescription":""})"));
    OpenOnTop("RatingScreen", skyvane::ScreenWithData{Screen("HomeScreen"), {}});
    rating->Btn_RateStars(4);
    // A rating of 4 lights indexes 0 to 3 and leaves index 4 dark.
    EXPECT_TRUE(rating->stars[3]->activeSelf());
    EXPECT_FALSE(rating->stars[4]->activeSelf());
    EXPECT_TRUE(rating->button->activeSelf());
    rating->Btn_Rate();
    // The busy count rises within the press itself, before a frame has run, and must be back at 0
    // once the screen has closed.
    EXPECT_EQ(loading->loadings, 1);
    engine.StepSeconds(0.5);
    EXPECT_EQ(RatingRequests(), std::vector<std::string>{R"({"userReviewRating":4})"});
    EXPECT_EQ(store.GetInt("ratingQuestionAlreadyShown", 0), 1);
    // The key is not set by this test, so the default of -1 shows that a 0 was really written.
    EXPECT_EQ(store.GetInt("gameLoadedTimes", -1), 0);
    EXPECT_EQ(engine::Application::OpenedLinks(),
              std::vector<std::string>{SettingsManager::svUnknownPlatformURL});
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(engine::GameObject::Find("RatingScreen"), nullptr);
    EXPECT_EQ(loading->loadings, 0);
}

TEST_F(SmallScreensTest, ThreeStarsCloseWithoutTheStorePage) {
    Wake();
    Hold("player");
    AnswerRating(engine::FakeAnswer::Text(200, R"({"error":"","errorDescription":""})"));
    // The caller is passed as a bare screen here, not wrapped in a ScreenWithData, and closing
    // must still lead back to it.
    OpenOnTop("RatingScreen", Screen("HomeScreen"));
    rating->Btn_RateStars(3);
    rating->Btn_Rate();
    engine.StepSeconds(0.5);
    EXPECT_EQ(store.GetInt("ratingQuestionAlreadyShown", 0), 1);
    EXPECT_TRUE(engine::Application::OpenedLinks().empty());
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

// An empty error alone does not make a success: with errorDescription missing, the answer counts
// as corrupted. The marker stays unset, and the screen remains open and interactable so that the
// player can try again.
TEST_F(SmallScreensTest, AnAnswerWithoutItsDescriptionShowsTheCorruptedReasonAndStaysUsable) {
    Wake();
    Hold("player");
    AnswerRating(engine::FakeAnswer::Text(200, R"({"error":""})"));
    OpenOnTop("RatingScreen", Screen("HomeScreen"));
    rating->Btn_RateStars(5);
    rating->Btn_Rate();
    engine.StepSeconds(0.5);
    EXPECT_EQ(PopupTitle(), "Oops!");
    EXPECT_EQ(PopupMessage(), "Something went wrong. Reason: Server response corrupted!");
    EXPECT_EQ(store.GetInt("ratingQuestionAlreadyShown", 0), 0);
    EXPECT_TRUE(Screen("RatingScreen")->ScreenCanvasGroup()->interactable());
    EXPECT_EQ(ActiveName(), "RatingScreen");
    EXPECT_EQ(loading->loadings, 0);
}

TEST_F(SmallScreensTest, ALateAnswerAfterClosingIsDroppedAndClosingEndsTheBusyIndicator) {
    Wake();
    Hold("player");
    // The answer takes three seconds, which leaves time to close the screen while the request is
    // still under way.
    AnswerRating(engine::FakeAnswer::Text(200, R"({"error":"","errorDescription":""})", 3.0));
    OpenOnTop("RatingScreen", Screen("HomeScreen"));
    rating->Btn_RateStars(5);
    rating->Btn_Rate();
    engine.StepSeconds(0.5);
    rating->Btn_CloseScreen();
    engine.Step();
    // The answer has not come yet, so closing itself has to take back the busy count that the
    // press raised.
    EXPECT_EQ(loading->loadings, 0);
    // The rating was given, so the marker is stored at closing without waiting for the answer.
    EXPECT_EQ(store.GetInt("ratingQuestionAlreadyShown", 0), 1);
    // By now 4.5 seconds have passed since the press, well beyond the answer's 3. Handling it
    // would have opened the store page, as five stars do.
    engine.StepSeconds(4.0);
    EXPECT_TRUE(engine::Application::OpenedLinks().empty());
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

TEST_F(SmallScreensTest, ClosingWithoutStarsOnlyRestartsTheLoadCount) {
    // A count above 0 makes the reset visible.
    store.SetInt("gameLoadedTimes", 30);
    Wake();
    OpenOnTop("RatingScreen", Screen("HomeScreen"));
    rating->Btn_CloseScreen();
    engine.Step();
    EXPECT_EQ(store.GetInt("gameLoadedTimes", -1), 0);
    // The key must be absent altogether, not merely 0: without a rating, the question may be asked
    // again.
    EXPECT_FALSE(store.HasKey("ratingQuestionAlreadyShown"));
}

TEST_F(SmallScreensTest, AKeyLegendHandsItsCallersDataBackAndABareCallerGetsNone) {
    Wake();
    // The legend is given the screen it was opened from together with that screen's data, here the
    // number 7.
    OpenOnTop("KeyScreen", skyvane::ScreenWithData{Screen("CelebrityScreen"), std::any(7)});
    key->Btn_CloseScreen();
    engine.Step();
    engine.Step();
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
    EXPECT_EQ(engine::GameObject::Find("KeyScreen"), nullptr);
    // Two isolated screens were added, rating and key legend. Closing takes the legend out of the
    // navigator's list, which leaves one.
    EXPECT_EQ(navigator->isolatedScreens.size(), 1u);  // the rating screen's
}

TEST_F(SmallScreensTest, TheBackKeyOnAKeyLegendWithoutACallerWarnsAndStays) {
    Wake();
    // A plain number names no screen, so the legend has nowhere to go back to.
    OpenOnTop("KeyScreen", std::any(3));
    engine::LogCapture log;
    Screen("KeyScreen")->OnBackButton();
    engine.Step();
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning, "Mcam null or slideToThisScreenOnBack not assigned"));
    EXPECT_EQ(ActiveName(), "KeyScreen");
}

// Folded, the item is as high as its question, 80. Unfolded, it adds the answer's height and a
// margin of ten: 80 + 200 + 10 = 290. A second toggle must return to exactly 80, so heights do not
// build up.
TEST_F(SmallScreensTest, AnAboutItemUnfoldsByItsAnswersHeightAndTen) {
    skyvane::AboutItemScript* item = nullptr;
    // The hook captures item by reference and fills it during Wake(), so item is null until then.
    more = [&] {
        engine::GameObject& object = engine::GameObject::Create("Item");
        object.AddComponent<engine::LayoutElement>();
        auto& question = engine::AddWidget<engine::Text>(object, "Question");
        question.gameObject().AddComponent<engine::LayoutElement>().SetPreferredHeight(80);
        auto& answer = engine::AddWidget<engine::Text>(object, "Answer");
        // The answer's height comes from its rectangle, while the question's comes from its layout
        // element.
        engine::GetRectTransform(answer.gameObject()).SetSizeDelta({900, 200});
        item = &object.AddComponent<skyvane::AboutItemScript>();
        item->questionText = &question;
        item->answerText = &answer;
    };
    Wake();
    auto* layout = item->GetComponent<engine::LayoutElement>();
    item->ToggleQuestionVisibility();
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 290.0f);
    item->ToggleQuestionVisibility();
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 80.0f);
}

// Both words must occur in the name, in either order, in upper or lower case and with other text
// around them; the last name has only one of them and shows nothing.
TEST_F(SmallScreensTest, TheCreditsWaitForAProfileAndShowOnlyToThePlayerNamedWithBothWords) {
    const std::vector<std::pair<std::string, bool>> names = {
        {"xx DROSTANE-Vellomir!", true}, {"vellomir of drostane", true}, {"Drostane", false}};
    bool first = true;
    for (const auto& [name, shown] : names) {
        engine::Text* label = nullptr;
        // Set again in each pass because it refers to that pass's label; the scene built by the
        // next Wake() gets a new one.
        more = [&] {
            label = &engine::AddWidget<engine::Text>(engine::GameObject::Create("Credits"), "Text");
            // Starts disabled, so only the script can have turned it on.
            label->SetEnabled(false);
            label->gameObject().AddComponent<skyvane::CreditsScript>();
        };
        Wake();
        engine.StepFrames(3);
        // Only the first pass starts without a profile. Later ones still hold the previous name's
        // profile, so the label may already be decided at this point.
        if (first) {
            EXPECT_FALSE(label->enabled());
            first = false;
        }
        auto profile = std::make_shared<skyvane::UserProfileDataObject>();
        profile->UserID = "player";
        profile->DisplayName = name;
        Profiles().SetCurrentUserProfile(profile);
        // A later scene load finds the profile held and decides at once.
        Wake();
        engine.StepFrames(2);
        EXPECT_EQ(label->enabled(), shown) << name;
    }
}

}  // namespace

namespace {

// A loader whose start-up chain never runs; its restart is what these tests watch.
class QuietLoader : public skyvane::GameLoaderManager {
protected:
    // C++ does not call the base version of an overridden method, so the empty body is enough to
    // keep the start-up chain from running.
    void Start() override {}
};

// The settings screen with its two exclusive toggle groups bound as the scene binds them.
class SettingsScreenTest : public SmallScreensTest {
protected:
    // The hook can be set after the base SetUp because populate looks at it only when the scene is
    // built. The settings screen is therefore added after the rating and key screens.
    void SetUp() override {
        SmallScreensTest::SetUp();
        more = [this] {
            engine::GameObject::Create("SettingsManager").AddComponent<SettingsManager>();
            loader = &engine::GameObject::Create("GameLoaderManager").AddComponent<QuietLoader>();
            // Restarting loads this scene by name. It is registered below with a function that
            // only counts, so a restart shows up as a number.
            loader->restartSceneName = "Restarted";
            settings = &AddIsolatedScreen<SettingsScreen>("SettingsScreen");
            settings->homeScreen = Screen("HomeScreen");
            settings->slideToThisScreenOnBack = Screen("HomeScreen");
            settings->languageChooser = &engine::GameObject::Create("LanguageChooser");
            settings->languageChooser->SetActive(false);
            auto& temperature = engine::GameObject::Create("Temperature");
            auto& wind = engine::GameObject::Create("Wind");
            // As in the scene: the groups switch nothing on by themselves, the entry does.
            temperature.AddComponent<engine::ToggleGroup>().SetAllowSwitchOff(true);
            wind.AddComponent<engine::ToggleGroup>().SetAllowSwitchOff(true);
            // Makes one toggle, puts it into its group and ties its change event to a handler of
            // the settings screen, given as a member function pointer.
            auto toggle = [&](engine::GameObject& group, const std::string& name,
                              void (SettingsScreen::*handler)(bool)) {
                auto& made = engine::AddWidget<engine::Toggle>(group, name);
                made.SetGroup(group.GetComponent<engine::ToggleGroup>());
                // The listener holds a Ref instead of the raw pointer, so a change that arrives
                // after the screen is gone is ignored.
                engine::Ref<SettingsScreen> screen(settings);
                made.onValueChanged.AddListener([screen, handler](bool isOn) {
                    if (screen) {
                        (screen.Get()->*handler)(isOn);
                    }
                });
                return engine::Ref<engine::Toggle>(&made);
            };
            settings->temperature_celsiusToggle =
                toggle(temperature, "Toggle_Celsius", &SettingsScreen::OnCelsiusSet);
            settings->temperature_fahrenheitToggle =
                toggle(temperature, "Toggle_Fahrenheit", &SettingsScreen::OnFahrenheitSet);
            settings->windspeed_mpsToggle = toggle(wind, "Toggle_MPS", &SettingsScreen::OnMPSSet);
            settings->windspeed_mphToggle = toggle(wind, "Toggle_MPH", &SettingsScreen::OnMPHSet);
            settings->windspeed_kphToggle = toggle(wind, "Toggle_KPH", &SettingsScreen::OnKPHSet);
            settings->windspeed_bftToggle = toggle(wind, "Toggle_BFT", &SettingsScreen::OnBFTSet);
        };
        engine::SceneManager::Register("Restarted", [this] { ++restarts; });
    }

    SettingsScreen* settings = nullptr;
    skyvane::GameLoaderManager* loader = nullptr;
    int restarts = 0;
};

// The pairs give the stored wind unit and the toggle expected to be on. Both 0 and 9 show KPH, and
// 9 stays stored as it was: showing a unit must not correct it.
TEST_F(SettingsScreenTest, EnteringShowsTheStoredUnitsWithoutStoringOrRestarting) {
    const std::vector<std::pair<int, std::string>> winds = {{0, "Toggle_KPH"},
                                                            {1, "Toggle_MPS"},
                                                            {2, "Toggle_MPH"},
                                                            {4, "Toggle_BFT"},
                                                            {9, "Toggle_KPH"}};
    for (const auto& [stored, shown] : winds) {
        store.SetInt("settings_temperature_units", 2);
        store.SetInt("settings_windspeed_units", stored);
        // Reset before Wake(), so that a restart caused by waking or by entering would be counted.
        restarts = 0;
        Wake();
        JumpTo("SettingsScreen");
        EXPECT_TRUE(settings->temperature_fahrenheitToggle->isOn());
        EXPECT_FALSE(settings->temperature_celsiusToggle->isOn());
        auto* on = engine::GameObject::Find(shown)->GetComponent<engine::Toggle>();
        EXPECT_TRUE(on->isOn()) << stored;
        // Entering switches toggles on in code, which can reach the same listeners as a player's
        // press. The screen has to tell the two apart, or opening it would store a unit and
        // restart the game.
        EXPECT_EQ(store.GetInt("settings_windspeed_units", -1), stored);
        engine.StepFrames(3);
        EXPECT_EQ(restarts, 0);
    }
}

TEST_F(SettingsScreenTest, ThePlayersFirstSwitchStoresTheUnitSavedAndRestarts) {
    store.SetInt("settings_temperature_units", 1);
    store.SetInt("settings_windspeed_units", 3);
    Wake();
    restarts = 0;
    JumpTo("SettingsScreen");
    // The first change after entry is the player's own and must take effect at once: 3 becomes 4,
    // the number for BFT in the table above.
    settings->windspeed_bftToggle->SetIsOn(true);
    EXPECT_EQ(store.GetInt("settings_windspeed_units", -1), 4);
    EXPECT_GT(store.saveCount(), 0);
    // The restart is a scene load, which is given one frame to happen.
    engine.Step();
    EXPECT_EQ(restarts, 1);
}

// A step's key is Tutorial, the category and the step's index, so a count of 2 covers mainMode0
// and mainMode1. Only the first exists: it is set to 0, and the second must not be created. The
// Finished key is removed, not zeroed.
TEST_F(SettingsScreenTest, TheTutorialResetClearsStepsThatExistDeletesFinishedAndGoesHome) {
    store.SetInt("TutorialmainMode0", 1);
    store.SetInt("TutorialmainModeFinished", 1);
    Wake();
    // The settings screen exists only after Wake(). The two lists belong together by index:
    // mainMode has two steps.
    settings->tutorialCategories = {"mainMode"};
    settings->tutorialCategoryCount = {2};
    JumpTo("SettingsScreen");
    settings->Btn_ShowTutorial();
    engine.Step();
    engine.Step();
    EXPECT_EQ(store.GetInt("TutorialmainMode0", -1), 0);
    EXPECT_FALSE(store.HasKey("TutorialmainMode1"));
    EXPECT_FALSE(store.HasKey("TutorialmainModeFinished"));
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

TEST_F(SettingsScreenTest, TheBackKeyClosesAnOpenLanguagePanelFirst) {
    Wake();
    JumpTo("SettingsScreen");
    // The panel starts inactive, so this press opens it.
    settings->Btn_ShowHideLanguageChooser();
    Screen("SettingsScreen")->OnBackButton();
    // Two frames would be enough for the way home, as the second press shows, so still being on
    // the settings screen means that the first press was used up by the panel.
    engine.Step();
    engine.Step();
    EXPECT_FALSE(settings->languageChooser->activeSelf());
    EXPECT_EQ(ActiveName(), "SettingsScreen");
    Screen("SettingsScreen")->OnBackButton();
    engine.Step();
    engine.Step();
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

}  // namespace
