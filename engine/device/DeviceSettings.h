#pragma once
// What the program tells the device layer from its command line and config file. Empty texts
// mean "the platform's own value"; the Device applies the defaults.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AppConfig.h"

namespace engine {

// A position on the globe in degrees, as --position LAT,LON gives it.
struct GeoPosition {
    float latitude = 0.0f;
    float longitude = 0.0f;
};

struct DeviceSettings {
    // --platform; empty: the running platform lower-cased ("linux").
    std::string platform;
    // --app-version; empty: the version the build defines.
    std::string appVersion;
    // The application's identifier (its package name on phones).
    std::string identifier = "com.skyvane.game";
    // --language, a language name or a locale ("Polish", "pl_PL"); empty: the environment's.
    std::string language;
    // --position; none leaves the desktop location service switched off.
    std::optional<GeoPosition> position;
    // The program that opens links on the desktop, looked up on PATH.
    std::string linkOpener = "xdg-open";
    // --link: the link the application was opened with.
    std::optional<std::string> launchLink;
};

// The device part of the program's settings (--platform, --app-version, --language and
// --position).
DeviceSettings DeviceSettingsFrom(const AppConfig& config);

// Reads "LAT,LON" (decimal degrees, latitude -90 to 90, longitude -180 to 180); nothing for
// any other text, so the command line can reject it.
std::optional<GeoPosition> ParseGeoPosition(std::string_view text);

}  // namespace engine
