/*
 * Turns the program's configuration into device settings and parses position texts strictly. The
 * identifier and the link opener are not taken from the configuration, so they keep their
 * defaults.
 */
#include "engine/device/DeviceSettings.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

bool ReadDegrees(std::string_view text, double limit, double& value) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole text must be a number, so "52.1x" is refused. from_chars also reads "inf" and
    // "nan", which isfinite rejects.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           std::fabs(value) <= limit;
}

}  // namespace

DeviceSettings DeviceSettingsFrom(const AppConfig& config) {
    DeviceSettings settings;
    settings.platform = config.platform;
    settings.appVersion = config.appVersion;
    settings.language = config.language;
    // An empty link leaves launchLink unset, so no link and an empty one look the same.
    if (!config.link.empty()) {
        settings.launchLink = config.link;
    }
    if (config.position) {
        settings.position = GeoPosition{static_cast<float>(config.position->first),
                                        static_cast<float>(config.position->second)};
    }
    return settings;
}

std::optional<GeoPosition> ParseGeoPosition(std::string_view text) {
    std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    double latitude = 0;
    double longitude = 0;
    // Only the first comma splits the text: "1,2,3" leaves "2,3" as the longitude, where reading
    // stops at the comma and fails.
    if (!ReadDegrees(text.substr(0, comma), 90, latitude) ||
        !ReadDegrees(text.substr(comma + 1), 180, longitude)) {
        return std::nullopt;
    }
    return GeoPosition{static_cast<float>(latitude), static_cast<float>(longitude)};
}

}  // namespace engine
