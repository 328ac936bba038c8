/*
 * Keeps the application's values and switches in one function-local static and hands links to a
 * separate opener process. The text getters return references into that static, so a reference
 * stays valid across Configure but reads the new text afterwards. OpenURL checks the scheme, then
 * either records the link or spawns the opener; the process ids it stores are collected later by
 * Tick or WaitForLinkOpeners.
 */
#include "engine/device/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/device/SystemLanguage.h"
#include "engine/log/Log.h"

extern char** environ;

namespace engine {

namespace {

#ifndef SKYVANE_VERSION
#define SKYVANE_VERSION ""
#endif

// Android is tested before Linux because its compilers define __linux__ as well; the other order
// would report "linux" there.
const char* RunningPlatform() {
#if defined(__ANDROID__)
    return "android";
#elif defined(__linux__)
    return "linux";
#elif defined(__APPLE__)
    return "osx";
#elif defined(_WIN32)
    return "windows";
#else
    return "unknown";
#endif
}

struct ApplicationState {
    std::string platform = RunningPlatform();
    std::string version = SKYVANE_VERSION;
    std::string identifier = DeviceSettings{}.identifier;
    std::string language = SystemLanguageFromEnvironment();
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool backKeyQuits = true;
    bool quitRequested = false;
    int exitStatus = 0;
    LinkOpening linkOpening = LinkOpening::System;
    std::string linkOpener = DeviceSettings{}.linkOpener;
    std::vector<std::string> openedLinks;
    // Children started by OpenURL and not yet waited for. An ended child keeps its process entry
    // until waitpid collects it, so an id must not be lost.
    std::vector<pid_t> openers;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

constexpr std::array<std::string_view, 5> kOpenableSchemes = {"http", "https", "mailto", "market",
                                                              "itms-apps"};

// The scheme of an absolute URI, lower-cased; empty when the link has none.
std::string SchemeOf(std::string_view link) {
    std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = link[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && (i == 0 || !other)) {
            return {};
        }
        scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return scheme;
}

}  // namespace

void Application::Configure(const DeviceSettings& settings) {
    ApplicationState& state = State();
    // The running openers are carried over the reset; otherwise their ids would be gone and Tick
    // could no longer collect them.
    std::vector<pid_t> openers = std::move(state.openers);
    state = ApplicationState{};
    state.openers = std::move(openers);
    if (!settings.platform.empty()) {
        state.platform = settings.platform;
    }
    if (!settings.appVersion.empty()) {
        state.version = settings.appVersion;
    }
    state.identifier = settings.identifier;
    state.language = settings.language.empty() ? SystemLanguageFromEnvironment()
                                               : SystemLanguageName(settings.language);
    state.linkOpener = settings.linkOpener;
}

const std::string& Application::platform() {
    return State().platform;
}
const std::string& Application::version() {
    return State().version;
}
const std::string& Application::identifier() {
    return State().identifier;
}
const std::string& Application::systemLanguage() {
    return State().language;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
bool Application::runInBackground() {
    return State().runInBackground;
}
void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}

bool Application::backKeyQuits() {
    return State().backKeyQuits;
}
void Application::SetBackKeyQuits(bool quits) {
    State().backKeyQuits = quits;
}
bool Application::BackKeyPressed() {
    if (!State().backKeyQuits) {
        return false;
    }
    // Quits with status 0, so a non-zero status from an earlier Quit stays.
    Quit();
    return true;
}

void Application::Quit(int exitStatus) {
    ApplicationState& state = State();
    state.quitRequested = true;
    // Only a status of 0 can be replaced: calls with 0, 3 and 5 leave 3.
    if (state.exitStatus == 0) {
        state.exitStatus = exitStatus;
    }
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->RequestQuit();
    }
}
bool Application::isQuitRequested() {
    return State().quitRequested;
}
int Application::exitStatus() {
    return State().exitStatus;
}

bool Application::OpenURL(std::string_view link) {
    ApplicationState& state = State();
    std::string scheme = SchemeOf(link);
    if (std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) ==
        kOpenableSchemes.end()) {
        // NOTE: the link is not logged; it may carry a player's token.
        Log::Warning("Refused to open a link that is not http, https, mailto or a store link");
        return false;
    }
    if (state.linkOpening == LinkOpening::Record) {
        state.openedLinks.emplace_back(link);
        return true;
    }
    // posix_spawnp takes pointers to writable, null-terminated text, which a string_view cannot
    // promise. Both local strings must stay unchanged until the call returns, so the argument is
    // moved into openedLinks only afterwards.
    std::string program = state.linkOpener;
    std::string argument(link);
    std::array<char*, 3> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno. Success means only that a process was
    // started; the opener's own exit status is not looked at.
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning("Cannot start " + program + " to open a link: " + std::strerror(error));
        return false;
    }
    state.openers.push_back(pid);
    state.openedLinks.push_back(std::move(argument));
    return true;
}

void Application::SetLinkOpening(LinkOpening mode) {
    State().linkOpening = mode;
}
void Application::SetLinkOpener(std::string program) {
    State().linkOpener = std::move(program);
}
const std::vector<std::string>& Application::OpenedLinks() {
    return State().openedLinks;
}

void Application::Tick() {
    auto& openers = State().openers;
    std::erase_if(openers, [](pid_t pid) {
        int status = 0;
        pid_t result = waitpid(pid, &status, WNOHANG);
        // With WNOHANG a result of 0 means the child still runs, so its id is kept. Its own id
        // means it has just been collected, and an error other than EINTR, such as ECHILD, means
        // there is nothing left to wait for.
        return result == pid || (result < 0 && errno != EINTR);
    });
}

void Application::WaitForLinkOpeners() {
    auto& openers = State().openers;
    for (pid_t pid : openers) {
        int status = 0;
        // A signal can interrupt the wait, which is then repeated; any other error ends the wait
        // for this child.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // Collected ids must not be waited for again, since the system may give them to new processes.
    openers.clear();
}

}  // namespace engine
