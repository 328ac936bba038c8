/*
 * Checks that a Device ties the separate parts together: it configures the application from the
 * settings, makes its own parts the current ones while it lives, and moves them on with a single
 * tick. The program's configuration is first turned into device settings, which the device's
 * constructor takes. Application settings outlast the device, so the tests that change them put
 * the defaults back at their end.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"

namespace {

using engine::Application;
using engine::Device;
using engine::DeviceSettings;

TEST(DeviceSettings, TheDevicePartOfTheProgramsSettingsIsTakenOver) {
    engine::AppConfig config;
    // An untouched configuration gives no position and an empty platform, so the defaults remain
    // to be filled in later by the application.
    EXPECT_FALSE(engine::DeviceSettingsFrom(config).position);
    EXPECT_EQ(engine::DeviceSettingsFrom(config).platform, "");

    config.platform = "ios";
    config.appVersion = "1.2.3";
    config.language = "pl_PL";
    // The configuration holds the position as two doubles, latitude first. The device settings
    // store floats, hence the comparisons with float tolerance below.
    config.position = std::pair{45.4642, 9.19};
    DeviceSettings settings = engine::DeviceSettingsFrom(config);
    EXPECT_EQ(settings.platform, "ios");
    EXPECT_EQ(settings.appVersion, "1.2.3");
    EXPECT_EQ(settings.language, "pl_PL");
    ASSERT_TRUE(settings.position);
    EXPECT_FLOAT_EQ(settings.position->latitude, 45.4642f);
    EXPECT_FLOAT_EQ(settings.position->longitude, 9.19f);
    // The configuration was given no identifier here, so the default one has to survive the
    // conversion.
    EXPECT_EQ(settings.identifier, DeviceSettings{}.identifier);
}

TEST(Device, ItConfiguresTheApplicationAndServesAsCurrentWhileItLives) {
    DeviceSettings settings;
    settings.platform = "android";
    settings.appVersion = "9.9";
    settings.language = "Italian";
    settings.position = engine::GeoPosition{41.9f, 12.5f};
    {
        // The inner block ends the device's life before the check after it, which shows that the
        // current location service no longer is the device's enabled one.
        Device device(settings);
        EXPECT_EQ(Application::platform(), "android");
        EXPECT_EQ(Application::version(), "9.9");
        EXPECT_EQ(Application::systemLanguage(), "Italian");
        EXPECT_EQ(&engine::DeviceLocationService::Current(), &device.location);
        EXPECT_EQ(&engine::Permissions::Current(), &device.permissions);
        EXPECT_EQ(&engine::Sensors::Current(), &device.sensors);
        EXPECT_EQ(&engine::PushClient::Current(), &device.push);
        EXPECT_EQ(&engine::Analytics::Current(), &device.analytics);
        EXPECT_TRUE(device.location.isEnabledByUser());
    }
    EXPECT_FALSE(engine::DeviceLocationService::Current().isEnabledByUser());
    Application::Configure(DeviceSettings{});
}

TEST(Device, OneTickPerFrameMovesEveryPartOn) {
    engine::Engine engine;
    DeviceSettings settings;
    settings.position = engine::GeoPosition{52.0f, 21.0f};
    Device device(settings);
    // The hook refers to the device, so the engine may be stepped only while the device exists.
    engine.AddFrameHook(engine::FramePhase::Network, [&] { device.Tick(); });

    std::vector<std::string> events;
    // The handle and the subscription below are kept in variables because dropping the permission
    // handle would cancel the answer before the frame delivers it.
    engine::CallbackHandle permission = device.permissions.RequestUserPermission(
        "android.permission.ACCESS_FINE_LOCATION",
        {[&](const std::string&) { events.push_back("granted"); }, nullptr, nullptr});
    engine::Subscription token = device.push.onTokenReceived.Subscribe(
        [&](const std::string&) { events.push_back("token"); });
    device.location.Start(10.0f);
    EXPECT_TRUE(events.empty());

    engine.Step();
    // The order matters: within one tick the permission answer comes before the push token,
    // although both were waiting since before the frame.
    EXPECT_EQ(events, (std::vector<std::string>{"granted", "token"}));
    EXPECT_EQ(device.location.status(), engine::LocationServiceStatus::Running);
    EXPECT_NE(engine::GameObject::Find(engine::PushClient::kServiceObjectName), nullptr);
    Application::Configure(DeviceSettings{});
}

TEST(Device, QuittingEndsTheRunningEnginesLoop) {
    engine::Engine engine;
    Device device(DeviceSettings{});
    EXPECT_FALSE(engine.QuitRequested());
    Application::Quit();
    // The request made through the application also reaches the running engine, which is what ends
    // its loop.
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_TRUE(Application::isQuitRequested());
    Application::Configure(DeviceSettings{});
}

}  // namespace
