#pragma once
// The player's own data that announcement bodies and links name through placeholders, read
// afresh from the managers for every body. A value whose manager is missing is the empty text.
#include <string>

namespace skyvane {

struct AnnouncementUserData {
    std::string userID;
    // The platform as the engine's platform enumeration spells it: "Android", "IPhonePlayer".
    std::string platform;
    std::string country;
    std::string weatherStationID;
    std::string appVersion;
    std::string storeName;
    std::string storeURL;

    static AnnouncementUserData Current();
    // "Android", "IPhonePlayer", "LinuxPlayer", or the running platform's name as it is.
    static std::string PlatformEnumerationName();
    static bool IsIPhone();
};

}  // namespace skyvane
