#pragma once
// The daily login bonus as the backend sends it: one bonus of the seven-day sequence, the
// available-bonus reply, the bonus table and the claim reply. Every record is built from a
// parsed JSON value (or from nothing, which leaves it empty) and never logs: a key that is
// missing just leaves its field empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

namespace skyvane {

// One bonus, "Day 1" to "Day 7". "name", "cash" and "coins" come together or not at all.
struct DailyBonusData {
    std::optional<std::string> name;
    std::int32_t cash = 0;
    std::int32_t coins = 0;
    // 0, not 1, when the backend leaves them out.
    float cashMultiplier = 0.0f;
    float coinsMultiplier = 0.0f;

    DailyBonusData() = default;
    explicit DailyBonusData(const nlohmann::json& json);
};

// The available-bonus reply.
struct DailyBonusServer {
    // Read together with availableTimestamp, only when both keys are there.
    std::optional<DailyBonusData> bonus;
    // Unix seconds (may carry a fraction): when the next bonus becomes available.
    double availableTimestamp = 0.0;
    std::optional<std::string> error;

    DailyBonusServer() = default;
    explicit DailyBonusServer(const nlohmann::json& json);

    // A bonus with a name (an empty one counts) can be claimed now.
    bool IsBonusAvailable() const { return bonus.has_value() && bonus->name.has_value(); }
};

// The bonus table.
struct DailyBonusWages {
    // Absent when the reply has no "dailyBonus".
    std::optional<std::vector<DailyBonusData>> bonus;
    std::optional<std::string> error;

    DailyBonusWages() = default;
    explicit DailyBonusWages(const nlohmann::json& json);
};

// The claim reply.
struct DailyBonusClaimedSever {
    // The bonus just paid, with the backend's multipliers applied.
    std::optional<DailyBonusData> claimed;
    std::optional<DailyBonusData> nextBonus;
    std::optional<std::string> error;

    DailyBonusClaimedSever() = default;
    explicit DailyBonusClaimedSever(const nlohmann::json& json);
};

// The one pending re-read of the available bonus; the minimum date-time means none.
class DailyBonusFetchScheduler {
public:
    const engine::DateTime& NextFetchTime() const { return m_nextFetchTime; }
    void SetNextFetchTime(const engine::DateTime& time) { m_nextFetchTime = time; }
    void Set(const engine::DateTime& nextFetchTime) { m_nextFetchTime = nextFetchTime; }
    void Reset() { m_nextFetchTime = engine::DateTime::MinValue(); }
    // NextFetchTime minus the current local time.
    engine::TimeSpan TimeToNextFetch() const;

private:
    engine::DateTime m_nextFetchTime = engine::DateTime::MinValue();
};

}  // namespace skyvane
