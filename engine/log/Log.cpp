#include "engine/log/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool trace = false;
    bool toStderr = false;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};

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

}  // namespace

void Log::Trace(std::string_view text) {
    if (State().trace) {
        Write(LogLevel::Trace, text);
    }
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (!state.enabled) {
        return;
    }
    if (state.toStderr) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.sinks.empty()) {
        return;
    }
    LogLine line{level, std::string(text)};
    // A sink may remove itself while being called; walk a snapshot of the ids.
    std::vector<int> ids;
    for (auto& [id, sink] : state.sinks) {
        ids.push_back(id);
    }
    for (int id : ids) {
        auto it = state.sinks.find(id);
        if (it != state.sinks.end()) {
            it->second(line);
        }
    }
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

LogCapture::LogCapture() {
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
