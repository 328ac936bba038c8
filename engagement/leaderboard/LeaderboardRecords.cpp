#include "engagement/leaderboard/LeaderboardRecords.h"

#include "core/AuxiliaryMethods.h"
#include "engagement/JsonRecord.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

std::optional<LeaderboardList> ReadList(const nlohmann::json& players, std::string_view key,
                                        bool isPercent) {
    const nlohmann::json* list = FieldOf(players, key);
    if (list == nullptr) {
        engine::Log::Warning("LeaderboardsServer response not contains " + std::string(key) +
                             " field!");
        return std::nullopt;
    }
    LeaderboardList entries;
    if (list->is_array()) {
        for (const nlohmann::json& element : *list) {
            entries.emplace_back(element, isPercent);
        }
    }
    return entries;
}

std::optional<LeaderboardsPlayerData> ReadEntry(const nlohmann::json& json, std::string_view key,
                                                bool isPercent) {
    const nlohmann::json* entry = FieldOf(json, key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return LeaderboardsPlayerData(*entry, isPercent);
}

}  // namespace

LeaderboardsPlayerData::LeaderboardsPlayerData(const nlohmann::json& json, bool isPercent) {
    if (!HasKeys(json, {"place", "points"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "place", place);
    if (isPercent) {
        double fraction = 0.0;
        AuxiliaryMethods::JSONObjectGetField(json, "points", fraction);
        // Scaled in single precision, as the board has always shown it: 0.8765 gives 8765.
        float scaled = ToFloat(fraction) * 10000.0f;
        points = AuxiliaryMethods::ToInt64Saturated(static_cast<double>(scaled));
    } else {
        AuxiliaryMethods::JSONObjectGetField(json, "points", points);
    }
    AuxiliaryMethods::JSONObjectGetField(json, "user_id", user_id);
    AuxiliaryMethods::JSONObjectGetField(json, "displayName", displayName);
}

LeaderboardsServer::LeaderboardsServer(const nlohmann::json& json) {
    const nlohmann::json* players = FieldOf(json, "players");
    if (players == nullptr) {
        engine::Log::Warning("LeaderboardsServer response not contains players field!");
        return;
    }
    topPlayers = ReadList(*players, "topPlayers", false);
    topPlayersCelebrityMode = ReadList(*players, "topPlayersCelebrityMode", false);
    topPlayersStarsCount = ReadList(*players, "topPlayersStarsCount", false);
    topPlayersStandardAccuracy = ReadList(*players, "topPlayersStandardAccuracy", true);
}

LeaderboardsCurrentPlayerServer::LeaderboardsCurrentPlayerServer(const nlohmann::json& json) {
    player = ReadEntry(json, "player", false);
    playerCelebrityMode = ReadEntry(json, "playerCelebrityMode", false);
    playerStandardWonBetsMode = ReadEntry(json, "playerWonBetsCount", false);
    playerStandardAccuracyMode = ReadEntry(json, "playerAccuracy", true);
    playerStarsCount = ReadEntry(json, "playerStarsCount", false);
}

}  // namespace skyvane
