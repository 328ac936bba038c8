#pragma once
// What the side modes' areas (daily bonus, quick bets, announcements, quizzes, leaderboards)
// share: moments of the stand-in's clock as the game's clock will read them, the player id of
// a path, and the station of the request. An area whose calls change state keeps its own
// Replies (StandinCore.h) for their repeats.
#include <chrono>
#include <optional>
#include <string>

#include "standin/AccountArea.h"
#include "standin/StandinCore.h"
#include "standin/Stations.h"

namespace standin::side_modes {

// Unix seconds now on the real clock, which the game's clock follows.
inline double RealNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The stand-in's clock may run faster than the game's; a moment it names goes out as the
// real time at which it will come, so that the game waits as long as the stand-in does.
inline double WireTime(const Context& context, double standinTime) {
    const double speed = context.clock.Speed();
    return speed == 1.0 ? standinTime : RealNow() + (standinTime - context.clock.Now()) / speed;
}

// The stand-in's moment of a moment the game sent, read as WireTime writes it.
inline double StandinTime(const Context& context, double wireTime) {
    const double speed = context.clock.Speed();
    return speed == 1.0 ? wireTime : context.clock.Now() + (wireTime - RealNow()) * speed;
}

// A player id from a path: letters, digits, "_", "-" and "." only, so that it reads the same
// in every area.
inline std::optional<std::string> PlayerId(const std::string& text) {
    if (text.empty() || text.size() > 128) {
        return std::nullopt;
    }
    for (char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-' || c == '.';
        if (!plain) {
            return std::nullopt;
        }
    }
    return text;
}

// The player that the path names, when the request's token is that player's; otherwise answers
// 403 (an unknown or foreign token) or 404 (no such id) and gives null.
inline Player* Authorized(Context& context, const httplib::Request& request,
                          const std::string& pathId, httplib::Response& response) {
    AccountState& accounts = context.State<AccountState>();
    Player* caller = accounts.PlayerOfRequest(request);
    if (caller == nullptr || !PlayerId(pathId) || caller->id != pathId) {
        SendError(response, caller == nullptr ? 403 : 404,
                  caller == nullptr ? "Forbidden" : "NotFound");
        return nullptr;
    }
    return caller;
}

// The station nearest to the request's "x-coordinates" ("lat,lon"), or the first demo
// station when the request names none.
inline const Station& StationOf(const httplib::Request& request) {
    const std::string coordinates = request.get_header_value("x-coordinates");
    const std::size_t comma = coordinates.find(',');
    if (comma != std::string::npos) {
        std::optional<double> lat = ParseNumber(coordinates.substr(0, comma));
        std::optional<double> lon = ParseNumber(coordinates.substr(comma + 1));
        if (lat && lon && *lat >= -90 && *lat <= 90 && *lon >= -180 && *lon <= 180) {
            return ClosestStation(*lat, *lon);
        }
    }
    return Stations().front();
}

}  // namespace standin::side_modes
