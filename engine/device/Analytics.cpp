/*
 * Wraps each event's name and parameters in an AnalyticsEvent, passes it to the client and turns
 * an exception from the client into a failed outcome, so a failing client does not break the
 * caller. The default client writes events to the log as text; the recording one stores them or
 * fails on demand.
 */
#include "engine/device/Analytics.h"

#include <charconv>
#include <stdexcept>

#include "engine/log/Log.h"

namespace engine {

namespace {

Analytics* g_current = nullptr;

std::string ValueText(const AnalyticsParameter& parameter) {
    struct Visitor {
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(std::int64_t value) const { return std::to_string(value); }
        std::string operator()(double value) const {
            // The shortest exact form of a double takes at most 24 characters, so 32 is enough. It
            // ignores the locale: 0.5 gives "0.5" and 2.0 gives "2".
            char buffer[32];
            auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
            return error == std::errc() ? std::string(buffer, end) : std::string("0");
        }
        std::string operator()(const std::string& value) const { return value; }
    };
    return std::visit(Visitor{}, parameter.value);
}

}  // namespace

std::string AnalyticsEventText(const AnalyticsEvent& event) {
    // Parameters follow in brackets, as in "Analytics event start (level: 3, first: True)";
    // without any, the brackets are left out.
    std::string text = "Analytics event " + event.name;
    if (!event.parameters.empty()) {
        text += " (";
        for (std::size_t i = 0; i < event.parameters.size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            text += event.parameters[i].name + ": " + ValueText(event.parameters[i]);
        }
        text += ")";
    }
    return text;
}

void LogAnalyticsClient::LogEvent(const AnalyticsEvent& event) {
    Log::Info(AnalyticsEventText(event));
}

void RecordingAnalyticsClient::LogEvent(const AnalyticsEvent& event) {
    // With a failure text set, the event is not recorded, and Analytics::LogEvent returns that
    // text in its outcome.
    if (!m_failure.empty()) {
        throw std::runtime_error(m_failure);
    }
    m_events.push_back(event);
}

Analytics::Analytics() : m_client(std::make_unique<LogAnalyticsClient>()) {}

Analytics& Analytics::Current() {
    if (g_current == nullptr) {
        static Analytics desktop;
        return desktop;
    }
    return *g_current;
}

void Analytics::SetCurrent(Analytics* analytics) {
    g_current = analytics;
}

AnalyticsOutcome Analytics::LogEvent(std::string_view name,
                                     std::vector<AnalyticsParameter> parameters) {
    AnalyticsEvent event{std::string(name), std::move(parameters)};
    try {
        m_client->LogEvent(event);
    } catch (const std::exception& failure) {
        return AnalyticsOutcome{false, failure.what()};
    } catch (...) {
        return AnalyticsOutcome{false, "unknown failure"};
    }
    return AnalyticsOutcome{};
}

}  // namespace engine
