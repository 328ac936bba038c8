#include "engagement/dailybonus/DailyBonusData.h"

#include "core/AuxiliaryMethods.h"
#include "engagement/JsonRecord.h"

namespace skyvane {

namespace {

std::optional<std::string> ErrorText(const nlohmann::json& json) {
    std::optional<std::string> error;
    AuxiliaryMethods::JSONObjectGetField(json, "error", error);
    return error;
}

std::optional<DailyBonusData> OptionalBonus(const nlohmann::json& json, std::string_view key) {
    const nlohmann::json* field = FieldOf(json, key);
    if (field == nullptr) {
        return std::nullopt;
    }
    return DailyBonusData(*field);
}

}  // namespace

DailyBonusData::DailyBonusData(const nlohmann::json& json) {
    if (!HasKeys(json, {"name", "cash", "coins"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "name", name);
    AuxiliaryMethods::JSONObjectGetField(json, "cash", cash);
    AuxiliaryMethods::JSONObjectGetField(json, "coins", coins);
    double multiplier = 0.0;
    AuxiliaryMethods::JSONObjectGetField(json, "cashMultiplier", multiplier);
    cashMultiplier = ToFloat(multiplier);
    AuxiliaryMethods::JSONObjectGetField(json, "coinsMultiplier", multiplier);
    coinsMultiplier = ToFloat(multiplier);
}

DailyBonusServer::DailyBonusServer(const nlohmann::json& json) {
    if (HasKeys(json, {"bonus", "availableTimestamp"})) {
        bonus = DailyBonusData(*FieldOf(json, "bonus"));
        AuxiliaryMethods::JSONObjectGetField(json, "availableTimestamp", availableTimestamp);
    }
    error = ErrorText(json);
}

DailyBonusWages::DailyBonusWages(const nlohmann::json& json) {
    if (const nlohmann::json* table = FieldOf(json, "dailyBonus")) {
        bonus.emplace();
        if (table->is_array()) {
            for (const nlohmann::json& element : *table) {
                bonus->emplace_back(element);
            }
        }
    }
    error = ErrorText(json);
}

DailyBonusClaimedSever::DailyBonusClaimedSever(const nlohmann::json& json) {
    claimed = OptionalBonus(json, "claimed");
    nextBonus = OptionalBonus(json, "nextBonus");
    error = ErrorText(json);
}

engine::TimeSpan DailyBonusFetchScheduler::TimeToNextFetch() const {
    return m_nextFetchTime - engine::DateTime::Now();
}

}  // namespace skyvane
