#pragma once
// Deployment settings of the running program: the hosts it speaks to and where it keeps its
// data. Filled once from the config file and the command line; the defaults point at the
// stand-in backend on 127.0.0.1.
#include <optional>
#include <string>

namespace engine {

struct AppConfig {
    std::string backendUrl = "http://127.0.0.1:8080";
    std::string announcementsUrl = "http://127.0.0.1:8080";
    std::string assetsUrl = "http://127.0.0.1:8080";
    std::string dataDir;                                // empty: the platform's default data folder
    std::string resourcesDir;                           // empty: resources/ beside the program
    std::string platform;                               // empty: the running platform
    std::string appVersion;                             // empty: the build's version
    std::string language;                               // empty: from the environment's locale
    std::string fontFile;                               // empty: DejaVu Sans
    std::optional<std::pair<double, double>> position;  // latitude, longitude
    bool headless = false;
    bool trace = false;
    double seconds = 0;  // 0: run until quit
    std::string scriptFile;
    std::string screenshotFile;
    std::string link;  // --link: the link the program was opened with; empty: none

    static AppConfig& Current();
};

}  // namespace engine
