#include "app/Program.h"

#include <chrono>
#include <thread>

#include "app/DataStores.h"
#include "core/CoreSources.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/files/DataFolder.h"
#include "engine/http/CurlTransport.h"
#include "engine/log/Log.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {
constexpr double kDefaultFrameRate = 60.0;
}

double FrameSeconds(int targetFrameRate) {
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : 1.0 / kDefaultFrameRate;
}

int RunProgram(const engine::AppConfig& config) {
    engine::AppConfig::Current() = config;
    engine::Log::SetStderrSink(true);
    engine::Log::SetTraceEnabled(config.trace);

    if (!config.dataDir.empty()) {
        engine::DataFolder::SetRoot(config.dataDir);
    }
    DataStores stores;
    engine::Engine engine(std::make_unique<engine::SystemClockSource>());
    engine::CurlTransport transport;
    engine::HttpTransport::SetCurrent(&transport);
    engine::Device device(engine::DeviceSettingsFrom(config));
    // Platform answers (permissions, positions, push events) arrive right after the network's.
    int deviceHook = engine.AddFrameHook(engine::FramePhase::Network, [&device] { device.Tick(); });
    scenes::RegisterScenes();
    skyvane::InstallCoreSources();
    if (engine::SceneManager::IsRegistered("Managers")) {
        engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
    }

    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    while (!engine.QuitRequested() && !engine::Application::isQuitRequested()) {
        engine.RunFrame();
        if (config.seconds > 0 && engine.clock().realtimeSinceStartup() >= config.seconds) {
            break;
        }
        // Pace the loop to the frame rate the game asked for, read every frame because the
        // game sets it once its settings wake; a late frame does not make the next ones hurry.
        auto frameLength =
            std::chrono::duration<double>(FrameSeconds(engine::Application::targetFrameRate()));
        nextFrame += std::chrono::duration_cast<Clock::duration>(frameLength);
        auto now = Clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = now;
        }
    }
    engine.RemoveFrameHook(deviceHook);
    return 0;
}

}  // namespace app
