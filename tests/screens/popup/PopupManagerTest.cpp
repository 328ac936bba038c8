// The popup as the player meets it: made from the real template by the manager of "Managers",
// stepped on the manual clock, its buttons pressed through the pointer or their handlers.
#include "core/popup/PopupManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/popup/PopupScreen.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "scenes/SceneRegistry.h"

namespace {

using engine::GameObject;
using skyvane::PopupManager;
using skyvane::PopupScreen;

// Loads the registered "Managers" scene over a store in memory, so the tests talk to the manager
// that this scene builds. Callbacks append to calls and sounds go to the recorder, so a test can
// check which of them a press set off and how often.
class PopupManagerTest : public ::testing::Test {
protected:
    PopupManagerTest() {
        // The pointer tests press at pixel positions, which are worked out for a screen of this
        // size.
        engine::Screen::SetSize(1080, 1920);
        engine::Audio::UseRecorder();
        // Units chosen, so that the start-up adds the permission scene beside "Managers" rather
        // than loading the first-run settings alone.
        engine::PlayerPrefs::SetStore(&store);
        store.SetInt("settings_temperature_units", 1);
        store.SetInt("settings_windspeed_units", 1);
        // The real scenes are registered first so that the empty builders below take the place of
        // three of them; in the other order the real ones would win.
        scenes::RegisterScenes();
        // The chain's scenes stay empty, so no location screen runs beside the popups.
        for (const char* name : {"AskPermissionsScene", "LocationServiceScene", "WeatherApp"}) {
            engine::SceneManager::Register(name, [] {});
        }
        engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
        engine.Step();
        popups = PopupManager::Instance();
        // Drops whatever start-up played, so that Sounds() holds only what the test itself causes.
        engine::Audio::Recorder()->Clear();
    }
    // The store is a member and is destroyed after this body, so PlayerPrefs has to let go of it
    // here.
    ~PopupManagerTest() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Screen::Reset();
    }

    // Valid only while a popup is up. Every show makes a new popup, so call this again after a
    // show instead of keeping the reference.
    PopupScreen& Screen() { return *popups->popupScreen; }
    static bool Shown(const engine::Ref<GameObject>& object) { return object->activeSelf(); }
    static std::string Label(const engine::Ref<GameObject>& button) {
        return skyvane::PopupButtonLabel(*button)->text();
    }
    // Counts the popups in the world instead of asking the manager, so a replaced popup that was
    // never destroyed would be noticed.
    static std::size_t LivePopups() { return engine::FindObjectsOfType<PopupScreen>(true).size(); }
    static std::vector<std::string> Sounds() { return engine::Audio::Recorder()->PlayedClips(); }
    // Makes a new sprite on each call. The tests compare sprites by pointer, so two pictures of
    // the same name are still different.
    static engine::SpritePtr Picture(std::string name) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(4, 4));
        sprite->name = std::move(name);
        return sprite;
    }
    // Made only by the tests that tap through a camera or check where the popup stands; the others
    // show their popups without it.
    engine::Camera& MainCamera(engine::Vector3 position) {
        GameObject& object = GameObject::Create("Main Camera");
        object.tag = "MainCamera";
        engine::GetTransform(object).SetPosition(position);
        return object.AddComponent<engine::Camera>();
    }

    // Declared before the engine and therefore destroyed after it.
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    PopupManager* popups = nullptr;
    std::vector<std::string> calls;
};

// The manager makes a popup when one is shown and not before, so none exists after start-up.
TEST_F(PopupManagerTest, ManagersHoldsTheOnePopupManagerUnderItsName) {
    ASSERT_NE(popups, nullptr);
    EXPECT_EQ(popups->gameObject().name, "PopupManager");
    EXPECT_FALSE(popups->IsPopupActive());
    EXPECT_EQ(LivePopups(), 0u);
}

