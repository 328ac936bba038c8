/*
 * Gathers the values that fill an announcement's placeholders. Current takes a new snapshot on
 * each call, so a profile or station that becomes known later shows up in the next one; until then
 * its texts stay empty. The device and store values depend on neither.
 */
#include "engagement/announcements/AnnouncementUserData.h"

#include "core/Neighbours.h"
#include "core/settings/SettingsManager.h"
#include "engine/device/Application.h"

namespace skyvane {

bool AnnouncementUserData::IsIPhone() {
    return engine::Application::platform() == "ios";
}

// These spellings fill the "$platform" placeholder, while the request tags of AnnouncementManager
// use "ios" and "android". A platform not listed here passes through unchanged.
std::string AnnouncementUserData::PlatformEnumerationName() {
    const std::string& platform = engine::Application::platform();
    if (platform == "android") {
        return "Android";
    }
    if (platform == "ios") {
        return "IPhonePlayer";
    }
    if (platform == "linux") {
        return "LinuxPlayer";
    }
    return platform;
}

AnnouncementUserData AnnouncementUserData::Current() {
    AnnouncementUserData data;
    const Neighbours& neighbours = Neighbours::Current();
    if (auto profile = neighbours.CurrentUserProfile()) {
        data.userID = profile->KnownUserID().value_or(std::string());
    }
    if (auto station = neighbours.WeatherStation()) {
        data.country = station->country;
        data.weatherStationID = std::to_string(station->id);
    }
    data.platform = PlatformEnumerationName();
    data.appVersion = engine::Application::version();
    // Every platform other than "ios" takes the second choice here and below, "linux" included.
    data.storeName = IsIPhone() ? "AppStore" : "Google Play";
    data.storeURL = IsIPhone() ? SettingsManager::iphonePlayerURL : SettingsManager::androidURL;
    return data;
}

}  // namespace skyvane
