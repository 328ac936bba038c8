/*
 * Builds a scene of slider and isolated screens whose scripts write to one shared journal, and
 * drives it through a simulated pointer on a manual clock. Load has to run before the other
 * helpers, because it registers the scene, steps the engine and sets the navigator pointer that
 * they dereference. After that a pointer helper sets an event and steps one frame, the navigator
 * moves the camera or changes screens, and the screens' callbacks append to the journal. A test
 * then compares the journal, which is emptied on taking, with the camera's position and the active
 * screen's name.
 */
#pragma once
// A small world for the navigator's tests: three slider screens side by side on floor 0
// ("Screen A", "Screen B", "Screen C", one canvas width apart, B at the origin), one slider
// screen on floor 1 ("Screen D", above them), one isolated screen ("Isolated", below), the
// camera on "Screen B", the popup manager with the game's popup template, the localization
// manager, the sound controller and the back-key and quiz-cloud watcher. Each screen's logic
// writes what it was told into a journal ("B enter", "B exit", "B data 7"), and so does
// OnScreenChange ("change B").
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/PopupTemplate.h"
#include "screens/ScreenTestWorld.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/navigation/ScreenWithData.h"
#include "screens/navigation/TouchHandlerScript.h"

namespace navtest {

using skyvane::CameraController;
using skyvane::ScreenController;

// The journal belongs to the fixture and is reached through a plain pointer, which BuildScreen
// sets as soon as the component is added. The recording callbacks write through it without a
// check, so it must be set before the first one arrives.
class RecordingScreen : public skyvane::ScreenScriptBase {
public:
    std::vector<std::string>* journal = nullptr;
    std::string letter;
    std::any lastData;
    bool backKeyBlocked = false;

    // Keeps the value itself beside its text, because Describe reduces types it does not know to
    // "?" and a test may want the original.
    void PassAdditionalData(std::any data) override {
        lastData = data;
        journal->push_back(letter + " data " + Describe(data));
    }
    void OnEnter() override { journal->push_back(letter + " enter"); }
    void OnExit() override { journal->push_back(letter + " exit"); }
    void OnBeginDragVerticallView(std::string parameter) override {
        journal->push_back(letter + " begin scroll " + parameter);
    }
    bool IsBackKeyBlocked() const override { return backKeyBlocked; }

    // The pointer form of any_cast gives null on another type instead of throwing, so the types
    // are tried in turn. The match is exact: an int 7 becomes "7", while a long 7 or an empty any
    // ends as "?".
    static std::string Describe(const std::any& data) {
        if (const int* number = std::any_cast<int>(&data)) {
            return std::to_string(*number);
        }
        if (const auto* back = std::any_cast<skyvane::ScreenWithData>(&data)) {
            return "back to " + (back->screen ? back->screen->gameObject().name : "none");
        }
        return "?";
    }
};

// Does not call Load itself, so that a derived fixture or a test can set decorate first;
// BuildScreen reads it while the world is built.
class FloorFixture : public ::testing::Test {
protected:
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;

    FloorFixture() { engine::Audio::UseRecorder(); }
    // This body runs before the members are destroyed, so PlayerPrefs lets go of the store while
    // it still exists.
    ~FloorFixture() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Screen::Reset();
    }

    // Builds the world and runs the frames up to the navigator's start.
    void Load() {
        engine::PlayerPrefs::SetStore(&store);
        // The builder captures this fixture, so the scene may be built only while the fixture
        // lives.
        engine::SceneManager::Register("TestFloor", [this] { Build(); });
        engine::SceneManager::LoadScene("TestFloor", engine::LoadSceneMode::Single);
        engine.Step();
        engine.Step();
        navigator = engine::FindObjectOfType<CameraController>();
        ASSERT_NE(navigator, nullptr);
        // Whatever start-up wrote or played is dropped, so that a test's first look at the journal
        // or the recorder holds only what it caused itself.
        journal.clear();
        engine::Audio::Recorder()->Clear();
    }

