// The balances and the navbar on the main floor: what the player sees of them on each screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreensFixture.h"
#include "economy/ui/CashController.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/LayoutElement.h"
#include "screens/ui/general/AboutScreen.h"
#include "screens/ui/general/KeyScreen.h"
#include "screens/ui/general/OverlayCanvasScript.h"
#include "screens/ui/general/RatingScreen.h"
#include "screens/ui/general/SettingsScreen.h"
#include "screens/ui/navbar/NavbarController.h"

namespace {

using skyvane::CashController;
using skyvane::NavbarController;
using skyvane::NavbarElement;
using skyvane::NavbarScreen;

// Checks how the cash and gem counters, the navbar and the overlay canvas follow profile changes
// and screen jumps on a small main floor. SetUp only stores the builder; the world comes into
// being when a test calls Wake(), which builds the floor, then the isolated screens, then whatever
// the test put in addComponents. A test therefore assigns addComponents before Wake() and uses the
// pointers it fills in only afterwards. From there it drives the world through the profile manager
// or the navigator and reads the widgets back.
class BalancesAndNavbarTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        // Stored rather than called, because adding a screen goes through navigator, which is
        // still null until Wake() runs the scene's builder.
        populate = [this] { AddScreens(); };
    }
    void AddScreens() {
        AddMainFloor();
        AddIsolatedScreen<skyvane::SettingsScreen>("SettingsScreen");
        AddIsolatedScreen<skyvane::AboutScreen>("AboutScreen");
        AddIsolatedScreen<skyvane::RatingScreen>("RatingScreen");
        AddIsolatedScreen<skyvane::KeyScreen>("KeyScreen");
        AddIsolatedScreen<skyvane::DailyLoginBonusScreen>("DailyLoginBonusScreen");
        // Both are placeholders, so what they say of the balances is set here: the claim screen
        // hides them, while the shop keeps the helper's default of showing them.
        AddWaitingIsolatedScreen("CelebrityClaimBetScreen",
                                 skyvane::ScreenScriptBase::Balances::Hidden);
        AddWaitingIsolatedScreen("ShopScreen");
        // Runs last, so the test's own components find the whole floor and its isolated screens
        // already built. It is still inside the scene's builder, before the components wake. Tests
        // that leave it unset are skipped here, since calling an empty std::function throws.
        if (addComponents) {
            addComponents();
        }
    }
    std::function<void()> addComponents;

    // Call this from addComponents, so that the counters are wired before they wake. It also fills
    // the fixture's cashText, gemText and animator, through which the tests read the result.
    CashController& AddCounters() {
        engine::GameObject& object = engine::GameObject::Create("Balances");
        cashText = &engine::AddWidget<engine::Text>(object, "Cash");
        gemText = &engine::AddWidget<engine::Text>(object, "Gems");
        animator = &object.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        // The two names must match the ones the tests pass to IsTriggerSet. The controller gets
        // one state and no transitions, so no transition can use up a trigger before a test looks
        // at it.
        for (const char* trigger : {"CashChanged", "GemsChanged"}) {
            engine::AnimatorParameter parameter;
            parameter.name = trigger;
            parameter.type = engine::AnimatorParameterType::Trigger;
            controller->parameters.push_back(parameter);
        }
        engine::AnimatorState idle;
        idle.name = "Idle";
        controller->states.push_back(idle);
        animator->SetController(controller);
        auto& counters = object.AddComponent<CashController>();
        counters.textField = cashText;
        counters.textFieldGems = gemText;
        return counters;
    }

    NavbarController& AddNavbar() {
        engine::GameObject& bar = engine::GameObject::Create("Navbar");
        auto& navbar = bar.AddComponent<NavbarController>();
        navbar.navbarGradient = &engine::GameObject::Create("NavbarGradient");
        // The same order as the main floor, left to right. The width test relies on it: index 2 of
        // elements is Home and index 3 is Celebrity.
        const NavbarScreen order[] = {NavbarScreen::Clicker, NavbarScreen::Leaderboards,
                                      NavbarScreen::Home, NavbarScreen::Celebrity,
                                      NavbarScreen::Announcements};
        for (NavbarScreen screen : order) {
            engine::GameObject& item = engine::GameObject::Create("Item");
            item.SetParent(&bar);
            // The starting width of 200 is neither the 250 of the active item nor the 150 of the
            // others, so a width the tests expect can't simply be left over from here.
            engine::GetRectTransform(item).SetSizeDelta({200, 150});
            item.AddComponent<engine::LayoutElement>().SetMinWidth(200);
            auto& element = item.AddComponent<NavbarElement>();
            element.screenName = screen;
            element.activeContents = &engine::GameObject::Create("Active");
            element.inactiveContents = &engine::GameObject::Create("Inactive");
            element.activeContents->SetParent(&item);
            element.inactiveContents->SetParent(&item);
            element.labelText = &engine::AddWidget<engine::Text>(item, "Label");
            // The fixture keeps its own list for the tests, beside the one the navbar works from.
            // It is only appended to, so a second call in one test would shift nothing but would
            // add five more items.
            elements.push_back(&element);
            navbar.navbarElements.emplace_back(&element);
        }
        return navbar;
    }

    // The user ID is the same each time, so successive profiles describe one player and differ in
    // the balances alone.
    skyvane::UserProfilePtr Balances(std::int64_t cash, std::int64_t coins) {
        auto profile = std::make_shared<skyvane::UserProfileDataObject>();
        profile->UserID = "player";
        profile->Cash = cash;
        profile->Coins = coins;
        return profile;
    }

    engine::Text* cashText = nullptr;
    engine::Text* gemText = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<NavbarElement*> elements;
};

