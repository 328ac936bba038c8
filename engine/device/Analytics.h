#pragma once
// The analytics layer: events with named parameters, handed to a client. The desktop client
// writes an information line; tests record the events. A client may fail (a platform SDK that
// is not initialised throws): the failure comes back as the outcome, never as an exception,
// so the caller decides what to log and goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<bool, std::int64_t, double, std::string> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

struct AnalyticsOutcome {
    bool recorded = true;
    // Why the client failed; empty when recorded.
    std::string error;
};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    // May throw; the Analytics layer turns that into a failed outcome.
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

// Writes "Analytics event login (success: True)" as an information line.
class LogAnalyticsClient : public AnalyticsClient {
public:
    void LogEvent(const AnalyticsEvent& event) override;
};

// Keeps every event, or fails with the given message, for tests.
class RecordingAnalyticsClient : public AnalyticsClient {
public:
    void LogEvent(const AnalyticsEvent& event) override;
    const std::vector<AnalyticsEvent>& events() const { return m_events; }
    // A non-empty message makes every later event fail with it.
    void SetFailure(std::string message) { m_failure = std::move(message); }

private:
    std::vector<AnalyticsEvent> m_events;
    std::string m_failure;
};

class Analytics {
public:
    // Starts with the log client.
    Analytics();

    static Analytics& Current();
    static void SetCurrent(Analytics* analytics);

    void SetClient(std::unique_ptr<AnalyticsClient> client) { m_client = std::move(client); }
    AnalyticsClient& client() { return *m_client; }

    AnalyticsOutcome LogEvent(std::string_view name,
                              std::vector<AnalyticsParameter> parameters = {});

private:
    std::unique_ptr<AnalyticsClient> m_client;
};

// The text of an event as the log client writes it.
std::string AnalyticsEventText(const AnalyticsEvent& event);

}  // namespace engine