TEST_F(PopupManagerTest, AnOkPopupShowsItsTextsAndOnlyTheOkButton) {
    popups->ShowPopupOk("Oops!", "No <color=#E2504C>signal</color>", "Retry", nullptr);
    engine.Step();
    ASSERT_TRUE(popups->IsPopupActive());
    EXPECT_EQ(Screen().textTitle->text(), "Oops!");
    // The colour tags come back unchanged, since the message is handed to the text widget as it
    // was given.
    EXPECT_EQ(Screen().textMessage->text(), "No <color=#E2504C>signal</color>");
    EXPECT_EQ(Label(Screen().buttonOk), "Retry");
    EXPECT_TRUE(Shown(Screen().buttonOk));
    EXPECT_FALSE(Shown(Screen().buttonYes));
    EXPECT_FALSE(Shown(Screen().buttonNo));
    EXPECT_FALSE(Shown(Screen().glows));
    EXPECT_FALSE(Shown(Screen().loadingIndicator));
    EXPECT_FALSE(Shown(Screen().loadingIndicatorVertical));
    EXPECT_FALSE(Screen().textPercentage->gameObject().activeSelf());
    EXPECT_FALSE(Shown(Screen().celebrityImage));
}

// Replacing a popup has to cut its callbacks at once, not when the object goes at the end of the
// frame, or a late press would still run "yes 1" or "no 1".
TEST_F(PopupManagerTest, AShowReplacesThePopupAndTheOldCallbacksNeverRun) {
    // The captured copy raises the use count, and it falls back to 1 only when the first popup's
    // callbacks have been destroyed, which makes a forgotten copy visible.
    auto held = std::make_shared<int>(0);
    popups->ShowPopupYesNo(
        "First", "?", "Yes", "No", [this, held] { calls.push_back("yes 1"); },
        [this] { calls.push_back("no 1"); });
    // Taken before the second show, after which popupScreen refers to the new popup. The pointer
    // is good only until the next step, which destroys the object.
    PopupScreen* first = popups->popupScreen.Get();
    popups->ShowPopupOk("Second", "!", "OK", [this] { calls.push_back("ok 2"); });
    // The replaced popup is still there until the end of the frame, but pressing it does nothing.
    first->Btn_Yes_OnClick();
    first->Btn_No_OnClick();
    engine.Step();

    EXPECT_EQ(LivePopups(), 1u);
    EXPECT_EQ(held.use_count(), 1) << "the replaced popup's callbacks were kept";
    EXPECT_EQ(Screen().textTitle->text(), "Second");
    Screen().Btn_Ok_OnClick();
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok 2"}));
    EXPECT_FALSE(popups->IsPopupActive());
    EXPECT_EQ(LivePopups(), 0u);
}

TEST_F(PopupManagerTest, EachButtonPlaysItsSoundRunsItsCallbackAndClosesThePopup) {
    struct Case {
        const char* name;
        std::function<void(PopupScreen&)> press;
        const char* call;
        const char* sound;
    };
    // OK and Yes share the click sound, while No has the sound of going back.
    const Case cases[] = {
        {"ok", [](PopupScreen& screen) { screen.Btn_Ok_OnClick(); }, "ok", "mainClick"},
        {"yes", [](PopupScreen& screen) { screen.Btn_Yes_OnClick(); }, "yes", "mainClick"},
        {"no", [](PopupScreen& screen) { screen.Btn_No_OnClick(); }, "no", "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Calls and sounds are emptied for each case, so the checks below also prove that the
        // press ran and played exactly one thing.
        engine::Audio::Recorder()->Clear();
        if (std::string(c.name) == "ok") {
            popups->ShowPopupOk("T", "M", "OK", [this] { calls.push_back("ok"); });
        } else {
            popups->ShowPopupYesNo(
                "T", "M", "Yes", "No", [this] { calls.push_back("yes"); },
                [this] { calls.push_back("no"); });
        }
        engine.Step();
        // The handler is called directly, so the callback and the sound are already done when it
        // returns; only the removal waits for the step.
        c.press(Screen());
        EXPECT_EQ(calls, (std::vector<std::string>{c.call}));
        EXPECT_EQ(Sounds(), (std::vector<std::string>{c.sound}));
        EXPECT_TRUE(popups->IsPopupActive()) << "gone before the end of the frame";
        engine.Step();
        EXPECT_FALSE(popups->IsPopupActive());
    }
}

// A null callback must be skipped and not called, since calling an empty std::function throws. The
// sound and the closing do not depend on it.
TEST_F(PopupManagerTest, AButtonWithoutCallbackStillClosesThePopupWithItsSound) {
    popups->ShowPopupYesNo("T", "M", "Yes", "No", nullptr, nullptr);
    engine.Step();
    EXPECT_EQ(Label(Screen().buttonYes), "Yes");
    EXPECT_EQ(Label(Screen().buttonNo), "No");
    EXPECT_TRUE(Shown(Screen().buttonYes));
    EXPECT_TRUE(Shown(Screen().buttonNo));
    EXPECT_FALSE(Shown(Screen().buttonOk));
    Screen().Btn_No_OnClick();
    engine.Step();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"back"}));
    EXPECT_FALSE(popups->IsPopupActive());
}