TEST_F(BalancesAndNavbarTest, TheFirstBalancesShowQuietlyAndLaterChangesAnimateAndSound) {
    CashController* counters = nullptr;
    // Captured by reference: the pointer is filled while Wake() builds the scene and is null
    // before that.
    addComponents = [&] { counters = &AddCounters(); };
    Wake();

    // The first balances are handed straight to the counters; the later ones go through the
    // profile manager and reach them as a change of the current profile.
    counters->HandleUserProfileChange(Balances(1234567, 12));
    EXPECT_EQ(cashText->text(), "1,234,567");
    EXPECT_EQ(gemText->text(), "12");
    EXPECT_FALSE(animator->IsTriggerSet("CashChanged"));
    EXPECT_FALSE(animator->IsTriggerSet("GemsChanged"));
    EXPECT_TRUE(Sounds().empty());

    // A re-read with the same balances changes nothing.
    Profiles().SetCurrentUserProfile(Balances(1234567, 12));
    EXPECT_FALSE(animator->IsTriggerSet("CashChanged"));
    EXPECT_TRUE(Sounds().empty());

    // Cash falls from 1,234,567 to 1,500 while the gems stay at 12, so just one trigger and one
    // sound may follow. A decrease counts as a change too.
    Profiles().SetCurrentUserProfile(Balances(1500, 12));
    EXPECT_EQ(cashText->text(), "1,500");
    EXPECT_TRUE(animator->IsTriggerSet("CashChanged"));
    EXPECT_FALSE(animator->IsTriggerSet("GemsChanged"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"cash"});

    // Empties the record of the cash sound, so that the list compared below holds what the gem
    // change alone played.
    engine::Audio::Recorder()->Clear();
    Profiles().SetCurrentUserProfile(Balances(1500, 20));
    EXPECT_EQ(gemText->text(), "20");
    EXPECT_TRUE(animator->IsTriggerSet("GemsChanged"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"coinSpin"});
}

TEST_F(BalancesAndNavbarTest, TheCountersHideOnTheSixScreensWhereTheyWouldBeInTheWay) {
    CashController* counters = nullptr;
    addComponents = [&] { counters = &AddCounters(); };
    Wake();
    // The rows run in order, each jump starting from the screen before. The counters go out at the
    // first row, stay out for six screens and must come back at the shop, so both directions are
    // covered.
    const std::vector<std::pair<std::string, bool>> shown = {
        {"SettingsScreen", false},
        {"AboutScreen", false},
        {"RatingScreen", false},
        {"KeyScreen", false},
        {"DailyLoginBonusScreen", false},
        {"CelebrityClaimBetScreen", false},
        {"ShopScreen", true},
        {"CelebrityScreen", true},
        {"HomeScreen", true},
    };
    for (const auto& [screen, visible] : shown) {
        JumpTo(screen);
        // Stops the test if the jump failed; otherwise the visibility of the previous screen would
        // be judged under this row's name.
        ASSERT_EQ(ActiveName(), screen);
        EXPECT_EQ(counters->gameObject().activeSelf(), visible) << screen;
    }
}

