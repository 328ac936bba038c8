#pragma once
// The log: information, warning and error lines with the game's fixed English texts.
// Lines go to every registered sink; stderr is the default sink of the program, and tests
// attach a capture sink to assert on the exact texts. A global switch silences all output.
// Trace events also reach their watchers, shown or not, so that a script can wait for them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Trace };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Engine events for --trace; written only while tracing is on, prefixed "trace: ".
    static void Trace(std::string_view text);

    static void Write(LogLevel level, std::string_view text);

    // Turns all log output off (sinks receive nothing) or on again.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static void SetTraceEnabled(bool enabled);
    static bool IsTraceEnabled();
    // Whether a trace event would reach anyone: tracing is on or a watcher listens. Callers
    // that build long event texts test it first.
    static bool IsTraceHeard();
    // Writes lines to stderr as "info: ...", "warning: ...", "error: ...", "trace: ...".
    static void SetStderrSink(bool enabled);

    using Sink = std::function<void(const LogLine&)>;
    // Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    using TraceWatcher = std::function<void(std::string_view text)>;
    // Hears every trace event, without "trace: ", whether tracing is on or not; returns its id
    // for UnwatchTrace.
    static int WatchTrace(TraceWatcher watcher);
    static void UnwatchTrace(int id);
};

// Collects every line written while it lives; the usual fixture of tests asserting log texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_lines; }
    // Whether some line of the level has exactly this text.
    bool Has(LogLevel level, std::string_view text) const;
    // Whether some line of the level contains the fragment.
    bool HasContaining(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<LogLine> m_lines;
    int m_sinkId;
};

}  // namespace engine