TEST_F(PopupManagerTest, WithoutAnAudioControllerAPressIsSilentAndStillWorks) {
    engine::Destroy(GameObject::Find("AudioController"));
    // The destruction takes effect in this step. Without it the controller would still be there to
    // play the sound.
    engine.Step();
    popups->ShowPopupYesNo("T", "M", "Yes", "No", nullptr, [this] { calls.push_back("no"); });
    Screen().Btn_No_OnClick();
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"no"}));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(popups->IsPopupActive());
}

// The callback runs inside the first popup's press and replaces that popup before the press is
// over. The closing that belongs to the press must therefore end its own popup and not whichever
// one the manager now holds, or "Second" would vanish with it.
TEST_F(PopupManagerTest, AnOkCallbackThatOpensTheNextPopupLeavesItUp) {
    popups->ShowPopupOk("First", "", "OK", [this] {
        popups->ShowPopupOk("Second", "", "OK", [this] { calls.push_back("second"); });
    });
    engine.Step();
    Screen().Btn_Ok_OnClick();
    engine.Step();
    ASSERT_TRUE(popups->IsPopupActive());
    EXPECT_EQ(LivePopups(), 1u);
    EXPECT_EQ(Screen().textTitle->text(), "Second");
    Screen().Btn_Ok_OnClick();
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(popups->IsPopupActive());
}

TEST_F(PopupManagerTest, ATapOnTheOkButtonPressesItThroughTheCamera) {
    MainCamera(engine::Vector3(0.0f, -30.0f, -10.0f));
    popups->ShowPopupOk("T", "M", "OK", [this] { calls.push_back("ok"); });
    // Lets the showing animation run out before the tap, so that the button is at its final place
    // and size.
    engine.StepFrames(30);
    // The OK button lies 400 units below the middle of the 1920-unit popup, which fills the view.
    engine::Input::SimulatePointerDown({540.0f, 560.0f});
    // Press and release each get a frame of their own, so the input is seen first as down and then
    // as up.
    engine.Step();
    engine::Input::SimulatePointerUp();
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"mainClick"}));
    engine.Step();
    EXPECT_FALSE(popups->IsPopupActive());
}

// The popup is scaled to the camera's view. The view is 2 x 960 = 1920 units high, as high as the
// popup, so the scale is 1 and the tap at the same pixel finds the OK button again: 960 - 400 =
// 560.
TEST_F(PopupManagerTest, ThePopupFillsTheViewOfACameraOfTheGameScenesScaleToo) {
    // The game scene's camera sees canvas units: 960 above and below its centre.
    engine::Camera& camera = MainCamera(engine::Vector3(2160.0f, 0.0f, -10.0f));
    camera.orthographicSize = 960.0f;
    popups->ShowPopupOk("T", "M", "OK", [this] { calls.push_back("ok"); });
    EXPECT_EQ(engine::GetRectTransform(*popups->instanciatedPopup).localScale(),
              engine::Vector3(1.0f, 1.0f, 1.0f));
    engine.StepFrames(30);
    engine::Input::SimulatePointerDown({540.0f, 560.0f});
    engine.Step();
    engine::Input::SimulatePointerUp();
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
}