    // Takes the object's name, not the journal letter: the isolated screen is "Isolated", though
    // it writes as "I". Null means either no such object or one without a ScreenController.
    ScreenController* Screen(const std::string& name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<ScreenController>() : nullptr;
    }
    std::string ActiveName() const {
        ScreenController* active = navigator->GetActiveScreen();
        return active != nullptr ? active->gameObject().name : "none";
    }
    float CameraX() const { return engine::GetTransform(navigator->gameObject()).position().x; }
    // Changes x alone and keeps the floor's y and the camera's depth, so a test can put the camera
    // exactly on a snap band's edge without drag arithmetic.
    void SetCameraX(float x) {
        engine::Transform& place = engine::GetTransform(navigator->gameObject());
        engine::Vector3 position = place.position();
        position.x = x;
        place.SetPosition(position);
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // The pointer, one frame per call.
    void Press(engine::Vector2 at, double frame = 1.0 / 60.0) {
        engine::Input::SimulatePointerDown(at);
        engine.Step(frame);
    }
    // The frame length is open because the drag distance scales with it: 10 pixels in a frame of
    // 0.02 s move the camera 10 x 300 x 0.02 = 60 units.
    void MoveTo(engine::Vector2 at, double frame = 1.0 / 60.0) {
        engine::Input::SimulatePointerMove(at);
        engine.Step(frame);
    }
    void Release(double frame = 1.0 / 60.0) {
        engine::Input::SimulatePointerUp();
        engine.Step(frame);
    }
    void ShowPopup() {
        skyvane::PopupManager::Instance()->ShowPopupOk("Title", "Message", "OK", nullptr);
    }

    // Hooks for tests that add to a screen before the world wakes.
    std::function<void(engine::GameObject& screen, const std::string& letter)> decorate;

    // Declared before the engine and therefore destroyed after it.
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    CameraController* navigator = nullptr;
    std::vector<std::string> journal;

private:
    engine::GameObject& BuildScreen(const std::string& letter, engine::Vector3 position,
                                    engine::Color color, bool isolated) {
        engine::GameObject& object = isolated
                                         ? scenes::game::IsolatedScreen("Isolated", position)
                                         : scenes::game::SliderScreen("Screen " + letter, position);
        auto& script = object.AddComponent<RecordingScreen>();
        script.journal = &journal;
        script.letter = letter;

        auto& background = engine::AddWidget<engine::Image>(object, "Background");
        engine::RectTransform& backgroundRect = engine::GetRectTransform(background.gameObject());
        // Stretched over the parent and then made 40 units smaller each way: 1040 x 1880 on a
        // canvas of kWidth by kHeight.
        backgroundRect.SetAnchors({0, 0}, {1, 1});
        backgroundRect.SetSizeDelta({-40, -40});
        background.SetColor(color);
        auto& label = engine::AddWidget<engine::Text>(object, "Label");
        engine::GetRectTransform(label.gameObject()).SetSizeDelta({900, 400});
        label.SetText(letter);
        label.SetFontSize(280);
        label.SetAlignment(engine::TextAlignment::Center);
        label.SetColor(engine::Color(0.12f, 0.14f, 0.22f, 1));
        // Runs last, when the recorder and the widgets are in place, so a hook can change them. An
        // unset hook is skipped, since calling an empty std::function throws.
        if (decorate) {
            decorate(object, letter);
        }
        return object;
    }

    void Build() {
        CameraController& camera = screens_testing::AddNavigatorCamera();
        camera.GetComponent<engine::Camera>()->clearColor =
            engine::Color(0.0275f, 0.47f, 0.765f, 1);

        skyvane::AudioController& audio = screens_testing::AddScreenManagers();
        audio.wager = engine::AudioClip::Load("Sounds/wager");
        audio.windowSlideSides = engine::AudioClip::Load("Sounds/windowSlideSides");
        engine::GameObject::Create("TouchHandler").AddComponent<skyvane::TouchHandlerScript>();

        const engine::Color panel(1, 1, 1, 0.92f);
        auto& a = BuildScreen("A", {-kWidth, 0, 0}, panel, false);
        auto& b = BuildScreen("B", {0, 0, 0}, engine::Color(1.0f, 0.8f, 0.024f, 1), false);
        auto& c = BuildScreen("C", {kWidth, 0, 0}, panel, false);
        auto& d = BuildScreen("D", {0, 3000, 0}, panel, false);
        auto& isolated = BuildScreen("I", {0, -3000, 0}, panel, true);
        camera.sliderScreens.resize(2);
        // The order in the list is the order that neighbour slides follow, so it has to run from
        // left to right: a slide to the right from B takes C.
        for (engine::GameObject* screen : {&a, &b, &c}) {
            camera.sliderScreens[0].screenList.emplace_back(
                screen->GetComponent<skyvane::VerticalSliderScreenController>());
        }
        camera.sliderScreens[1].screenList.emplace_back(
            d.GetComponent<skyvane::VerticalSliderScreenController>());
        camera.isolatedScreens.emplace_back(
            isolated.GetComponent<skyvane::IsolatedScreenController>());
        camera.startingScreenType = skyvane::ScreenListType::SliderScreens;
        // The first number is the place in the floor's list and the second the floor, so {1, 0} is
        // B; read the other way round it would be D.
        camera.startingScreenIndex = {1, 0};
    }
};

}  // namespace navtest
