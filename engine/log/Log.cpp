/*
 * Passes log lines to stderr and to the registered sinks, and trace texts to watchers as well. All
 * settings and handlers sit in one shared LogState. Trace calls the watchers first and goes on to
 * Write only while tracing is on; Write applies the global switch to both outputs. LogCapture is a
 * sink that lives as long as its object.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <map>
#include <vector>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool trace = false;
    bool toStderr = false;
    // Shared by sinks and watchers, so an id is found in one map at most; rising ids also make the
    // maps call handlers in the order they were added.
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
    std::map<int, Log::TraceWatcher> traceWatchers;
};

// Built on first use, so logging also works during the initialisation of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info: ";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Trace:
            return "trace: ";
    }
    return "";
}

// Calls every handler of the map with the value. A handler may remove itself while it is
// called, so the walk goes over a snapshot of the ids.
template <typename Handlers, typename Value>
void CallEach(Handlers& handlers, const Value& value) {
    std::vector<int> ids;
    for (auto& [id, handler] : handlers) {
        ids.push_back(id);
    }
    for (int id : ids) {
        // Looking the id up again skips a handler that an earlier one removed; one added during
        // the walk is first called for the next value.
        if (auto it = handlers.find(id); it != handlers.end()) {
            it->second(value);
        }
    }
}

}  // namespace

void Log::Trace(std::string_view text) {
    LogState& state = State();
    // Watchers are called even when SetEnabled(false) has silenced the log.
    CallEach(state.traceWatchers, text);
    if (state.trace) {
        Write(LogLevel::Trace, text);
    }
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (!state.enabled) {
        return;
    }
    if (state.toStderr) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.sinks.empty()) {
        return;
    }
    // The line owns a copy of the text, so a sink may keep it after the caller's buffer is gone.
    LogLine line{level, std::string(text)};
    CallEach(state.sinks, line);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}
void Log::SetTraceEnabled(bool enabled) {
    State().trace = enabled;
}
bool Log::IsTraceEnabled() {
    return State().trace;
}
bool Log::IsTraceHeard() {
    return State().trace || !State().traceWatchers.empty();
}
void Log::SetStderrSink(bool enabled) {
    State().toStderr = enabled;
}

int Log::AddSink(Sink sink) {
    int id = State().nextId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

int Log::WatchTrace(TraceWatcher watcher) {
    int id = State().nextId++;
    State().traceWatchers.emplace(id, std::move(watcher));
    return id;
}

void Log::UnwatchTrace(int id) {
    State().traceWatchers.erase(id);
}

LogCapture::LogCapture() {
    // The sink holds this, which is why the object can't be copied and must remove the sink when
    // destroyed.
    m_sinkId = Log::AddSink([this](const LogLine& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(m_sinkId);
}

bool LogCapture::Has(LogLevel level, std::string_view text) const {
    for (const LogLine& line : m_lines) {
        if (line.level == level && line.text == text) {
            return true;
        }
    }
    return false;
}

bool LogCapture::HasContaining(LogLevel level, std::string_view fragment) const {
    for (const LogLine& line : m_lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const LogLine& line : m_lines) {
        count += line.level == level ? 1 : 0;
    }
    return count;
}

}  // namespace engine
