#pragma once
// The game as the player starts it, for the benchmarks of start-up, memory and drawing: a
// stand-in backend in this process with one returning player (whose first start, as a guest,
// is walked once), copies of that player's data folder, runs of the built program against it,
// and the game run inside this process.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DataStores.h"
#include "app/Script.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/http/CurlTransport.h"
#include "standin/Standin.h"
#include "support/ScratchFolder.h"

namespace bench {

// What one run of the program cost: its exit status, CPU time (user and system) and its peak
// resident memory (sampled every few milliseconds, so a run ends with a short wait to have its
// peak seen).
struct ProgramCost {
    int status = -1;
    double cpuSeconds = 0;
    double peakBytes = 0;
    std::string output;
};

class ReturningPlayer {
public:
    // The one player of the benchmark run, made when first asked for.
    static ReturningPlayer& Shared();

    // Starts the stand-in and walks the player's first start; false from ready() when any of
    // it failed (the reason is in error()).
    ReturningPlayer();

    bool ready() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    // A fresh copy of the player's data folder, as a later start finds it.
    std::filesystem::path CopyData();
    // A script of the way to the home screen: Play on the front scene once it has read the
    // profile, then the home screen's entry.
    std::string ToHome() const;
    // The program's arguments for a headless run in Warsaw against the stand-in.
    std::vector<std::string> Arguments(const std::filesystem::path& data,
                                       const std::string& script);
    // Runs the built program with the script on a fresh copy of the data folder.
    ProgramCost Run(const std::string& script);
    // The settings of such a run for the game inside this process.
    engine::AppConfig Config(const std::filesystem::path& data) const;

    const std::string& url() const { return m_url; }
    // A file of that name in the benchmark's scratch folder.
    std::filesystem::path ScratchFile(const std::string& name) const { return m_scratch / name; }

private:
    standin::Standin m_server;
    testing_support::ScratchFolder m_scratch;
    std::filesystem::path m_data;
    std::string m_url;
    std::string m_error;
    int m_copies = 0;
};

// The game inside this process, set up as the program sets itself up (without a window), run
// on the system clock at the game's frame rate.
class GameInProcess {
public:
    GameInProcess(const engine::AppConfig& config, const std::string& script);
    ~GameInProcess();

    // Runs frames until the script has run out or failed, or the seconds are up; true when it
    // ran out.
    bool RunScript(double seconds);
    // Runs frames for the seconds.
    void RunFor(double seconds);
    engine::Engine& engine() { return m_engine; }
    // The longest frame run so far, in milliseconds.
    double longestFrameMs() const { return m_longestFrameMs; }

private:
    // Sets the program-wide settings before the stores open.
    struct Settings {
        explicit Settings(const engine::AppConfig& config);
    };

    void RunFrame();

    Settings m_settings;
    app::DataStores m_stores;
    engine::Engine m_engine;
    engine::CurlTransport m_transport;
    engine::Device m_device;
    int m_deviceHook = 0;
    std::unique_ptr<app::ScriptRunner> m_script;
    double m_longestFrameMs = 0;
};

}  // namespace bench