TEST_F(BalancesAndNavbarTest, TheNavbarNamesTheAreaOfEachScreenAndHidesElsewhere) {
    NavbarController* bar = nullptr;
    addComponents = [&] { bar = &AddNavbar(); };
    Wake();
    NavbarController& navbar = *bar;
    // The fixture starts the navigator at index 2 of the floor, which is the home screen.
    EXPECT_EQ(navbar.ActiveScreenState(), NavbarScreen::Home);
    // Two screens without an area come before the last row, so the final jump home also proves
    // that a hidden bar returns.
    const std::vector<std::pair<std::string, NavbarScreen>> table = {
        {"QuickModeScreen", NavbarScreen::Clicker},
        {"LeaderboardScreen", NavbarScreen::Leaderboards},
        {"CelebrityScreen", NavbarScreen::Celebrity},
        {"AnnouncementsScreen", NavbarScreen::Announcements},
        {"SettingsScreen", NavbarScreen::None},
        {"ShopScreen", NavbarScreen::None},
        {"HomeScreen", NavbarScreen::Home},
    };
    for (const auto& [screen, state] : table) {
        JumpTo(screen);
        EXPECT_EQ(navbar.ActiveScreenState(), state) << screen;
        // An area of None must take away the gradient and all the items together; any other area
        // must show them all.
        const bool visible = state != NavbarScreen::None;
        EXPECT_EQ(navbar.navbarGradient->activeSelf(), visible) << screen;
        for (NavbarElement* element : elements) {
            EXPECT_EQ(element->gameObject().activeSelf(), visible) << screen;
        }
    }
}

TEST_F(BalancesAndNavbarTest, MovingFromHomeToCelebrityWidensCelebrityAndNarrowsHome) {
    addComponents = [&] { AddNavbar(); };
    Wake();
    // Gives the opening widths time to settle, so that the checks before the move see a bar at
    // rest.
    engine.StepSeconds(0.5);
    NavbarElement& home = *elements[2];
    NavbarElement& celebrity = *elements[3];
    // Reads the layout minimum, which is tweened, and not the rectangle's own width, which the
    // test checks separately.
    auto width = [](NavbarElement& element) {
        return element.GetComponent<engine::LayoutElement>()->minWidth();
    };
    EXPECT_FLOAT_EQ(width(home), 250.0f);
    EXPECT_FLOAT_EQ(width(celebrity), 150.0f);
    EXPECT_TRUE(home.activeContents->activeSelf());
    EXPECT_FALSE(home.inactiveContents->activeSelf());

    // Teleports directly instead of using JumpTo, because the frames that follow must be short:
    // two steps of 0.01 s leave the tween under way.
    navigator->TeleportToScreen(Screen("CelebrityScreen"));
    engine.Step(0.01);
    engine.Step(0.01);
    // Home's rectangle narrows at once; its minimum width follows over the tween.
    EXPECT_FLOAT_EQ(engine::GetRectTransform(home.gameObject()).sizeDelta().x, 150.0f);
    // Strictly between 150 and 250 means that the widening has begun and has not finished. A jump
    // straight to the end value would fail here.
    EXPECT_GT(width(celebrity), 150.0f);
    EXPECT_LT(width(celebrity), 250.0f);
    // With the two short steps this makes 0.27 s since the move, by which time the tween must have
    // ended.
    engine.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(width(celebrity), 250.0f);
    EXPECT_FLOAT_EQ(width(home), 150.0f);
    // The labels follow the selection through their scale: 0 hides the label of the item left
    // behind, and 1 shows that of the new one.
    EXPECT_FLOAT_EQ(engine::GetTransform(home.labelText->gameObject()).localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(engine::GetTransform(celebrity.labelText->gameObject()).localScale().x, 1.0f);
    EXPECT_TRUE(celebrity.activeContents->activeSelf());
    EXPECT_TRUE(home.inactiveContents->activeSelf());
}

// A screen of a kind that the balances and the navbar know nothing of, which says where it
// stands itself.
class ChartScreen : public skyvane::ScreenScriptBase {
public:
    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override {}
    void OnExit() override {}
    // Hidden balances together with a navbar area: the two answers are independent, so the
    // counters must go while the bar stays up.
    Balances BalancesOnScreen() const override { return Balances::Hidden; }
    NavbarScreen NavbarSlot() const override { return NavbarScreen::Leaderboards; }
};

// A subclass keeps what its base says of itself.
class ExtendedAboutScreen : public skyvane::AboutScreen {};

// Neither screen class is one the counters or the navbar could recognise by exact type, so the
// expected results can come only from what the screens report, inherited answers included.
TEST_F(BalancesAndNavbarTest, TheBalancesAndTheNavbarFollowWhatEachScreenSaysOfItself) {
    CashController* counters = nullptr;
    NavbarController* bar = nullptr;
    addComponents = [&] {
        AddIsolatedScreen<ChartScreen>("ChartScreen");
        AddIsolatedScreen<ExtendedAboutScreen>("ExtendedAboutScreen");
        counters = &AddCounters();
        bar = &AddNavbar();
    };
    Wake();
    struct Case {
        const char* screen;
        bool balancesShown;
        NavbarScreen area;
    };
    // Home comes last and expects both to be shown, which proves that the counters return after
    // two screens without them.
    const Case cases[] = {
        {"ChartScreen", false, NavbarScreen::Leaderboards},
        {"ExtendedAboutScreen", false, NavbarScreen::None},
        {"HomeScreen", true, NavbarScreen::Home},
    };
    for (const Case& c : cases) {
        JumpTo(c.screen);
        ASSERT_EQ(ActiveName(), c.screen);
        EXPECT_EQ(counters->gameObject().activeSelf(), c.balancesShown) << c.screen;
        EXPECT_EQ(bar->ActiveScreenState(), c.area) << c.screen;
        EXPECT_EQ(bar->navbarGradient->activeSelf(), c.area != NavbarScreen::None) << c.screen;
    }
}

}  // namespace