// The first tap is the control: it proves that the button behind can be hit at this pixel, so the
// silence after the second tap is the popup's doing and not a missed target.
TEST_F(PopupManagerTest, ATapBesideThePanelHitsTheBackdropAndNothingBehindIt) {
    MainCamera(engine::Vector3(0.0f, 0.0f, -10.0f));
    // A screen in the world behind the popup, a button all over it.
    GameObject& screen = GameObject::Create("HomeScreen");
    screen.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform& rect = engine::GetRectTransform(screen);
    rect.SetSizeDelta({1080.0f, 1920.0f});
    // Brings 1920 canvas units to 10 world units in height, and 1080 to 5.625 in width, so that
    // the screen fills the camera's view.
    rect.SetLocalScale(engine::Vector3(10.0f / 1920.0f, 10.0f / 1920.0f, 1.0f));
    rect.SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::Image& cover = engine::AddWidget<engine::Image>(screen, "Play");
    cover.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    cover.rectTransform().SetSizeDelta({0.0f, 0.0f});
    cover.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        [this] { calls.push_back("behind"); });
    engine::Input::SimulatePointerDown({540.0f, 60.0f});
    engine.Step();
    engine::Input::SimulatePointerUp();
    engine.Step();
    ASSERT_EQ(calls, (std::vector<std::string>{"behind"})) << "the screen behind cannot be hit";
    // Forgets the control tap, so that a second "behind" would be seen.
    calls.clear();

    popups->ShowPopupOk("T", "M", "OK", [this] { calls.push_back("ok"); });
    engine.StepFrames(30);
    engine::Input::SimulatePointerDown({540.0f, 60.0f});
    engine.Step();
    engine::Input::SimulatePointerUp();
    // One frame more than the release needs, so that a popup closed by the tap would be gone by
    // the check. The backdrop swallows the tap without closing anything.
    engine.StepFrames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(popups->IsPopupActive());
}

// The popup takes the camera's x and y and stands 5 units in front of it: -10 + 5 = -5 in depth.
// The place is kept in spawnLocation, which is used again when there is no main camera to ask.
TEST_F(PopupManagerTest, ThePopupStandsInFrontOfTheMainCameraOrWhereTheLastOneStood) {
    engine::Camera& camera = MainCamera(engine::Vector3(3.0f, -20.0f, -10.0f));
    popups->ShowPopupOk("T", "M", "OK", nullptr);
    EXPECT_EQ(engine::GetTransform(*popups->instanciatedPopup).position(),
              engine::Vector3(3.0f, -20.0f, -5.0f));
    EXPECT_EQ(popups->spawnLocation, engine::Vector3(3.0f, -20.0f, -5.0f));

    engine::Destroy(&camera.gameObject());
    // The camera is gone only after this step; before it the popup could still be placed by the
    // camera.
    engine.Step();
    popups->ShowPopupLoading(false);
    EXPECT_EQ(engine::GetTransform(*popups->instanciatedPopup).position(),
              engine::Vector3(3.0f, -20.0f, -5.0f));
}

// Hiding is not a press: it runs no callback and plays no sound. Hiding again with no popup up
// must be just as quiet, both at once and delayed.
TEST_F(PopupManagerTest, AnImmediateHideRemovesThePopupAtTheEndOfTheFrame) {
    popups->ShowPopupOk("T", "M", "OK", [this] { calls.push_back("ok"); });
    engine.Step();
    popups->HidePopup(true);
    EXPECT_TRUE(popups->IsPopupActive());
    engine.Step();
    EXPECT_FALSE(popups->IsPopupActive());
    EXPECT_EQ(LivePopups(), 0u);

    // Begins to listen after the first hide, so it counts only the warnings of the two calls that
    // have nothing to hide.
    engine::LogCapture log;
    popups->HidePopup(true);
    popups->HidePopup(false);
    // Longer than the 0.9 s of a delayed hide, so anything that the second call had started would
    // have run by now.
    engine.StepSeconds(1.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PopupManagerTest, ADelayedHideStartsTheHidingAnimationAndDestroysAfterNineTenths) {
    popups->ShowPopupLoading(false);
    // The showing animation has to reach "Shown" first, so that the change to "Hide" is seen from
    // a settled state.
    engine.StepFrames(30);
    auto* animator = popups->instanciatedPopup->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "Shown");

    double hiddenAt = engine.clock().time();
    popups->HidePopup(false);
    engine.Step();
    EXPECT_EQ(animator->currentStateName(), "Hide");
    // Steps of 0.01 s stop between 0.88 and 0.89 s after the call, just short of the 0.9 s limit.
    // The 0.03 s step below then ends at 0.91 s or later, so the removal is pinned between the
    // two.
    while (engine.clock().time() - hiddenAt < 0.88) {
        engine.Step(0.01);
    }
    EXPECT_TRUE(popups->IsPopupActive());
    engine.Step(0.03);
    EXPECT_FALSE(popups->IsPopupActive());
}

