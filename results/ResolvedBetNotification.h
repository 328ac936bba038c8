#pragma once
// A resolved bet as the game shows and claims it, made from the notifications service's record:
// local times, the kind, both ranges and sky conditions, the stake, the payout and the mistakes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/sky/WeatherOvercast.h"
#include "results/DataBeforeApplyingItem.h"
#include "results/INotification.h"
#include "results/ResolvedBetNotificationServer.h"

namespace skyvane {

class ResolvedBetNotification : public INotification {
public:
    // A fixed sample, made a day ago for the current player.
    ResolvedBetNotification();
    explicit ResolvedBetNotification(const ResolvedBetNotificationServer& n);

    NotificationType Type() const override { return m_type; }
    void SetType(NotificationType type) { m_type = type; }
    std::optional<std::string> UserID() const override { return m_userID; }
    void SetUserID(std::optional<std::string> userID) override { m_userID = std::move(userID); }
    engine::DateTime DateTime() const override { return m_dateTime; }
    void SetDateTime(const engine::DateTime& dateTime) override { m_dateTime = dateTime; }
    std::optional<std::string> NotificationID() const override { return m_notificationID; }
    void SetNotificationID(std::optional<std::string> notificationID) override {
        m_notificationID = std::move(notificationID);
    }

    // Won when the payout exceeds the stake.
    bool WasBetWon() const { return Win > Wager; }

    std::int32_t User_Temperature_Low = 0;
    std::int32_t User_Temperature_High = 0;
    std::int32_t User_WindSpeed_Low = 0;
    std::int32_t User_WindSpeed_High = 0;
    std::optional<std::string> TemperatureUnits;
    WeatherOvercast User_Overcast = WeatherOvercast::Clear;
    std::int32_t Actual_Temperature_Low = 0;
    std::int32_t Actual_Temperature_High = 0;
    std::int32_t Actual_WindSpeed_Low = 0;
    std::int32_t Actual_WindSpeed_High = 0;
    WeatherOvercast Actual_Overcast = WeatherOvercast::Clear;
    // A local reading.
    engine::DateTime Bet_Time_Resolved;
    std::int32_t Bet_LocationID = 0;
    // The stake.
    std::int64_t Wager = 0;
    // The payout.
    std::int64_t Win = 0;
    std::int64_t LeaderboardScore = 0;
    std::int32_t MistakesTemperature = 0;
    std::int32_t MistakesOvercast = 0;
    std::int32_t MistakesWindSpeed = 0;
    std::int32_t TotalMistakes = 0;
    std::optional<std::string> bet_id;
    std::optional<skyvane::DataBeforeApplyingItem> DataBeforeApplyingItem;
    std::vector<std::string> ItemsList;

private:
    engine::DateTime m_dateTime;
    NotificationType m_type = NotificationType::ResolvedBet;
    std::optional<std::string> m_userID;
    std::optional<std::string> m_notificationID;
};

}  // namespace skyvane
