/*
 * Makes its own members the current facilities on construction and unregisters them on
 * destruction. Tick collects ended link openers first, then moves location, permissions and push
 * on, in that order.
 */
#include "engine/device/Device.h"

namespace engine {

Device::Device(const DeviceSettings& settings)
    : location(settings.position), activity(settings.launchLink) {
    Application::Configure(settings);
    DeviceLocationService::SetCurrent(&location);
    Permissions::SetCurrent(&permissions);
    Sensors::SetCurrent(&sensors);
    PushClient::SetCurrent(&push);
    Analytics::SetCurrent(&analytics);
    ActivityBridge::SetCurrent(&activity);
}

Device::~Device() {
    Application::Tick();
    // The destructor body runs before the members are destroyed, so no current pointer outlives
    // its object.
    DeviceLocationService::SetCurrent(nullptr);
    Permissions::SetCurrent(nullptr);
    Sensors::SetCurrent(nullptr);
    PushClient::SetCurrent(nullptr);
    Analytics::SetCurrent(nullptr);
    ActivityBridge::SetCurrent(nullptr);
}

void Device::Tick() {
    Application::Tick();
    location.Tick();
    permissions.Tick();
    push.Tick();
}

}  // namespace engine
