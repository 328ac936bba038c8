#include "GameRuns.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/CoreSources.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSettings.h"
#include "engine/files/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/render/Fonts.h"
#include "scenes/SceneRegistry.h"

extern char** environ;

namespace bench {

namespace {

// Latitude and longitude as the --position argument takes them; Config holds the same pair as
// numbers, so change both together.
constexpr const char* kWarsaw = "52.2297,21.0122";

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The process's peak resident memory so far (VmHWM); 0 once it has ended.
double PeakResidentBytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            // The label is six characters long; stod skips the blanks after it and stops before
            // the unit, so "VmHWM:  2048 kB" gives 2048 * 1024 = 2097152 bytes.
            return std::stod(line.substr(6)) * 1024.0;  // in kB
        }
    }
    return 0;
}

// Runs the program with the arguments, its output going to the file.
ProgramCost RunProgram(const std::vector<std::string>& arguments,
                       const std::filesystem::path& output) {
    ProgramCost cost;
    std::vector<std::string> words{SKYVANE_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        // These pointers lead into the strings of words, which must neither grow nor change until
        // the spawn is done.
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The actions run in order: stdout is opened on the file first, then stderr is made a copy of
    // it, so both share one file and one write position.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself. The cost then keeps its status of -1, which no
    // normal exit gives.
    if (spawned != 0) {
        return cost;
    }
    // The child's own peak is read from its status while it runs: the peak that wait4 gives
    // would include this process's, which the child shared until its exec.
    int status = 0;
    rusage usage{};
    pid_t reaped = 0;
    // With WNOHANG, wait4 gives 0 while the child still runs, its id once it has ended and -1 on
    // an error. Taking the maximum keeps the last good sample when the status file no longer has a
    // peak.
    while ((reaped = wait4(child, &status, WNOHANG, &usage)) == 0) {
        cost.peakBytes = std::max(cost.peakBytes, PeakResidentBytes(child));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (reaped != child) {
        return cost;
    }
    // A child ended by a signal has no exit status and counts as -1.
    cost.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    cost.output = ReadAll(output);
    return cost;
}

}  // namespace

ReturningPlayer& ReturningPlayer::Shared() {
    static ReturningPlayer player;
    return player;
}

ReturningPlayer::ReturningPlayer() {
    // On this early return the URL and the data folder stay empty, so callers must check ready()
    // before they copy data or run anything.
    if (!m_server.Start()) {
        m_error = "the stand-in did not start";
        return;
    }
    m_url = m_server.Url();
    m_data = m_scratch / "player";
    std::filesystem::create_directories(m_data);
    // The player's first start, as a new player makes it: the first-run settings, a guest
    // account, the daily bonus taken and the tutorial skipped.
    std::ofstream(m_scratch / "first.script")
        << "until scene loaded InitialSettings 30\nwait 1.5\ntap Btn_SetLanguage english\n"
        << "wait 1\ntap Toggle_TemperatureCelsius\nwait 1.5\ntap Toggle_WindspeedKPH\n"
        << "until scene loaded WeatherApp 30\nwait 0.5\ntap Btn_Play_Load_Game_OnClick\n"
        << "until screen entered LoginScreen 30\ntap Btn_LoginGuest\n"
        << "until screen entered DailyLoginBonusScreen 30\nwait 4\ntap Btn_Exit\nwait 2\n"
        << "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\nquit\n";
    // The temporary stream that wrote the script closed at the end of its statement, so the file
    // is complete before the program reads it.
    ProgramCost first = RunProgram(Arguments(m_data, (m_scratch / "first.script").string()),
                                   m_scratch / "first.out");
    if (first.status != 0) {
        m_error = "the first start failed:\n" + first.output;
    }
}

std::filesystem::path ReturningPlayer::CopyData() {
    // The counter gives each call its own folder (copy0, copy1 and so on), so earlier copies stay
    // as their runs left them.
    std::filesystem::path copy = m_scratch / ("copy" + std::to_string(m_copies++));
    std::filesystem::remove_all(copy);
    std::filesystem::copy(m_data, copy, std::filesystem::copy_options::recursive);
    return copy;
}

std::string ReturningPlayer::ToHome() const {
    // Play answers once the front scene has read the profile and begun to load the game scene,
    // a few frames after it was shown; no event marks the second, so the tap comes half a
    // second after both the scene and the profile, as a player's would.
    return "until scene loaded WeatherApp 30\nuntil request answered GET " + m_url +
           "/skyvane/user-profile/profile/ 30\nwait 0.5\ntap Btn_Play_Load_Game_OnClick\n" +
           "until screen entered HomeScreen 30\n";
}

std::vector<std::string> ReturningPlayer::Arguments(const std::filesystem::path& data,
                                                    const std::string& script) {
    return {"--headless", "--seconds",  "60",          "--position", kWarsaw,
            "--backend",  m_url,        "--assets",    m_url,        "--announcements",
            m_url,        "--data-dir", data.string(), "--script",   script};
}

ProgramCost ReturningPlayer::Run(const std::string& script) {
    std::filesystem::path file = m_scratch / "run.script";
    std::ofstream(file) << script;
    // The script and output files are reused by every call, so two runs must not overlap; the
    // output is read back into the cost before this returns.
    return RunProgram(Arguments(CopyData(), file.string()), m_scratch / "run.out");
}

engine::AppConfig ReturningPlayer::Config(const std::filesystem::path& data) const {
    engine::AppConfig config;
    config.backendUrl = config.announcementsUrl = config.assetsUrl = m_url;
    config.position = std::pair{52.2297, 21.0122};
    config.headless = true;
    config.dataDir = data.string();
    return config;
}

// Runs first because m_settings is the first member declared; moving it below the stores or the
// engine would let them start with the old configuration.
GameInProcess::Settings::Settings(const engine::AppConfig& config) {
    engine::AppConfig::Current() = config;
    engine::Log::SetEnabled(false);
    engine::Fonts::SetFontFile(config.fontFile);
    engine::DataFolder::SetRoot(config.dataDir);
}

GameInProcess::GameInProcess(const engine::AppConfig& config, const std::string& script)
    : m_settings(config),
      m_engine(std::make_unique<engine::SystemClockSource>()),
      m_device(engine::DeviceSettingsFrom(config)) {
    engine::HttpTransport::SetCurrent(&m_transport);
    // The hook captures this, so the destructor removes it before the device goes.
    m_deviceHook = m_engine.AddFrameHook(engine::FramePhase::Network, [this] { m_device.Tick(); });
    m_script = std::make_unique<app::ScriptRunner>(m_engine, app::ParseScript(script).lines);
    scenes::RegisterScenes();
    skyvane::InstallCoreSources();
    engine::SceneManager::LoadScene("Managers", engine::LoadSceneMode::Single);
}

GameInProcess::~GameInProcess() {
    // The runner holds a reference to the engine, so it is dropped while the engine still lives.
    m_script.reset();
    m_engine.RemoveFrameHook(m_deviceHook);
    engine::HttpTransport::SetCurrent(nullptr);
    engine::Log::SetEnabled(true);
}

void GameInProcess::RunFrame() {
    auto started = std::chrono::steady_clock::now();
    m_engine.RunFrame();
    // Taken before the sleep below, so the figure holds the frame's work and not the pacing.
    m_longestFrameMs = std::max(m_longestFrameMs, std::chrono::duration<double, std::milli>(
                                                      std::chrono::steady_clock::now() - started)
                                                      .count());
    int rate = engine::Application::targetFrameRate();
    double frame = 1.0 / (rate > 0 ? rate : 60);
    // Sleeps for what is left of the frame: at a rate of 30, a frame of 10 ms waits about 23 ms
    // more. One that overran does not wait, and the lost time is not made up, as each frame counts
    // from its own start.
    std::this_thread::sleep_until(started + std::chrono::duration<double>(frame));
}

bool GameInProcess::RunScript(double seconds) {
    double end = m_engine.clock().realtimeSinceStartup() + seconds;
    // The time is checked only between frames, so the last frame may run past the end.
    while (!m_script->finished() && !m_script->failed() &&
           m_engine.clock().realtimeSinceStartup() < end) {
        RunFrame();
    }
    return m_script->finished() && !m_script->failed();
}

void GameInProcess::RunFor(double seconds) {
    double end = m_engine.clock().realtimeSinceStartup() + seconds;
    while (m_engine.clock().realtimeSinceStartup() < end) {
        RunFrame();
    }
}

}  // namespace bench
