#pragma once
// The device layer of the running program in one place: it configures Application from the
// settings, owns the location service, permissions, sensors, push client and analytics, and
// makes them current for as long as it lives. The frame loop calls Tick once per frame, at
// one fixed point, so every answer of the platform arrives at the same moment of a frame.
#include "engine/device/ActivityBridge.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceLocationService.h"
#include "engine/device/DeviceSettings.h"
#include "engine/device/Permissions.h"
#include "engine/device/PushClient.h"
#include "engine/device/Sensors.h"

namespace engine {

class Device {
public:
    explicit Device(const DeviceSettings& settings);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void Tick();

    DeviceLocationService location;
    Permissions permissions;
    Sensors sensors;
    PushClient push;
    Analytics analytics;
    ActivityBridge activity;
};

}  // namespace engine