namespace {

TEST_F(BalancesAndNavbarTest, TheOverlayShowsOnceAProfileExistsAndTogglesTheBank) {
    skyvane::OverlayCanvasScript* overlay = nullptr;
    engine::GameObject* navbar = nullptr;
    addComponents = [&] {
        engine::GameObject& object = engine::GameObject::Create("OverlayCanvas");
        object.AddComponent<engine::CanvasGroup>();
        overlay = &object.AddComponent<skyvane::OverlayCanvasScript>();
        navbar = &engine::GameObject::Create("Navbar");
        overlay->navigationBarObjects.emplace_back(navbar);
    };
    Wake();
    auto* group = overlay->GetComponent<engine::CanvasGroup>();
    // Until a profile exists the canvas is fully transparent and lets clicks through to what lies
    // beneath.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());

    // Without the bank overlay the button does nothing.
    overlay->Btn_GoToBank();
    EXPECT_TRUE(navbar->activeSelf());
    EXPECT_FALSE(navigator->disableSliding);

    // The first profile of this test; two frames later the canvas must be visible and take input.
    Profiles().SetCurrentUserProfile(Balances(10, 1));
    engine.StepFrames(2);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());

    // Assigned only now, since the press above needed it to be null. It starts inactive, so the
    // next press opens the bank and the one after closes it.
    overlay->bankOverlay = &engine::GameObject::Create("BankOverlay");
    overlay->bankOverlay->SetActive(false);
    overlay->Btn_GoToBank();
    EXPECT_TRUE(overlay->bankOverlay->activeSelf());
    EXPECT_FALSE(navbar->activeSelf());
    // Opening the bank hides the navbar and stops sliding between screens; the second press must
    // undo all three changes.
    EXPECT_TRUE(navigator->disableSliding);
    overlay->Btn_GoToBank();
    EXPECT_FALSE(overlay->bankOverlay->activeSelf());
    EXPECT_TRUE(navbar->activeSelf());
    EXPECT_FALSE(navigator->disableSliding);
}

}  // namespace
