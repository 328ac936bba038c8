#pragma once
// The general screens of "Main" as their builders make them, in the small game world of the
// general screens' tests: the main floor, the login, migration, about and settings screens
// below it, the managers they speak to and a loader whose restart is counted. Controls are
// pressed as a player presses them, through the camera at their place on the screen.
#include <gtest/gtest.h>

#include <string>

#include "account/ui/LoginScreen.h"
#include "account/ui/MigrateFromGuestScreen.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/world/Camera.h"
#include "scenes/MainGeneralScreens.h"
#include "screens/general/GameScreensFixture.h"
#include "screens/ui/general/AboutScreen.h"
#include "screens/ui/general/SettingsScreen.h"

namespace main_scene_testing {

using skyvane::ScreenController;

// A loader whose start-up chain never runs; its restart is what the tests watch.
class CountedLoader : public skyvane::GameLoaderManager {
protected:
    void Start() override {}
};

class MainGeneralScreensTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        populate = [this] {
            AddMainFloor();
            navigator->GetComponent<engine::Camera>()->clearColor =
                engine::Color(0x48 / 255.0f, 0x67 / 255.0f, 0xC3 / 255.0f, 1.0f);
            engine::GameObject::Create("SettingsManager").AddComponent<skyvane::SettingsManager>();
            engine::GameObject::Create("GameLoaderManager")
                .AddComponent<CountedLoader>()
                .restartSceneName = "Restarted";
            Location();
            ScreenController& home = *Screen("HomeScreen");
            login = &scenes::game::BuildLoginScreen({0, -3000, 0});
            migrate = &scenes::game::BuildMigrateFromGuestScreen({1500, -3000, 0}, home);
            about = &scenes::game::BuildAboutScreen({3000, -3000, 0});
            settings = &scenes::game::BuildSettingsScreen({4500, -3000, 0}, *Controller(*about),
                                                          *Controller(*migrate));
            for (skyvane::ScreenScriptBase* screen :
                 {static_cast<skyvane::ScreenScriptBase*>(login),
                  static_cast<skyvane::ScreenScriptBase*>(migrate),
                  static_cast<skyvane::ScreenScriptBase*>(about),
                  static_cast<skyvane::ScreenScriptBase*>(settings)}) {
                navigator->isolatedScreens.emplace_back(
                    screen->GetComponent<skyvane::IsolatedScreenController>());
            }
            // What the scene "Main" sets from its other screens.
            about->slideToThisScreenOnBack = Controller(*settings);
            migrate->slideToThisScreenOnBack = Controller(*settings);
            settings->slideToThisScreenOnBack = &home;
            settings->homeScreen = &home;
        };
        engine::SceneManager::Register("Restarted", [this] { ++restarts; });
    }

    static ScreenController* Controller(engine::Component& screen) {
        return screen.GetComponent<ScreenController>();
    }
    // The active object of that name on the active screen, else anywhere (a popup's button).
    engine::GameObject* Control(const std::string& name) const {
        ScreenController* active = navigator->GetActiveScreen();
        if (active != nullptr) {
            if (engine::GameObject* found = Under(active->gameObject(), name)) {
                return found;
            }
        }
        return engine::GameObject::Find(name);
    }
    // A press and a release at the control's centre, as the player's finger makes them.
    void Tap(const std::string& name) {
        engine::GameObject* object = Control(name);
        ASSERT_NE(object, nullptr) << name;
        auto corners = engine::GetRectTransform(*object).GetWorldCorners();
        engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(
            engine::Camera::main(), (corners[0] + corners[2]) * 0.5f);
        engine::Input::SimulatePointerDown(at);
        engine.Step();
        engine::Input::SimulatePointerUp();
        engine.Step();
    }
    bool Shown(const std::string& name) const {
        engine::GameObject* object = Control(name);
        return object != nullptr && object->activeInHierarchy();
    }

    static engine::GameObject* Under(const engine::GameObject& parent, const std::string& name) {
        for (const auto& child : parent.children()) {
            if (!child->activeSelf()) {
                continue;
            }
            if (child->name == name) {
                return child.get();
            }
            if (engine::GameObject* found = Under(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    skyvane::LoginScreen* login = nullptr;
    skyvane::MigrateFromGuestScreen* migrate = nullptr;
    skyvane::AboutScreen* about = nullptr;
    skyvane::SettingsScreen* settings = nullptr;
    int restarts = 0;
};

}  // namespace main_scene_testing
