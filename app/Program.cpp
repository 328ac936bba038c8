#include "app/Program.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/files/DataFolder.h"
#include "engine/http/CurlTransport.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {
constexpr double kDefaultFrameRate = 60.0;

void RunFrames(const engine::AppConfig& config) {
    engine::Engine engine(std::make_unique<engine::SystemClockSource>());
    engine::CurlTransport transport;
    engine::HttpTransport::SetCurrent(&transport);
    scenes::RegisterScenes();
    if (engine::SceneManager::IsRegistered("Managers")) {
        engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
    }

    using Clock = std::chrono::steady_clock;
    auto frameLength = std::chrono::duration<double>(1.0 / kDefaultFrameRate);
    auto nextFrame = Clock::now();
    while (!engine.QuitRequested()) {
        engine.RunFrame();
        if (config.seconds > 0 && engine.clock().realtimeSinceStartup() >= config.seconds) {
            break;
        }
        // Pace the loop to the frame rate; a late frame does not make the next ones hurry.
        nextFrame += std::chrono::duration_cast<Clock::duration>(frameLength);
        auto now = Clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = now;
        }
    }
}

}  // namespace

int RunProgram(const engine::AppConfig& config) {
    engine::AppConfig::Current() = config;
    engine::Log::SetStderrSink(true);
    engine::Log::SetTraceEnabled(config.trace);

    if (!config.dataDir.empty()) {
        engine::DataFolder::SetRoot(config.dataDir);
    }
    std::unique_ptr<engine::SqliteKeyValueStore> prefs =
        engine::SqliteKeyValueStore::OpenInDataFolder();
    engine::PlayerPrefs::SetStore(prefs.get());
    engine::FileCredentialStore credentials = engine::FileCredentialStore::InDataFolder();
    engine::CredentialStore::SetCurrent(&credentials);

    RunFrames(config);

    // The stores outlive the engine, so what objects write as they are destroyed is saved too.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetStore(nullptr);
    engine::CredentialStore::SetCurrent(nullptr);
    return 0;
}

}  // namespace app
