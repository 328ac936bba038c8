#pragma once
// A small game scene for the general screens' tests, on the manual clock with the scripted
// network of the account tests: the navigator with the main floor in the navbar's order (quick
// mode, leaderboards, home, celebrity, announcements, one canvas width apart, home at the
// origin), isolated screens below, the popup manager with the game's popup template, the
// localization manager and the sound controller. Tests add their own components before Wake().
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/ProfileManagerFixture.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engagement/dailybonus/ui/DailyLoginBonusScreen.h"
#include "engine/audio/Audio.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/PopupTemplate.h"
#include "screens/ScreenTestWorld.h"
#include "screens/navigation/CameraController.h"
#include "screens/ui/general/HomeScreen.h"
#include "screens/ui/general/PlaceholderScreen.h"

namespace screens_testing {

using skyvane::CameraController;
using skyvane::ScreenController;

class GameScreensTest : public account_testing::ProfileManagerTest {
protected:
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;

    void SetUp() override {
        ProfileManagerTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::Audio::UseRecorder();
    }
    void TearDown() override {
        engine::Screen::Reset();
        ProfileManagerTest::TearDown();
    }

    // A screen of the main floor, left to right in call order.
    template <typename Logic>
    Logic& AddSliderScreen(const std::string& name) {
        const int index = static_cast<int>(navigator->sliderScreens[0].screenList.size());
        const float x = static_cast<float>(index - 2) * kWidth;
        engine::GameObject& object = scenes::game::SliderScreen(name, {x, 0, 0});
        navigator->sliderScreens[0].screenList.emplace_back(
            object.GetComponent<skyvane::VerticalSliderScreenController>());
        return object.AddComponent<Logic>();
    }
    template <typename Logic>
    Logic& AddIsolatedScreen(const std::string& name) {
        const float y = -3000.0f * static_cast<float>(navigator->isolatedScreens.size() + 1);
        engine::GameObject& object = scenes::game::IsolatedScreen(name, {0, y, 0});
        navigator->isolatedScreens.emplace_back(
            object.GetComponent<skyvane::IsolatedScreenController>());
        return object.AddComponent<Logic>();
    }
    // A screen of the main floor still to come, in its navbar area.
    void AddWaitingSliderScreen(const std::string& name, skyvane::NavbarScreen area) {
        AddSliderScreen<skyvane::PlaceholderScreen>(name).navbarSlot = area;
    }
    // An isolated screen still to come, with or without the balances.
    void AddWaitingIsolatedScreen(
        const std::string& name,
        skyvane::ScreenScriptBase::Balances balances = skyvane::ScreenScriptBase::Balances::Shown) {
        AddIsolatedScreen<skyvane::PlaceholderScreen>(name).balances = balances;
    }
    // The navbar's five screens.
    void AddMainFloor() {
        AddWaitingSliderScreen("QuickModeScreen", skyvane::NavbarScreen::Clicker);
        AddWaitingSliderScreen("LeaderboardScreen", skyvane::NavbarScreen::Leaderboards);
        addHome();
        AddWaitingSliderScreen("CelebrityScreen", skyvane::NavbarScreen::Celebrity);
        AddWaitingSliderScreen("AnnouncementsScreen", skyvane::NavbarScreen::Announcements);
    }
    std::function<void()> addHome = [this] { AddSliderScreen<skyvane::HomeScreen>("HomeScreen"); };

    // Builds the world in a scene of its own, so that everything wakes after it is wired, and
    // runs the frames up to the navigator's start.
    void Wake() {
        engine::SceneManager::Register("GameScreensTest", [this] { Build(); });
        engine::SceneManager::LoadScene("GameScreensTest", engine::LoadSceneMode::Single);
        engine.Step();
        engine.Step();
        engine::Audio::Recorder()->Clear();
    }
    ScreenController* Screen(const std::string& name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<ScreenController>() : nullptr;
    }
    std::string ActiveName() const {
        ScreenController* active = navigator->GetActiveScreen();
        return active != nullptr ? active->gameObject().name : "none";
    }
    void JumpTo(const std::string& name) {
        navigator->TeleportToScreen(Screen(name));
        engine.Step();
        engine.Step();
    }
    static std::vector<std::string> Sounds() { return engine::Audio::Recorder()->PlayedClips(); }

    CameraController* navigator = nullptr;
    // Adds the test's screens and components, inside the scene's builder.
    std::function<void()> populate;

private:
    void Build() {
        navigator = &AddNavigatorCamera();
        navigator->sliderScreens.resize(1);
        navigator->startingScreenType = skyvane::ScreenListType::SliderScreens;
        navigator->startingScreenIndex = {2};

        skyvane::AudioController& audio = AddScreenManagers();
        audio.cash = engine::AudioClip::Load("Sounds/cash");
        audio.coinSpin = engine::AudioClip::Load("Sounds/coinSpin");
        audio.mainClick = engine::AudioClip::Load("Sounds/mainClick");
        audio.neutralClick = engine::AudioClip::Load("Sounds/neutralClick");
        audio.clickNotification = engine::AudioClip::Load("Sounds/clickNotification");
        audio.back = engine::AudioClip::Load("Sounds/back");
        Profiles();
        if (populate) {
            populate();
        }
    }
};

}  // namespace screens_testing
