// The general screens of "Main" as their builders wire them: what the player's taps store,
// request and open, and the references the screens' logic reads.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "MainGeneralScreensFixture.h"
#include "account/ui/TOSToggle.h"
#include "core/requests/TokenStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/world/Transform.h"
#include "screens/navigation/ScreenWithData.h"
#include "screens/ui/general/AboutItemScript.h"
#include "screens/ui/general/KeyScreen.h"
#include "screens/ui/general/LanguageElement.h"
#include "screens/ui/general/RatingScreen.h"

namespace {

using account_testing::kProfileConn;
using main_scene_testing::MainGeneralScreensTest;

// Looks the toggle up by name and follows the results unchecked, so the object must exist and
// carry a Toggle.
engine::Toggle& ToggleNamed(const std::string& name) {
    return *engine::GameObject::Find(name)->GetComponent<engine::Toggle>();
}

TEST_F(MainGeneralScreensTest,
       EnteringTheSettingsShowsTheUnitsAndTappingFahrenheitStoresAndRestarts) {
    // Stored before the world wakes, so the screen finds them on entry: temperature 1 is Celsius,
    // wind speed 2 is miles per hour.
    store.SetInt("settings_temperature_units", 1);
    store.SetInt("settings_windspeed_units", 2);
    Wake();
    JumpTo("SettingsScreen");
    engine.StepFrames(3);
    EXPECT_TRUE(ToggleNamed("Toggle_Celsius").isOn());
    EXPECT_TRUE(ToggleNamed("Toggle_MPH").isOn());
    // Showing the stored units switches toggles on from code. That must not count as a choice by
    // the player: the values stay as they were and nothing restarts. The -1 default would tell a
    // missing key from a stored value.
    EXPECT_EQ(store.GetInt("settings_temperature_units", -1), 1);
    EXPECT_EQ(store.GetInt("settings_windspeed_units", -1), 2);
    EXPECT_EQ(restarts, 0);

    // The restart reloads the game at the end of the tap's frame.
    Tap("Toggle_Fahrenheit");
    // Only the tapped group's value changes, from 1 to 2, while the wind unit keeps its 2. The
    // count comes from the "Restarted" scene the fixture registers, which adds one each time it
    // loads.
    EXPECT_EQ(store.GetInt("settings_temperature_units", -1), 2);
    EXPECT_EQ(store.GetInt("settings_windspeed_units", -1), 2);
    EXPECT_EQ(restarts, 1);
}

TEST_F(MainGeneralScreensTest, TappingAWindUnitStoresItAndTheGroupsSwitchNothingOnByThemselves) {
    store.SetInt("settings_temperature_units", 2);
    // Temperature 2 is Fahrenheit and wind speed 3 is kilometres per hour. Both toggles are in the
    // loop below, so it also shows that the stored units are not displayed until the screen is
    // entered.
    store.SetInt("settings_windspeed_units", 3);
    Wake();
    // Before any entry the groups have started and left every unit off.
    for (const char* name : {"Toggle_Celsius", "Toggle_Fahrenheit", "Toggle_MPS", "Toggle_KPH"}) {
        EXPECT_FALSE(ToggleNamed(name).isOn()) << name;
        // The groups have to permit an empty selection, or they could not rest with every unit off
        // before the first entry.
        EXPECT_TRUE(ToggleNamed(name).group()->allowSwitchOff()) << name;
    }
    JumpTo("SettingsScreen");
    Tap("Toggle_BFT");
    // The tap replaces the stored 3 with 4 for Beaufort and leaves the temperature's 2 alone. One
    // tap has to give exactly one restart, even though another unit was showing.
    EXPECT_EQ(store.GetInt("settings_windspeed_units", -1), 4);
    EXPECT_EQ(store.GetInt("settings_temperature_units", -1), 2);
    EXPECT_EQ(restarts, 1);
}

TEST_F(MainGeneralScreensTest, TappingTheShownUnitSwitchesItOffAndStoresNothing) {
    store.SetInt("settings_temperature_units", 1);
    store.SetInt("settings_windspeed_units", 3);
    Wake();
    JumpTo("SettingsScreen");
    // The stored 3 already shows this toggle as on, so the tap turns it off. Switching off is no
    // choice of a unit, so the stored 3 has to survive.
    Tap("Toggle_KPH");
    EXPECT_FALSE(ToggleNamed("Toggle_KPH").isOn());
    EXPECT_EQ(store.GetInt("settings_windspeed_units", -1), 3);
    // Two more frames give a late restart the chance to be counted before the check for none.
    engine.StepFrames(2);
    EXPECT_EQ(restarts, 0);
}

TEST_F(MainGeneralScreensTest, ALanguageRowAsksAndChoosesItsLanguage) {
    Wake();
    JumpTo("SettingsScreen");
    EXPECT_FALSE(Shown("LanguageChooser"));
    // No language is stored at this point, and the row named "default" is the one that stands for
    // English.
    EXPECT_EQ(settings->actualLanguageNameText->text(), "English");
    Tap("Btn_ShowHideLanguageChooser");
    ASSERT_TRUE(Shown("LanguageChooser"));
    // One row per language of the list, the one in use checked.
    EXPECT_TRUE(Control("Btn_Language default")->FindChild("Check")->activeSelf());
    EXPECT_FALSE(Control("Btn_Language polish")->FindChild("Check")->activeSelf());
    EXPECT_TRUE(Shown("Btn_Language italian"));

    Tap("Btn_Language polish");
    // The popup gets a second to come up before its button is pressed, because Tap aims at the
    // place where the control is at that moment.
    engine.StepSeconds(1.0);
    auto* popups = skyvane::PopupManager::Instance();
    ASSERT_TRUE(popups->IsPopupActive());
    EXPECT_EQ(popups->popupScreen->textTitle->text(), "Change language");
    EXPECT_EQ(popups->popupScreen->textMessage->text(),
              "Do you want to play in Polski? The game will restart.");
    EXPECT_EQ(Sounds().front(), "neutralClick");
    // The button belongs to the popup and not to the settings screen, so Control finds it through
    // its search of the whole scene. The language is checked in the store only after this answer.
    Tap("ButtonYes");
    EXPECT_EQ(store.GetString("game-language", ""), "polish");
    EXPECT_EQ(restarts, 1);
}

TEST_F(MainGeneralScreensTest, TheLanguageChooserClosesByItsButtonAndTheBackButtonLeaves) {
    Wake();
    JumpTo("SettingsScreen");
    Tap("Btn_ShowHideLanguageChooser");
    ASSERT_TRUE(Shown("LanguageChooser"));
    Tap("Btn_HideLanguageChooser");
    EXPECT_FALSE(Shown("LanguageChooser"));
    // The chooser is a part of the settings screen and not a screen of its own, so closing it must
    // not navigate. The back button is what leaves.
    EXPECT_EQ(ActiveName(), "SettingsScreen");
    Tap("Btn_Back");
    // One frame more than the tap itself takes, for the change of screen to show in the active
    // name.
    engine.Step();
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

TEST_F(MainGeneralScreensTest, TheSoundRowSwitchesTheStoredSoundAndItsLook) {
    Wake();
    JumpTo("SettingsScreen");
    // Nothing is stored yet, and the row starts with its enabled look.
    EXPECT_TRUE(settings->soundEnabledBtn->enabledGO->activeSelf());
    Tap("Btn_Sound");
    // A stored 1 goes with the disabled look here, so read the value together with the two checks
    // below and not by the key's name.
    EXPECT_EQ(store.GetInt("settings_sound_enabled", -1), 1);
    EXPECT_FALSE(settings->soundEnabledBtn->enabledGO->activeSelf());
    EXPECT_TRUE(settings->soundEnabledBtn->disabledGO->activeSelf());
}

// The migration's back button and the back key both return to the settings it was opened from.
TEST_F(MainGeneralScreensTest, TheLinkAccountRowShowsOnlyForAGuestAndLeadsToTheMigrationAndBack) {
    Wake();
    JumpTo("SettingsScreen");
    // The guest flag has not been stored, so the row stays hidden.
    EXPECT_FALSE(Shown("Btn_LinkAccount"));
    // The flag is set while home is active, and the settings are then entered afresh, so the row
    // is checked as a new entry shows it.
    JumpTo("HomeScreen");
    store.SetInt("isGuestAccount", 1);
    JumpTo("SettingsScreen");
    ASSERT_TRUE(Shown("Btn_LinkAccount"));
    Tap("Btn_LinkAccount");
    engine.Step();
    EXPECT_EQ(ActiveName(), "MigrateFromGuestScreen");
    Tap("Btn_Back");
    engine.Step();
    EXPECT_EQ(ActiveName(), "SettingsScreen");

    // The second visit takes the same screens through the whole path again, this time leaving by
    // the key. Both ways back rely on the slideToThisScreenOnBack the fixture sets on the
    // migration screen.
    Tap("Btn_LinkAccount");
    engine.Step();
    ASSERT_EQ(ActiveName(), "MigrateFromGuestScreen");
    engine::Input::SimulateBackKey();
    engine.StepFrames(2);
    EXPECT_EQ(ActiveName(), "SettingsScreen");
}

TEST_F(MainGeneralScreensTest, TheTutorialResetCoversBothHomeTutorialsAndReturnsHome) {
    // The keys are built from "Tutorial", a category and a step number or "Finished". The settings
    // hold a count of 2 for mainMode and 1 for celebrity, and the steps seeded here are the last
    // ones below those counts: 1 and 0.
    store.SetInt("TutorialmainMode1", 1);
    store.SetInt("TutorialmainModeFinished", 1);
    store.SetInt("Tutorialcelebrity0", 1);
    store.SetInt("TutorialcelebrityFinished", 1);
    Wake();
    JumpTo("SettingsScreen");
    Tap("Btn_ShowTutorial");
    engine.Step();
    // Steps and finished marks end differently: a step is written back as 0, where a removed key
    // would give -1, while the finished mark is removed altogether.
    EXPECT_EQ(store.GetInt("TutorialmainMode1", -1), 0);
    EXPECT_EQ(store.GetInt("Tutorialcelebrity0", -1), 0);
    EXPECT_FALSE(store.HasKey("TutorialmainModeFinished"));
    EXPECT_FALSE(store.HasKey("TutorialcelebrityFinished"));
    EXPECT_EQ(ActiveName(), "HomeScreen");
}

TEST_F(MainGeneralScreensTest, TheAboutRowOpensTheQuestionsWhoseItemsUnfoldByTheirAnswer) {
    Wake();
    JumpTo("SettingsScreen");
    Tap("Btn_About");
    engine.Step();
    ASSERT_EQ(ActiveName(), "AboutScreen");
    engine::GameObject* item = engine::GameObject::Find("Btn_ToggleQuestionVisibility odds");
    ASSERT_NE(item, nullptr);
    auto* layout = item->GetComponent<engine::LayoutElement>();
    // Taken before the first tap, so the later heights are compared with the item's own folded
    // height and not with a fixed number.
    const float folded = layout->preferredHeight();
    Tap("Btn_ToggleQuestionVisibility odds");
    const float answer = engine::GetRectTransform(*item->FindChild("Answer")).rect().height;
    EXPECT_GT(answer, 0.0f);
    // The open item grows by its answer and a gap of 10. Folded at 80 with an answer of 120, it
    // would ask for 210.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), folded + answer + 10.0f);
    Tap("Btn_ToggleQuestionVisibility odds");
    // Folding has to return to the exact starting height, so repeated taps do not let the item
    // grow or shrink.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), folded);
    Tap("Btn_Back");
    engine.Step();
    EXPECT_EQ(ActiveName(), "SettingsScreen");
}

class LoginTapsTest : public MainGeneralScreensTest {
protected:
    // Brings the login screen up with a provider list already answered. The answer is registered
    // before the world wakes, so it is in place whenever the screen asks. The list offers guest
    // and Google but not Facebook, which is what the tests' enabled and disabled buttons rest on.
    void OpenLogin() {
        transport.On(
            engine::HttpMethod::Get, account_testing::kAuthConn + "/providers*",
            engine::FakeAnswer::Text(
                200,
                R"([{"name":"guest","displayMethod":"none","redirect":""},)"
                R"({"name":"google","displayMethod":"browser","redirect":"https://example.com/g"}])"));
        Wake();
        JumpTo("LoginScreen");
        PassLocationCheck();
        engine.StepFrames(3);
    }
    // Picks the guest registrations out of the sent requests, so the provider query does not
    // disturb the count.
    std::vector<engine::RecordedRequest> Registrations() const {
        return SentTo(kProfileConn + "/register-guest");
    }
};

TEST_F(LoginTapsTest, TheGuestButtonRegistersAGuestAndOnlyTheOfferedProviderIsEnabled) {
    // Set before the tap that sends the request. The token expected in the store at the end is
    // this answer's "jwt".
    transport.On(engine::HttpMethod::Post, kProfileConn + "/register-guest*",
                 engine::FakeAnswer::Text(200, R"({"jwt":"guest-token","deviceID":"d1"})"));
    OpenLogin();
    // Google is in the provider list and Facebook is not, so just one of the two buttons can be
    // pressed.
    EXPECT_TRUE(login->btnLoginGoogle->interactable());
    EXPECT_FALSE(login->btnLoginFB->interactable());
    EXPECT_EQ(login->guestLoginButtonText->text(), "Play as guest");
    EXPECT_NE(login->guestInfoText->text().find("within 30 days"), std::string::npos);
    Tap("Btn_LoginGuest");
    // Time for the request, its answer and the storing that follows. A single tap has to lead to a
    // single registration.
    engine.StepSeconds(2.0);
    EXPECT_EQ(Registrations().size(), 1u);
    EXPECT_EQ(store.GetInt("isGuestAccount", 0), 1);
    EXPECT_EQ(store.GetString("loginProvider", ""), "guest");
    EXPECT_EQ(skyvane::TokenStore::GetToken(), std::optional<std::string>("guest-token"));
}

TEST_F(LoginTapsTest, WithTheTermsRefusedTheGuestButtonDoesNothingAndTheLinkOpensTheTerms) {
    OpenLogin();
    // The terms start out accepted, so the first tap refuses them and swaps the two looks.
    Tap("Btn_Toggle_OnClick");
    EXPECT_FALSE(login->tosScript->toggleOnGO->activeSelf());
    EXPECT_TRUE(login->tosScript->toggleOffGO->activeSelf());
    Tap("Btn_LoginGuest");
    engine.StepSeconds(1.0);
    EXPECT_TRUE(Registrations().empty());
    // Every way in waits for the terms, the offered provider's too.
    EXPECT_FALSE(login->btnLoginGoogle->interactable());
    Tap("Btn_LoginGoogle");
    // The list has to be empty here also for the sake of the last check, which expects the terms
    // page as its only entry.
    EXPECT_TRUE(engine::Application::OpenedLinks().empty());
    // Accepted again, the offered provider works; the one the backend does not offer stays off.
    Tap("Btn_Toggle_OnClick");
    EXPECT_TRUE(login->btnLoginGoogle->interactable());
    EXPECT_FALSE(login->btnLoginFB->interactable());
    // Refuses the terms once more, so the link is shown to open them even while they are not
    // accepted.
    Tap("Btn_Toggle_OnClick");

    Tap("Btn_Link_OnClick");
    EXPECT_EQ(engine::Application::OpenedLinks(),
              std::vector<std::string>{"https://skyvane.example.com/terms.html"});
}

TEST_F(LoginTapsTest, TheGoogleButtonOpensTheProvidersPage) {
    OpenLogin();
    Tap("Btn_LoginGoogle");
    // The page comes from the "redirect" of the Google entry in the provider list. The terms need
    // no tap first, as they start accepted.
    EXPECT_EQ(engine::Application::OpenedLinks(),
              std::vector<std::string>{"https://example.com/g"});
}

// The screens opened on top of another from their templates, as the home and bet screens do.
class OnTopTest : public MainGeneralScreensTest {
protected:
    // Makes a screen from its template, moves it by the shift from the template's own place, and
    // registers it with the navigator before going there. The caller and its data travel along as
    // the place to return to. The returned reference must not be used once the screen has closed,
    // since closing destroys the object.
    engine::GameObject& OpenOnTop(const engine::Template& made, engine::Vector3 shift,
                                  const std::string& caller, std::any data) {
        engine::GameObject* screen = engine::Instantiate(made);
        engine::Transform& place = engine::GetTransform(*screen);
        place.SetPosition(place.position() + shift);
        auto* controller = screen->GetComponent<skyvane::IsolatedScreenController>();
        navigator->AddIsolatedScreen(controller);
        skyvane::ScreenWithData back;
        back.screen = Screen(caller);
        back.data = std::move(data);
        navigator->TeleportToScreen(controller, std::any(back), false);
        // Lets the screen finish its entry before a test looks at it or taps it.
        engine.StepFrames(2);
        return *screen;
    }
};

TEST_F(OnTopTest, TheRatingScreenLandsInFreeSpaceAndItsStarsAndRateButtonWork) {
    Wake();
    Hold("player");
    transport.On(engine::HttpMethod::Patch, kProfileConn + "/user-review-rating/player",
                 engine::FakeAnswer::Text(200, R"({"error":"","errorDescription":""})"));
    engine::GameObject& screen =
        OpenOnTop(scenes::game::RatingScreenTemplate(), {0, -3000, 0}, "HomeScreen", {});
    // The shift of -3000 in y is added to the template's own place, so the template itself stands
    // at x -4000 and y 0.
    EXPECT_EQ(engine::GetTransform(screen).position(), engine::Vector3(-4000, -3000, 0));
    ASSERT_EQ(ActiveName(), "RatingScreen");
    // There is nothing to send until a star has been chosen, so the button stays hidden.
    EXPECT_FALSE(Shown("Btn_Rate"));

    Tap("Btn_RateStars 2");
    // The second choice replaces the first instead of adding to it: stars 0 to 3 are lit, star 4
    // is not, and the request carries 4.
    Tap("Btn_RateStars 4");
    auto* rating = screen.GetComponent<skyvane::RatingScreen>();
    // Stops the test before the loop indexes five stars.
    ASSERT_EQ(rating->stars.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rating->stars[i]->activeSelf(), i < 4) << i;
    }
    ASSERT_TRUE(Shown("Btn_Rate"));
    Tap("Btn_Rate");
    engine.StepSeconds(0.5);
    const auto sent = SentTo(kProfileConn + "/user-review-rating/");
    ASSERT_EQ(sent.size(), 1u);
    // The body is held as bytes, so it is turned into text for the comparison.
    EXPECT_EQ(std::string(sent[0].body.begin(), sent[0].body.end()), R"({"userReviewRating":4})");
    EXPECT_EQ(store.GetInt("ratingQuestionAlreadyShown", 0), 1);
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(engine::GameObject::Find("RatingScreen"), nullptr);
}

TEST_F(OnTopTest, TheRatingScreensCloseButtonReturnsToItsCallerAndDestroysIt) {
    // A count other than 0, so that the reset checked at the end is visible.
    store.SetInt("gameLoadedTimes", 30);
    Wake();
    OpenOnTop(scenes::game::RatingScreenTemplate(), {0, -3000, 0}, "HomeScreen", {});
    // Drops the sounds recorded so far, so the first one found later belongs to the close button.
    engine::Audio::Recorder()->Clear();
    Tap("Btn_CloseScreen");
    engine.Step();
    EXPECT_EQ(ActiveName(), "HomeScreen");
    EXPECT_EQ(engine::GameObject::Find("RatingScreen"), nullptr);
    EXPECT_EQ(store.GetInt("gameLoadedTimes", -1), 0);
    EXPECT_EQ(Sounds().front(), "mainClick");
}

TEST_F(OnTopTest, TheKeyLegendClosesBackToItsCallerWithItsData) {
    Wake();
    engine::GameObject& screen =
        OpenOnTop(scenes::game::KeyScreenTemplate(), {0, 0, 0}, "CelebrityScreen", std::any(7));
    // With no shift the screen stands where its template puts it, at x -5500.
    EXPECT_EQ(engine::GetTransform(screen).position(), engine::Vector3(-5500, 0, 0));
    ASSERT_EQ(ActiveName(), "KeyScreen");
    Tap("Btn_CloseScreen");
    engine.Step();
    // The caller is not the home screen, so this shows the return following the caller and not a
    // fixed target.
    EXPECT_EQ(ActiveName(), "CelebrityScreen");
    EXPECT_EQ(engine::GameObject::Find("KeyScreen"), nullptr);
}

TEST_F(MainGeneralScreensTest, EveryBuilderSetsTheReferencesItsLogicReads) {
    Wake();
    // The references are joined into one condition, so a single empty one fails the whole check
    // and the message does not say which.
    EXPECT_TRUE(login->btnLoginFB && login->btnLoginGoogle && login->guestLoginButtonText &&
                login->guestInfoText && login->tosScript);
    // The login and migration screens each carry a terms toggle of their own, held to the same
    // rule. Its list of buttons to switch must not be empty, or refusing the terms would disable
    // nothing.
    for (skyvane::TOSToggle* terms : {login->tosScript.Get(), migrate->tosScript.Get()}) {
        ASSERT_NE(terms, nullptr);
        EXPECT_TRUE(terms->btnToggle && terms->btnLink && terms->toggleOnGO && terms->toggleOffGO);
        EXPECT_FALSE(terms->btnsToToggle.empty());
    }
    EXPECT_TRUE(migrate->btnLoginFB && migrate->btnLoginGoogle && migrate->guestInfoText);

    EXPECT_TRUE(settings->temperature_celsiusToggle && settings->temperature_fahrenheitToggle &&
                settings->windspeed_mpsToggle && settings->windspeed_mphToggle &&
                settings->windspeed_kphToggle && settings->windspeed_bftToggle);
    EXPECT_TRUE(settings->actualLanguageImage && settings->actualLanguageNameText &&
                settings->languageChooser && settings->languagesList &&
                settings->languageRowTemplate && settings->soundEnabledBtn &&
                settings->linkAccountButton);
    EXPECT_TRUE(settings->soundEnabledBtn->enabledGO && settings->soundEnabledBtn->disabledGO);
    EXPECT_EQ(settings->tutorialCategories, (std::vector<std::string>{"mainMode", "celebrity"}));
    // The two lists run side by side: entry 0 gives mainMode 2 steps and entry 1 gives celebrity
    // 1. A new category needs an entry in both, at the same index.
    EXPECT_EQ(settings->tutorialCategoryCount, (std::vector<int>{2, 1}));
    // The template is copied to check a row's own references without opening the chooser.
    auto* row = engine::Instantiate<skyvane::LanguageElement>(settings->languageRowTemplate);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->languageImage && row->languageNameText && row->checkMark);

    int items = 0;
    for (const auto& child :
         about->gameObject().FindChild("Questions")->FindChild("Content")->children()) {
        // Children without the item script are passed over. The loop alone would then succeed on
        // an empty list, which is why the items are counted and at least five demanded after it.
        if (auto* item = child->GetComponent<skyvane::AboutItemScript>()) {
            ++items;
            EXPECT_TRUE(item->questionText && item->answerText && item->toggleQuestionBtn)
                << child->name;
            EXPECT_NE(item->questionText->gameObject().GetComponent<engine::LayoutElement>(),
                      nullptr);
        }
    }
    EXPECT_GE(items, 5);
    EXPECT_NE(engine::GameObject::Find("Credits"), nullptr);

    // Instantiated directly and not through the navigator, since only the references are of
    // interest and the screen is never entered.
    auto* rating = engine::Instantiate<skyvane::RatingScreen>(scenes::game::RatingScreenTemplate());
    ASSERT_NE(rating, nullptr);
    EXPECT_TRUE(rating->button);
    EXPECT_EQ(rating->stars.size(), 5u);
    // Opening a screen on top hands this controller to the navigator, so both templates have to
    // bring one.
    EXPECT_NE(rating->GetComponent<skyvane::IsolatedScreenController>(), nullptr);
    auto* key = engine::Instantiate<skyvane::KeyScreen>(scenes::game::KeyScreenTemplate());
    ASSERT_NE(key, nullptr);
    EXPECT_NE(key->GetComponent<skyvane::IsolatedScreenController>(), nullptr);
}

}  // namespace
