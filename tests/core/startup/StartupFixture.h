#pragma once
// The game's own scenes, with stand-ins under the names of the persistent managers that the
// game does not have yet, on a manual clock and an in-memory store. The device has a position,
// so the location check passes, and nothing answers on the scripted network.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceLocationService.h"
#include "engine/http/FakeTransport.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/ManagersScene.h"
#include "scenes/SceneRegistry.h"

namespace startup_testing {

// Marks its object persistent, as the real managers of these names do when they wake.
struct PersistentStandIn : engine::Component {
    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

// Lets a test start routines on an object of its own.
struct RoutineHost : engine::Component {};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetStore(&store);
        engine::HttpTransport::SetCurrent(&transport);
        engine::DeviceLocationService::SetCurrent(&location);
        engine.AddFrameHook(engine::FramePhase::Network, [this] { location.Tick(); });
        // The profile manager asks for the login providers when it wakes.
        transport.On(engine::HttpMethod::Get, "http://127.0.0.1:8080/authentication/providers*",
                     engine::FakeAnswer::Text(
                         200, R"([{"name":"guest","displayMethod":"none","redirect":""}])"));
        engine::Audio::UseRecorder();
        engine::Application::Configure({});
        scenes::RegisterScenes();
        engine::SceneManager::Register("Managers", [] { scenes::BuildManagersScene(); });
        // The chain's own scenes stay empty here, so the tests drive the chain alone.
        for (const char* name :
             {"InitialSettings", "AskPermissionsScene", "LocationServiceScene", "WeatherApp"}) {
            engine::SceneManager::Register(name, [] {});
        }
    }
    void TearDown() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::HttpTransport::SetCurrent(nullptr);
        engine::DeviceLocationService::SetCurrent(nullptr);
    }

    void SetUnits(int temperature, int wind) {
        store.SetInt("settings_temperature_units", temperature);
        store.SetInt("settings_windspeed_units", wind);
    }

    // Loads "Managers" as the program does and lets the start-up decision run.
    void Launch() {
        engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
        engine.StepFrames(3);
    }

    // The built-in pictures loaded and the three celebrity pictures set, as the picture
    // manager's celebrity run sets them once the celebrity of the station is known (nothing
    // answers here, so it never is).
    void CelebrityPicturesIn() {
        skyvane::AssetManager* assets = skyvane::AssetManager::Instance();
        ASSERT_NE(assets, nullptr);
        for (int frame = 0; frame < 100 && !assets->AssetsAsyncLoadFinished(); ++frame) {
            engine.Step();
        }
        ASSERT_TRUE(assets->AssetsAsyncLoadFinished());
        assets->UseDefaultCelebritySprite();
        assets->UseDefaultCelebritySpriteMini();
        assets->UseDefaultCelebritySpriteSplash();
    }

    // The forward chain run to the front scene, with "Main" preloaded behind it, as play finds
    // them.
    void ReachTheFrontScene() {
        skyvane::GameLoaderManager& loader = *skyvane::GameLoaderManager::Instance();
        loader.LoadLocationCheckScene();
        engine.Step();
        loader.LoadWeatherApp();
        Host().StartRoutine(loader.PreloadMainSceneAsync());
        engine.StepFrames(5);
        ASSERT_EQ(LoadedScenes(), (std::vector<std::string>{"Managers", "WeatherApp"}));
    }

    // The names of the loaded scenes, in load order.
    std::vector<std::string> LoadedScenes() const {
        std::vector<std::string> names;
        for (const auto& scene : engine.Scenes()) {
            if (scene->loaded && scene->state != engine::SceneState::Unloaded) {
                names.push_back(scene->name);
            }
        }
        return names;
    }

    // How many scenes of that name are valid (loading, held back, loaded or unloading).
    int ValidScenesNamed(std::string_view name) const {
        int count = 0;
        for (const auto& scene : engine.Scenes()) {
            count += scene->name == name && scene->state != engine::SceneState::Unloaded;
        }
        return count;
    }

    // How many live root objects of that name exist, persistent ones included.
    int ObjectsNamed(std::string_view name) {
        int count = 0;
        for (const auto& root : engine.PersistentScene().roots) {
            count += root->name == name;
        }
        for (const auto& scene : engine.Scenes()) {
            for (const auto& root : scene->roots) {
                count += root->name == name;
            }
        }
        return count;
    }

    RoutineHost& Host() {
        if (!m_host) {
            m_host = &engine::GameObject::Create("TestHost").AddComponent<RoutineHost>();
            engine::DontDestroyOnLoad(m_host->gameObject());
        }
        return *m_host;
    }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    engine::FakeTransport transport;
    engine::DeviceLocationService location{engine::GeoPosition{52.2297f, 21.0122f}};

private:
    engine::Ref<RoutineHost> m_host;
};

}  // namespace startup_testing