// A delayed hide belongs to the popup that was up when it was called. Here it falls due 0.4 s
// after "Later" has replaced that popup, and it must neither remove the new one nor take away its
// callback.
TEST_F(PopupManagerTest, ADelayedHideLeavesAPopupShownDuringItsWaitWithItsAction) {
    popups->ShowPopupLoading(false);
    engine.Step();
    popups->HidePopup(false);
    engine.StepSeconds(0.5);
    // Shown during the wait, as the session-expired question or an error would be.
    popups->ShowPopupOk("Later", "", "OK", [this] { calls.push_back("ok"); });
    engine.StepSeconds(1.0);
    ASSERT_TRUE(popups->IsPopupActive());
    EXPECT_EQ(Screen().textTitle->text(), "Later");
    EXPECT_EQ(LivePopups(), 1u);
    Screen().Btn_Ok_OnClick();
    engine.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
}

TEST_F(PopupManagerTest, SeveralDelayedHidesRunEachOnItsOwnClock) {
    popups->ShowPopupLoading(false);
    popups->HidePopup(false);  // due at 0.9
    engine.StepSeconds(0.3);
    popups->HidePopup(false);  // due at 1.2, for the same popup
    engine.StepSeconds(0.7);   // t = 1.0: the first has removed the loading popup
    EXPECT_FALSE(popups->IsPopupActive());
    popups->ShowPopupOk("Third", "", "OK", nullptr);
    popups->HidePopup(false);  // due at 1.9
    engine.StepSeconds(0.35);  // past 1.2: the second finds its popup gone and leaves this one
    EXPECT_TRUE(popups->IsPopupActive());
    engine.StepSeconds(0.6);  // past 1.9
    EXPECT_FALSE(popups->IsPopupActive());
    // Shown when all three hides are past, at about 1.95, and left alone for a second to prove
    // that none of them is still waiting.
    popups->ShowPopupOk("Fourth", "", "OK", nullptr);
    engine.StepSeconds(1.0);
    EXPECT_TRUE(popups->IsPopupActive());
}

// The flag asks for a button, and that means OK alone, never Yes or No. It has no action, so
// pressing it does nothing but close the popup.
TEST_F(PopupManagerTest, LoadingPopupsTitleLoadingAndHideButtonsUnlessAsked) {
    popups->ShowPopupLoading(false);
    engine.Step();
    EXPECT_EQ(Screen().textTitle->text(), "Loading");
    EXPECT_EQ(Screen().textMessage->text(), "");
    EXPECT_FALSE(Shown(Screen().smallImage));
    EXPECT_TRUE(Shown(Screen().loadingIndicator));
    EXPECT_FALSE(Shown(Screen().loadingIndicatorVertical));
    EXPECT_FALSE(Shown(Screen().buttonOk));
    EXPECT_FALSE(Shown(Screen().buttonYes));
    EXPECT_FALSE(Shown(Screen().buttonNo));

    popups->ShowPopupLoading(true);
    engine.Step();
    EXPECT_EQ(LivePopups(), 1u);
    EXPECT_TRUE(Shown(Screen().buttonOk));
    EXPECT_FALSE(Shown(Screen().buttonYes));
    EXPECT_FALSE(Shown(Screen().buttonNo));
    EXPECT_FALSE(Screen().actionOk);
    EXPECT_FALSE(Screen().actionYes);
    EXPECT_FALSE(Screen().actionNo);
    Screen().Btn_Ok_OnClick();
    engine.Step();
    EXPECT_FALSE(popups->IsPopupActive());
}

