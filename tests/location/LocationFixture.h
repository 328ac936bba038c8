#pragma once
// A location manager on the manual clock, the scripted network and a device location service
// that the test controls and the frame loop ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceLocationService.h"
#include "engine/http/FakeTransport.h"
#include "engine/log/Log.h"
#include "location/LocationManager.h"

namespace location_testing {

inline const std::string kLocationConn = "http://127.0.0.1:8080/skyvane/location";
inline const std::string kClosest = kLocationConn + "/closest-location";

// A location answer, the coordinates written as given.
inline std::string StationJson(int id, const std::string& name, const std::string& country,
                               const std::string& lat, const std::string& lon) {
    return R"({"location":{"id":)" + std::to_string(id) + R"(,"name":")" + name +
           R"(","country":")" + country + R"(","coord":{"lat":)" + lat + R"(,"lon":)" + lon + "}}}";
}
inline const std::string kWarsaw = StationJson(3, "Warsaw", "pl", "52.2297", "21.0122");

class LocationTest : public ::testing::Test {
protected:
    LocationTest() {
        engine::HttpTransport::SetCurrent(&transport);
        engine::DeviceLocationService::SetCurrent(&device);
        engine.AddFrameHook(engine::FramePhase::Network, [this] { device.Tick(); });
        // Every position is near Warsaw unless a test says otherwise.
        transport.On(engine::HttpMethod::Get, kClosest, engine::FakeAnswer::Text(200, kWarsaw));
    }
    ~LocationTest() override {
        engine::HttpTransport::SetCurrent(nullptr);
        engine::DeviceLocationService::SetCurrent(nullptr);
    }

    // A device that is on and already has a fix.
    void DeviceRunningAt(float latitude, float longitude) {
        device.SetEnabledByUser(true);
        device.SetStatus(engine::LocationServiceStatus::Running);
        engine::LocationInfo info;
        info.latitude = latitude;
        info.longitude = longitude;
        device.SetLastData(info);
    }

    skyvane::LocationManager& CreateManager() {
        auto& manager =
            engine::GameObject::Create("LocationManager").AddComponent<skyvane::LocationManager>();
        m_subscription = manager.OnWeatherStationChange.Subscribe(
            [this](const skyvane::WeatherStationData& station) { raised.push_back(station); });
        return manager;
    }

    // The URLs of the requests sent so far that begin with the prefix.
    std::vector<std::string> SentTo(const std::string& prefix) const {
        std::vector<std::string> urls;
        for (const engine::RecordedRequest& request : transport.requests()) {
            if (request.url.rfind(prefix, 0) == 0) {
                urls.push_back(request.url);
            }
        }
        return urls;
    }

    engine::Engine engine;
    engine::FakeTransport transport;
    engine::DeviceLocationService device;
    engine::LogCapture log;
    std::vector<skyvane::WeatherStationData> raised;

private:
    engine::Subscription m_subscription;
};

}  // namespace location_testing
