/*
 * Turns the leaderboard service's JSON replies into entry and list records, using field tables
 * that pair each key with a member and a reader. Both reply constructors read their entries
 * through EntryKind, whose flag selects how the points of a board are read: as a whole number or
 * as a fraction scaled by 10000. A board whose points change their unit therefore has to change
 * its flag in the table.
 */
#include "engagement/leaderboard/LeaderboardRecords.h"

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

// The accuracy board sends its points as a fraction: 0.8765 is shown as 8765.
using PercentPoints = wire::ScaledFraction<10000>;

// The points reader is a template argument, so each reader gets its own static table, built on
// first use. The array outlives the call, which keeps a returned table that refers to it valid.
template <class Points>
wire::Table<LeaderboardsPlayerData> EntryFields() {
    using R = LeaderboardsPlayerData;
    static const wire::Field<R> fields[] = {
        {"place", &R::place, wire::Required, wire::Long},
        {"points", &R::points, wire::Required, Points()},
        {"user_id", &R::user_id, wire::Optional, wire::WrittenText},
        {"displayName", &R::displayName, wire::Optional, wire::WrittenText},
    };
    return fields;
}

// One entry of a board whose points are, or are not, a fraction.
struct EntryKind {
    using Value = LeaderboardsPlayerData;
    // Set per key in the tables below: true for the two accuracy keys, false for the others.
    bool isPercent;
    Value Read(const nlohmann::json& value) const {
        return LeaderboardsPlayerData(value, isPercent);
    }
};

}  // namespace

LeaderboardsPlayerData::LeaderboardsPlayerData(const nlohmann::json& json, bool isPercent) {
    if (isPercent) {
        wire::ReadRecord(json, *this, EntryFields<PercentPoints>());
    } else {
        wire::ReadRecord(json, *this, EntryFields<wire::ReadBy<&wire::ReadLong>>());
    }
}

LeaderboardsServer::LeaderboardsServer(const nlohmann::json& json) {
    // The lists sit one level down. Without "players" all four stay absent, which
    // LeaderboardService later passes on as empty lists.
    const nlohmann::json* players = wire::FieldOf(json, "players");
    if (players == nullptr) {
        engine::Log::Warning("LeaderboardsServer response not contains players field!");
        return;
    }
    using R = LeaderboardsServer;
    static const wire::Field<R> kFields[] = {
        {"topPlayers", &R::topPlayers, wire::Optional, wire::Array{EntryKind{false}}},
        {"topPlayersCelebrityMode", &R::topPlayersCelebrityMode, wire::Optional,
         wire::Array{EntryKind{false}}},
        {"topPlayersStarsCount", &R::topPlayersStarsCount, wire::Optional,
         wire::Array{EntryKind{false}}},
        {"topPlayersStandardAccuracy", &R::topPlayersStandardAccuracy, wire::Optional,
         wire::Array{EntryKind{true}}},
    };
    // Each list that is missing is named; the others are read all the same.
    for (const wire::Field<R>& field : kFields) {
        if (!wire::HasKey(players, field.key())) {
            engine::Log::Warning("LeaderboardsServer response not contains " +
                                 std::string(field.key()) + " field!");
        }
    }
    // Reads from the inner object, not from the whole reply.
    wire::ReadRecord(players, *this, kFields);
}

LeaderboardsCurrentPlayerServer::LeaderboardsCurrentPlayerServer(const nlohmann::json& json) {
    using R = LeaderboardsCurrentPlayerServer;
    // No key is checked for here, unlike in the top lists. LeaderboardService looks at "player"
    // alone to decide whether the reply is usable.
    static const wire::Field<R> kFields[] = {
        {"player", &R::player, wire::Optional, EntryKind{false}},
        {"playerCelebrityMode", &R::playerCelebrityMode, wire::Optional, EntryKind{false}},
        {"playerWonBetsCount", &R::playerStandardWonBetsMode, wire::Optional, EntryKind{false}},
        {"playerAccuracy", &R::playerStandardAccuracyMode, wire::Optional, EntryKind{true}},
        {"playerStarsCount", &R::playerStarsCount, wire::Optional, EntryKind{false}},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