TEST_F(PopupManagerTest, AFullScreenLoadingPictureBecomesTheOpaqueBackground) {
    // Shows the popup once without a picture to read the backdrop's own colour, which lets the
    // screen behind shine through. The second show is compared with this state.
    engine::Color backdrop = [&] {
        popups->ShowPopupLoadingFullScreen(false, nullptr);
        return Screen().backgroundImg->color();
    }();
    EXPECT_EQ(Screen().backgroundImg->sprite(), nullptr);
    EXPECT_LT(backdrop.a, 1.0f);

    engine::SpritePtr picture = Picture("LoadingBackground");
    popups->ShowPopupLoadingFullScreen(false, picture);
    EXPECT_EQ(Screen().backgroundImg->sprite(), picture);
    // A sprite is multiplied by its image's colour, so the dark or translucent tint has to give
    // way to white for the picture to appear in its own colours and fully opaque.
    EXPECT_EQ(Screen().backgroundImg->color(), engine::Color::white);
    EXPECT_TRUE(Shown(Screen().loadingIndicator));
}

// Progress is drawn as the bar's x scale, so an empty bar has the scale 0 while its object is
// active. The returned screen is the one the manager holds, which lets a caller go on filling it;
// the pointer is good only as long as that popup is.
TEST_F(PopupManagerTest, TheVerticalLoadingPopupShowsTheBarAtZeroAndReturnsItsScreen) {
    engine::SpritePtr picture = Picture("LoadingBackground");
    PopupScreen* screen = popups->ShowPopupLoadingVerticallFullScreen(false, picture);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen, popups->popupScreen.Get());
    EXPECT_TRUE(Shown(screen->loadingIndicatorVertical));
    EXPECT_EQ(engine::GetTransform(*screen->loadingIndicatorVertical).localScale().x, 0.0f);
    EXPECT_TRUE(screen->textPercentage->gameObject().activeSelf());
    EXPECT_FALSE(Shown(screen->loadingIndicator));
    EXPECT_FALSE(Shown(screen->buttonOk));
    EXPECT_EQ(screen->backgroundImg->sprite(), picture);
    EXPECT_EQ(screen->textTitle->text(), "Loading");
}

// The value is clamped to 0..100 before both uses, so the bar and the label cannot disagree: 150
// gives 1.0 and "100 %", and 42 gives 0.42 and "42 %".
TEST_F(PopupManagerTest, TheLoadingPercentageIsClampedToTheBar) {
    struct Case {
        int percentage;
        float scale;
        const char* label;
    };
    // All cases run on one popup, so the drop from 150 to -5 and from 100 to 0 also shows that the
    // bar can go back.
    const Case cases[] = {{150, 1.0f, "100 %"},
                          {-5, 0.0f, "0 %"},
                          {42, 0.42f, "42 %"},
                          {100, 1.0f, "100 %"},
                          {0, 0.0f, "0 %"}};
    PopupScreen* screen = popups->ShowPopupLoadingVerticallFullScreen(true, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        popups->SetPopupLoadingVerticallPercentage(c.percentage);
        EXPECT_FLOAT_EQ(engine::GetTransform(*screen->loadingIndicatorVertical).localScale().x,
                        c.scale);
        EXPECT_EQ(screen->textPercentage->text(), c.label);
    }
}

// Covers the three ways in which there is no bar to fill: no popup, a popup whose bar is switched
// off, and a bar that went with its popup.
TEST_F(PopupManagerTest, ThePercentageChangesNothingWithoutAnActiveBar) {
    popups->SetPopupLoadingVerticallPercentage(50);  // no popup at all

    popups->ShowPopupLoading(false);
    // Read before the call and compared after it, so the check does not depend on what the
    // template starts with.
    std::string label = Screen().textPercentage->text();
    float scale = engine::GetTransform(*Screen().loadingIndicatorVertical).localScale().x;
    popups->SetPopupLoadingVerticallPercentage(50);
    EXPECT_EQ(Screen().textPercentage->text(), label);
    EXPECT_EQ(engine::GetTransform(*Screen().loadingIndicatorVertical).localScale().x, scale);
    EXPECT_FALSE(Shown(Screen().loadingIndicatorVertical));

    // A bar whose popup was hidden away is not touched either.
    PopupScreen* bar = popups->ShowPopupLoadingVerticallFullScreen(false, nullptr);
    // A Ref becomes null when its object is destroyed, which can be tested; the raw pointer bar
    // must not be used after the step below.
    engine::Ref<engine::Text> barLabel = bar->textPercentage;
    popups->HidePopup(true);
    engine.Step();
    popups->SetPopupLoadingVerticallPercentage(50);
    EXPECT_EQ(barLabel, nullptr);
    EXPECT_FALSE(popups->IsPopupActive());
}

