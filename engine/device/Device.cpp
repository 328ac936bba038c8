#include "engine/device/Device.h"

namespace engine {

Device::Device(const DeviceSettings& settings) : location(settings.position) {
    Application::Configure(settings);
    DeviceLocationService::SetCurrent(&location);
    Permissions::SetCurrent(&permissions);
    Sensors::SetCurrent(&sensors);
    PushClient::SetCurrent(&push);
    Analytics::SetCurrent(&analytics);
}

Device::~Device() {
    Application::Tick();
    DeviceLocationService::SetCurrent(nullptr);
    Permissions::SetCurrent(nullptr);
    Sensors::SetCurrent(nullptr);
    PushClient::SetCurrent(nullptr);
    Analytics::SetCurrent(nullptr);
}

void Device::Tick() {
    Application::Tick();
    location.Tick();
    permissions.Tick();
    push.Tick();
}

}  // namespace engine
