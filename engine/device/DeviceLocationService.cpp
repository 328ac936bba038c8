/*
 * Moves a location status from Stopped through Initializing to Running or Failed. Start notes the
 * frame and the real time; Tick compares them with the current Clock and either applies the script
 * steps that are due or publishes the configured position. m_nextStep is the cursor into the
 * script, and a cursor at its end means nothing is left to apply.
 */
#include "engine/device/DeviceLocationService.h"

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace engine {

namespace {
DeviceLocationService* g_current = nullptr;
}

std::string_view LocationServiceStatusName(LocationServiceStatus status) {
    switch (status) {
        case LocationServiceStatus::Stopped:
            return "Stopped";
        case LocationServiceStatus::Initializing:
            return "Initializing";
        case LocationServiceStatus::Running:
            return "Running";
        case LocationServiceStatus::Failed:
            return "Failed";
    }
    return "Stopped";
}

DeviceLocationService::DeviceLocationService(std::optional<GeoPosition> configured)
    : m_enabledByUser(configured.has_value()), m_configured(configured) {}

DeviceLocationService& DeviceLocationService::Current() {
    if (g_current == nullptr) {
        static DeviceLocationService desktop;
        return desktop;
    }
    return *g_current;
}

void DeviceLocationService::SetCurrent(DeviceLocationService* service) {
    g_current = service;
}

void DeviceLocationService::Start(float desiredAccuracyInMeters, float /*updateDistanceInMeters*/) {
    // A failed or stopped service may be started again, which resets the start times and the
    // script cursor.
    if (m_status == LocationServiceStatus::Initializing ||
        m_status == LocationServiceStatus::Running) {
        return;
    }
    m_desiredAccuracy = desiredAccuracyInMeters;
    Clock& clock = Clock::Current();
    m_startFrame = clock.frameCount();
    m_startRealtime = clock.realtimeSinceStartup();
    m_nextStep = 0;
    if (m_scripted) {
        m_status = LocationServiceStatus::Initializing;
        Tick();  // steps at 0 s take effect at once
        return;
    }
    // With the user's switch off the start fails at once, without waiting for a Tick.
    m_status =
        m_enabledByUser ? LocationServiceStatus::Initializing : LocationServiceStatus::Failed;
}

void DeviceLocationService::Stop() {
    m_status = LocationServiceStatus::Stopped;
    m_nextStep = m_script.size();
}

void DeviceLocationService::Tick() {
    Clock& clock = Clock::Current();
    if (m_scripted) {
        double elapsed = clock.realtimeSinceStartup() - m_startRealtime;
        // Applies every leading step that is due, the last one winning: with steps at 0, 2 and 5
        // s, a Tick at 3 s applies those not yet run at 0 and 2. Steps must be in ascending time,
        // because a step that is not due holds back those behind it.
        while (m_nextStep < m_script.size() && m_script[m_nextStep].secondsAfterStart <= elapsed) {
            const LocationScriptStep& step = m_script[m_nextStep++];
            m_status = step.status;
            if (step.position) {
                m_lastData = *step.position;
            }
        }
        return;
    }
    // After a start in frame 7, a Tick in frame 7 changes nothing and one in frame 8 goes on.
    if (m_status != LocationServiceStatus::Initializing || clock.frameCount() <= m_startFrame) {
        return;
    }
    // Checked again because the switch may have changed since Start, or may be on without any
    // configured position.
    if (!m_enabledByUser || !m_configured) {
        m_status = LocationServiceStatus::Failed;
        return;
    }
    m_lastData = LocationInfo{};
    m_lastData.latitude = m_configured->latitude;
    m_lastData.longitude = m_configured->longitude;
    // The fix claims exactly the accuracy that Start asked for.
    m_lastData.horizontalAccuracy = m_desiredAccuracy;
    m_lastData.verticalAccuracy = m_desiredAccuracy;
    m_lastData.timestamp = DateTime::UtcNow().ToUnixSecondsFractional();
    m_status = LocationServiceStatus::Running;
}

void DeviceLocationService::SetScript(std::vector<LocationScriptStep> steps) {
    m_scripted = true;
    m_script = std::move(steps);
    m_nextStep = m_script.size();  // nothing runs before the next Start
}

}  // namespace engine