// The glow variants follow the button rule of the plain ones, OK alone or the Yes and No pair
// without it, and switch the glows on as well. The colour is taken over unchanged.
TEST_F(PopupManagerTest, GlowPopupsTintBothGlowsAndShowThem) {
    const engine::Color gold{1.0f, 0.8f, 0.02f, 1.0f};
    popups->ShowPopupOkGlow("T", "M", "OK", nullptr, gold);
    EXPECT_TRUE(Shown(Screen().glows));
    EXPECT_EQ(Screen().glow1Img->color(), gold);
    EXPECT_EQ(Screen().glow2Img->color(), gold);
    EXPECT_TRUE(Shown(Screen().buttonOk));

    popups->ShowPopupYesNoGlow("T", "M", "Yes", "No", nullptr, nullptr, engine::Color::green);
    EXPECT_TRUE(Shown(Screen().glows));
    EXPECT_EQ(Screen().glow2Img->color(), engine::Color::green);
    EXPECT_TRUE(Shown(Screen().buttonYes));
    EXPECT_FALSE(Shown(Screen().buttonOk));
}

// The icons come from the popup's own screen, so the cases can be listed only once a popup is up.
// All three marks are put on the same popup, and each has to replace the icon before it.
TEST_F(PopupManagerTest, TheIconOperationsPutTheirIconIntoTheSmallImage) {
    popups->isQuestion();  // no popup yet: nothing happens
    popups->ShowPopupLoading(false);
    ASSERT_FALSE(Shown(Screen().smallImage));
    struct Case {
        std::function<void()> mark;
        engine::SpritePtr icon;
    };
    const Case cases[] = {{[this] { popups->isQuestion(); }, Screen().spriteQuestion},
                          {[this] { popups->isInformation(); }, Screen().spriteAbout},
                          {[this] { popups->IsError(); }, Screen().spriteError}};
    for (const Case& c : cases) {
        ASSERT_NE(c.icon, nullptr);
        c.mark();
        EXPECT_TRUE(Shown(Screen().smallImage));
        EXPECT_EQ(Screen().smallImage->GetComponent<engine::Image>()->sprite(), c.icon);
    }
}

// The icon is looked at before the image is touched. Were the image shown first, a missing sprite
// would leave an empty picture on the popup.
TEST_F(PopupManagerTest, AMissingIconLeavesTheSmallImageAsItWas) {
    popups->ShowPopupLoading(false);
    Screen().spriteError = nullptr;
    engine::SpritePtr before = Screen().smallImage->GetComponent<engine::Image>()->sprite();
    popups->IsError();
    EXPECT_FALSE(Shown(Screen().smallImage));
    EXPECT_EQ(Screen().smallImage->GetComponent<engine::Image>()->sprite(), before);
}

// The popup can be filled directly after the show, with no frame in between. Setting the small
// image also shows it, while the main image has a separate call for its visibility.
TEST_F(PopupManagerTest, TheImageOperationsFillThePopupJustShown) {
    popups->ShowPopupOk("T", "M", "OK", nullptr);
    engine::SpritePtr flag = Picture("Flag");
    engine::SpritePtr bundle = Picture("Bundle");
    popups->setSmallImage(flag);
    EXPECT_TRUE(Shown(Screen().smallImage));
    EXPECT_EQ(Screen().smallImage->GetComponent<engine::Image>()->sprite(), flag);
    popups->setMainImage(bundle);
    EXPECT_EQ(Screen().mainImage->GetComponent<engine::Image>()->sprite(), bundle);
    popups->setMainImageVisibility(true);
    EXPECT_TRUE(Shown(Screen().mainImage));
    popups->setMainImageVisibility(false);
    EXPECT_FALSE(Shown(Screen().mainImage));
}

