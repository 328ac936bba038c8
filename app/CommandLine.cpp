/*
 * Turns the argument list into an AppConfig in two passes: the first applies the config files, the
 * second reads the flags from left to right and overwrites what the files set. Both write into the
 * config inside one ParseResult, whose outcome stays Run unless help or an error ends the parsing
 * early. The helpers report a problem as a text or a false, and the first one found stops the
 * work.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace app {

namespace {

// The whole text must be one finite number. from_chars skips no leading blank and stops at the
// first character it cannot use, so "12x" leaves ptr short of end and fails; "inf" parses but
// isfinite refuses it. After a false the value must not be used: "12x" has already written 12 into
// it.
bool ParseDouble(const std::string& text, double& value) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool IsHttpUrl(const std::string& text) {
    return (text.starts_with("http://") && text.size() > 7) ||
           (text.starts_with("https://") && text.size() > 8);
}

// Splits at the first comma: "52.5,13.4" gives latitude 52.5 and longitude 13.4. A second comma,
// or a blank after the first, ends up in the longitude text and fails there. The position is
// written only once both numbers are in range.
bool ParsePosition(const std::string& text, std::pair<double, double>& position) {
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return false;
    }
    double latitude = 0;
    double longitude = 0;
    if (!ParseDouble(text.substr(0, comma), latitude) ||
        !ParseDouble(text.substr(comma + 1), longitude)) {
        return false;
    }
    if (latitude < -90 || latitude > 90 || longitude < -180 || longitude > 180) {
        return false;
    }
    position = {latitude, longitude};
    return true;
}

// Reads the config file's keys into the config; returns an error text or "".
std::string ApplyConfigFile(const std::string& path, engine::AppConfig& config) {
    std::ifstream file(path);
    if (!file) {
        return "cannot read config file '" + path + "'";
    }
    std::stringstream content;
    content << file.rdbuf();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next line tests.
    nlohmann::json json = nlohmann::json::parse(content.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return "config file '" + path + "' is not a JSON object";
    }
    // A missing key is no error and leaves the target as it was, with its default or an earlier
    // file's value.
    auto readUrl = [&](const char* key, std::string& target) -> std::string {
        if (!json.contains(key)) {
            return "";
        }
        if (!json[key].is_string() || !IsHttpUrl(json[key].get<std::string>())) {
            return std::string("config file '") + path + "': \"" + key +
                   "\" must be an http or https URL";
        }
        target = json[key].get<std::string>();
        return "";
    };
    // The keys are stored one after another, so a bad "assets" is found after the other two have
    // been written: with an error text the config may be partly changed.
    for (auto [key, target] : {std::pair{"backend", &config.backendUrl},
                               std::pair{"announcements", &config.announcementsUrl},
                               std::pair{"assets", &config.assetsUrl}}) {
        if (std::string error = readUrl(key, *target); !error.empty()) {
            return error;
        }
    }
    if (json.contains("resources")) {
        if (!json["resources"].is_string()) {
            return "config file '" + path + "': \"resources\" must be a folder path";
        }
        config.resourcesDir = json["resources"].get<std::string>();
    }
    if (json.contains("font")) {
        if (!json["font"].is_string()) {
            return "config file '" + path + "': \"font\" must be a font file path";
        }
        config.fontFile = json["font"].get<std::string>();
    }
    return "";
}

}  // namespace

std::string Usage() {
    return "usage: skyvane [--headless] [--data-dir DIR] [--config FILE] [--backend URL] "
           "[--announcements URL]\n"
           "               [--assets URL] [--position LAT,LON] [--platform NAME] "
           "[--app-version TEXT]\n"
           "               [--language NAME] [--seconds S] [--trace] [--script FILE] "
           "[--screenshot FILE]\n"
           "               [--link URL]\n"
           "\n"
           "  --headless           run without a window\n"
           "  --data-dir DIR       where settings and cached pictures live\n"
           "  --config FILE        a JSON file with \"backend\", \"announcements\", \"assets\" "
           "and \"resources\"\n"
           "                       (and \"font\", the labels' TrueType file)\n"
           "  --backend URL        the REST backend\n"
           "  --announcements URL  the announcements host\n"
           "  --assets URL         the asset host of celebrity pictures\n"
           "  --position LAT,LON   the device position the location service reports\n"
           "  --platform NAME      the platform name sent to the backend\n"
           "  --app-version TEXT   the application version sent to the backend\n"
           "  --language NAME      the system language, such as english or polish\n"
           "  --seconds S          quit after S seconds\n"
           "  --trace              print engine events on stderr\n"
           "  --script FILE        drive the run with input lines\n"
           "  --screenshot FILE    write the last frame as a PNG before quitting\n"
           "  --link URL           the link the application was opened with (read with "
           "--platform android)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    engine::AppConfig& config = result.config;
    // Returns a copy of the result, including whatever the config holds so far; the outcome tells
    // the caller not to run with it.
    auto fail = [&](std::string message) {
        result.outcome = ParseResult::Outcome::Error;
        result.message = "skyvane: " + std::move(message);
        return result;
    };
    // The config file comes first, so that the command line overrides it wherever it stands.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        // A --config standing last has no value and is left to the main loop, which reports it.
        // With several files, a later one wins for the keys they share.
        if (arguments[i] == "--config") {
            if (std::string error = ApplyConfigFile(arguments[i + 1], config); !error.empty()) {
                return fail(error);
            }
        }
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Help counts only when it is reached: an unreadable config file or a bad option to its
        // left is reported instead.
        if (flag == "--help" || flag == "-h") {
            result.outcome = ParseResult::Outcome::Help;
            result.message = Usage();
            return result;
        }
        if (flag == "--headless") {
            config.headless = true;
            continue;
        }
        if (flag == "--trace") {
            config.trace = true;
            continue;
        }
        // "--config" is listed so that its value is stepped over in this pass; no branch below
        // stores it, as the first pass has applied it.
        static const char* kWithValue[] = {
            "--data-dir", "--config",     "--backend",     "--announcements", "--assets",
            "--position", "--platform",   "--app-version", "--language",      "--seconds",
            "--script",   "--screenshot", "--link"};
        bool known = false;
        for (const char* candidate : kWithValue) {
            known = known || flag == candidate;
        }
        if (!known) {
            return fail("unknown option '" + flag + "'");
        }
        if (i + 1 >= arguments.size()) {
            return fail("option '" + flag + "' needs a value");
        }
        // Taking the value moves the index past it, so it is not read as a flag, even when it
        // begins with dashes.
        const std::string& value = arguments[++i];
        auto bad = [&](const std::string& expected) {
            return fail("option '" + flag + "' needs " + expected + ", got '" + value + "'");
        };
        if (flag == "--backend" || flag == "--announcements" || flag == "--assets") {
            if (!IsHttpUrl(value)) {
                return bad("an http or https URL");
            }
            (flag == "--backend"         ? config.backendUrl
             : flag == "--announcements" ? config.announcementsUrl
                                         : config.assetsUrl) = value;
        } else if (flag == "--position") {
            std::pair<double, double> position;
            if (!ParsePosition(value, position)) {
                return bad("LAT,LON in degrees");
            }
            config.position = position;
        } else if (flag == "--seconds") {
            double seconds = 0;
            // Zero is refused because RunProgram takes seconds of 0 as no time limit.
            if (!ParseDouble(value, seconds) || seconds <= 0) {
                return bad("a positive number of seconds");
            }
            config.seconds = seconds;
        } else if (value.empty()) {
            // The branches above refuse empty text through their own checks; this one does it for
            // the flags below. RunProgram reads an empty data folder, script or screenshot path as
            // not given.
            return bad("a value");
        } else if (flag == "--data-dir") {
            config.dataDir = value;
        } else if (flag == "--platform") {
            config.platform = value;
        } else if (flag == "--app-version") {
            config.appVersion = value;
        } else if (flag == "--language") {
            config.language = value;
        } else if (flag == "--script") {
            config.scriptFile = value;
        } else if (flag == "--screenshot") {
            config.screenshotFile = value;
        } else if (flag == "--link") {
            config.link = value;
        }
    }
    return result;
}

}  // namespace app
