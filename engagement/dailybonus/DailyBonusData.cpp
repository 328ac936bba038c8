/*
 * Turns parsed daily-bonus JSON into records and works out the wait until the next scheduled read.
 * Each constructor describes its keys in a static table of key, member, presence rule and
 * converter, and hands it to wire::ReadRecord. DailyBonusData is the nested record that the three
 * replies share.
 */
#include "engagement/dailybonus/DailyBonusData.h"

#include "core/json/RecordReader.h"

namespace skyvane {

DailyBonusData::DailyBonusData(const nlohmann::json& json) {
    using R = DailyBonusData;
    static const wire::Field<R> kFields[] = {
        {"name", &R::name, wire::Required, wire::WrittenText},
        {"cash", &R::cash, wire::Required, wire::Int},
        {"coins", &R::coins, wire::Required, wire::Int},
        {"cashMultiplier", &R::cashMultiplier, wire::Optional, wire::FloatToInfinity},
        {"coinsMultiplier", &R::coinsMultiplier, wire::Optional, wire::FloatToInfinity},
    };
    wire::ReadRecord(json, *this, kFields);
}

DailyBonusServer::DailyBonusServer(const nlohmann::json& json) {
    // The bonus and its time come together or not at all; the error stands alone.
    using R = DailyBonusServer;
    static const wire::Field<R> kFields[] = {
        {"bonus", &R::bonus, wire::Required, wire::Nested<DailyBonusData>},
        {"availableTimestamp", &R::availableTimestamp, wire::Required, wire::Double},
    };
    wire::ReadRecord(json, *this, kFields);
    // Read outside the table, so a reply that carries only an error still yields its text.
    error = wire::ReadField(json, "error", wire::WrittenText);
}

DailyBonusWages::DailyBonusWages(const nlohmann::json& json) {
    using R = DailyBonusWages;
    // Both keys are optional, so a reply with only "error" leaves the table absent.
    static const wire::Field<R> kFields[] = {
        {"dailyBonus", &R::bonus, wire::Optional, wire::Array{wire::Nested<DailyBonusData>}},
        {"error", &R::error, wire::Optional, wire::WrittenText},
    };
    wire::ReadRecord(json, *this, kFields);
}

DailyBonusClaimedSever::DailyBonusClaimedSever(const nlohmann::json& json) {
    using R = DailyBonusClaimedSever;
    static const wire::Field<R> kFields[] = {
        {"claimed", &R::claimed, wire::Optional, wire::Nested<DailyBonusData>},
        {"nextBonus", &R::nextBonus, wire::Optional, wire::Nested<DailyBonusData>},
        {"error", &R::error, wire::Optional, wire::WrittenText},
    };
    wire::ReadRecord(json, *this, kFields);
}

// At 12:00:00 a read set for 12:00:05 gives five seconds. A time already past gives a negative
// span, and so does the minimum date-time, so check NextFetchTime first to tell "none" from
// "overdue".
engine::TimeSpan DailyBonusFetchScheduler::TimeToNextFetch() const {
    return m_nextFetchTime - engine::DateTime::Now();
}

}  // namespace skyvane