// Without a splash picture the image keeps the sprite of the template, so showing it never leaves
// it blank. With one, the sprite is changed when ShowCelebrityImage is called, not when the popup
// is made.
TEST_F(PopupManagerTest, TheCelebrityImageTakesTheSplashPictureWhenThereIsOne) {
    PopupScreen* screen = popups->ShowPopupLoadingVerticallFullScreen(false, nullptr);
    engine::SpritePtr silhouette = screen->celebrityImage->GetComponent<engine::Image>()->sprite();
    skyvane::AssetManager* assets = skyvane::AssetManager::Instance();
    ASSERT_NE(assets, nullptr);
    assets->celebritySpriteSplash = nullptr;
    screen->ShowCelebrityImage();
    EXPECT_TRUE(Shown(screen->celebrityImage));
    EXPECT_EQ(screen->celebrityImage->GetComponent<engine::Image>()->sprite(), silhouette);

    engine::SpritePtr splash = Picture("Splash");
    assets->celebritySpriteSplash = splash;
    // A new show makes a new popup, so the pointer has to be fetched again, and the image starts
    // hidden once more.
    screen = popups->ShowPopupLoadingVerticallFullScreen(false, nullptr);
    EXPECT_FALSE(Shown(screen->celebrityImage));
    screen->ShowCelebrityImage();
    EXPECT_TRUE(Shown(screen->celebrityImage));
    EXPECT_EQ(screen->celebrityImage->GetComponent<engine::Image>()->sprite(), splash);
}

// A template whose object has no PopupScreen counts as no popup: the show returns null, and the
// operations that follow find nothing to work on. The object already made must be removed too,
// which is why "Bare" is looked for after the step.
TEST_F(PopupManagerTest, ATemplateWithoutAPopupScreenShowsNothing) {
    popups->popupTemplate =
        engine::Template("Bare", []() -> GameObject& { return GameObject::Create("Bare"); });
    EXPECT_EQ(popups->ShowPopupLoadingVerticallFullScreen(false, nullptr), nullptr);
    popups->ShowPopupOk("T", "M", "OK", nullptr);
    popups->isQuestion();
    popups->SetPopupLoadingVerticallPercentage(10);
    EXPECT_FALSE(popups->IsPopupActive());
    engine.Step();
    EXPECT_EQ(GameObject::Find("Bare"), nullptr);
}

// The popup is a root object of the active scene and not of "Managers". Unloading that scene takes
// the popup along without running its callback, while the manager stays and must report that
// nothing is up.
TEST_F(PopupManagerTest, PopupsAreMadeInTheActiveSceneAndGoWithIt) {
    engine::SceneManager::Register("Main", [] { GameObject::Create("Home"); });
    engine::SceneManager::LoadScene("Main", engine::LoadSceneMode::Additive);
    engine.Step();
    engine::Scene main = engine::SceneManager::GetSceneByName("Main");
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(main));

    popups->ShowPopupOk("T", "M", "OK", [this] { calls.push_back("ok"); });
    GameObject* popup = popups->instanciatedPopup.Get();
    std::vector<GameObject*> roots = main.GetRootGameObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), popup), roots.end());

    auto unload = engine::SceneManager::UnloadSceneAsync(main);
    // The unload is asynchronous and needs frames to finish, so it is given three before isDone is
    // checked.
    engine.StepFrames(3);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(popups->IsPopupActive());
    EXPECT_EQ(PopupManager::Instance(), popups);
    EXPECT_TRUE(calls.empty());
}

// The cached instance has to be checked for life on each request: null once its object is
// destroyed, then the new component as soon as there is one. The fixture's popups pointer is dead
// after the step and is not used again here.
TEST_F(PopupManagerTest, TheInstanceIsFoundAgainOnceTheCachedOneIsGone) {
    engine::Destroy(&popups->gameObject());
    engine.Step();
    EXPECT_EQ(PopupManager::Instance(), nullptr);
    auto& next = GameObject::Create("PopupManager").AddComponent<PopupManager>();
    EXPECT_EQ(PopupManager::Instance(), &next);
}

}  // namespace
