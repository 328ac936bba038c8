#pragma once
// The device location service as the game sees it: switched on or off by the user, started
// with a desired accuracy, a status, and the last position it found. (The game's own
// LocationService speaks to the backend; this is the device's.)
//
// On the desktop it serves the configured position: without one it is switched off and a
// start fails. A start goes to Initializing and reaches Running on a later frame (the first
// Tick of a frame after the one that started it), when the position becomes the last one,
// stamped with the wall clock. Tests script it instead: they set any state directly, or give
// a list of timed steps that Tick applies as the clock's real time passes the start. Stop
// ends a script: its later steps never apply.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/device/DeviceSettings.h"

namespace engine {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

std::string_view LocationServiceStatusName(LocationServiceStatus status);

// A position fix. The timestamp is in Unix seconds.
struct LocationInfo {
    float latitude = 0.0f;
    float longitude = 0.0f;
    float altitude = 0.0f;
    float horizontalAccuracy = 0.0f;
    float verticalAccuracy = 0.0f;
    double timestamp = 0.0;
};

// One scripted change: secondsAfterStart of real time after Start, the status becomes
// `status`, and the last position becomes `position` when one is given.
struct LocationScriptStep {
    double secondsAfterStart = 0.0;
    LocationServiceStatus status = LocationServiceStatus::Running;
    std::optional<LocationInfo> position;
};

class DeviceLocationService {
public:
    // The desktop service: on with a configured position, off without one.
    explicit DeviceLocationService(std::optional<GeoPosition> configured = std::nullopt);

    // The service of the running program; a desktop service without position when none was
    // made current.
    static DeviceLocationService& Current();
    static void SetCurrent(DeviceLocationService* service);

    bool isEnabledByUser() const { return m_enabledByUser; }
    LocationServiceStatus status() const { return m_status; }
    const LocationInfo& lastData() const { return m_lastData; }
    float desiredAccuracyInMeters() const { return m_desiredAccuracy; }

    // Starts the service unless it is already starting or running. The update distance is
    // taken for the platforms that use it; the desktop's position never moves.
    void Start(float desiredAccuracyInMeters = 10.0f, float updateDistanceInMeters = 10.0f);
    void Stop();

    // Moves the service on; the frame loop calls it once per frame.
    void Tick();

    // Test controls. Set the switch, the status or the position at once.
    void SetEnabledByUser(bool enabled) { m_enabledByUser = enabled; }
    void SetStatus(LocationServiceStatus status) { m_status = status; }
    void SetLastData(const LocationInfo& data) { m_lastData = data; }
    // Replaces the desktop start with a script; every later Start runs it from its first step.
    // An empty script leaves a started service Initializing for good.
    void SetScript(std::vector<LocationScriptStep> steps);

private:
    bool m_enabledByUser = false;
    LocationServiceStatus m_status = LocationServiceStatus::Stopped;
    LocationInfo m_lastData;
    std::optional<GeoPosition> m_configured;
    float m_desiredAccuracy = 0.0f;
    std::int64_t m_startFrame = 0;
    double m_startRealtime = 0.0;
    bool m_scripted = false;
    std::vector<LocationScriptStep> m_script;
    std::size_t m_nextStep = 0;
};

}  // namespace engine
