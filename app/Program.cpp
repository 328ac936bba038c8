#include "app/Program.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/DataStores.h"
#include "app/GameNeighbours.h"
#include "app/Script.h"
#include "core/CoreSources.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/files/DataFolder.h"
#include "engine/http/CurlTransport.h"
#include "engine/log/Log.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "scenes/SceneRegistry.h"

namespace app {

namespace {
constexpr double kDefaultFrameRate = 60.0;
constexpr int kScriptFailedStatus = 3;
constexpr int kBadArgumentStatus = 2;
constexpr int kScreenshotFailedStatus = 1;

std::optional<std::string> ReadTextFile(const std::string& path) {
    // A folder opens as a stream that reads as empty; it is no script.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace

double FrameSeconds(int targetFrameRate) {
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : 1.0 / kDefaultFrameRate;
}

int RunProgram(const engine::AppConfig& config) {
    engine::AppConfig::Current() = config;
    engine::Log::SetStderrSink(true);
    engine::Log::SetTraceEnabled(config.trace);
    engine::Fonts::SetFontFile(config.fontFile);

    // A script is read whole before the run, so that a mistake in its last line does not
    // surface only after a long run.
    std::vector<ScriptLine> scriptLines;
    if (!config.scriptFile.empty()) {
        std::optional<std::string> text = ReadTextFile(config.scriptFile);
        if (!text) {
            std::fprintf(stderr, "skyvane: cannot read script file '%s'\n",
                         config.scriptFile.c_str());
            return kBadArgumentStatus;
        }
        ParsedScript parsed = ParseScript(*text);
        if (!parsed.error.empty()) {
            engine::Log::Error(parsed.error);
            return kScriptFailedStatus;
        }
        scriptLines = std::move(parsed.lines);
    }

    if (!config.dataDir.empty()) {
        // A folder the player named must be usable; only the default one falls back to memory.
        engine::DataFolder::SetRoot(config.dataDir);
        std::filesystem::path root = engine::DataFolder::Root();
        std::error_code error;
        if (!std::filesystem::is_directory(root, error) ||
            ::access(root.c_str(), R_OK | W_OK | X_OK) != 0) {
            std::fprintf(stderr, "skyvane: cannot use the data folder '%s'\n",
                         config.dataDir.c_str());
            return kBadArgumentStatus;
        }
    }
    if (!config.resourcesDir.empty()) {
        engine::Resources::SetRoot(config.resourcesDir);
    }
    DataStores stores;
    engine::Engine engine(std::make_unique<engine::SystemClockSource>());
    engine::CurlTransport transport;
    engine::HttpTransport::SetCurrent(&transport);
    engine::Device device(engine::DeviceSettingsFrom(config));
    // Platform answers (permissions, positions, push events) arrive right after the network's.
    int deviceHook = engine.AddFrameHook(engine::FramePhase::Network, [&device] { device.Tick(); });
    // Headless runs draw nothing; only screenshots make an offscreen renderer when asked.
    std::unique_ptr<engine::DesktopWindow> window;
    if (!config.headless) {
        window = engine::DesktopWindow::Open(engine);
    }
    std::optional<ScriptRunner> script;
    if (!config.scriptFile.empty()) {
        script.emplace(engine, std::move(scriptLines));
    }
    scenes::RegisterScenes();
    skyvane::InstallCoreSources();
    skyvane::Neighbours::InstallGame(&skyvane::GameNeighbours::Game());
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
    // A game that quit because of a failure says so in its status, before what the script saw.
    int status = engine::Application::exitStatus();
    if (status == 0 && script && script->failed()) {
        status = kScriptFailedStatus;
    }
    if (!config.screenshotFile.empty() && !engine::SaveScreenshot(config.screenshotFile) &&
        status == 0) {
        status = kScreenshotFailedStatus;
    }
    engine.RemoveFrameHook(deviceHook);
    window.reset();
    return status;
}

}  // namespace app
