#pragma once
// The bet the place-bet screen puts together: station, slot, the three chosen parameters, the
// units, the odds of the last odds reply, the stake and the chosen items. The odds request reads
// it, and the place request turns it into the element whose fields make the place-bet body.
//
// It answers the notification interface too, though nothing treats it as a notification.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bets/BetServer.h"
#include "core/sky/WeatherOvercast.h"
#include "results/INotification.h"

namespace skyvane {

class BetDataObject : public INotification {
public:
    enum class BetTemperatureUnits { Celsius = 0, Fahrenheit = 1 };

    // The wind unit is kept when it is exactly "mps", "mph" or "bft" and becomes "kph"
    // otherwise ("unset" included).
    BetDataObject(std::optional<std::string> userid, std::int32_t locationID,
                  double timestampOfResolution, std::int64_t timeslotHours, float odds,
                  std::int64_t wager, WeatherOvercast weatherParam,
                  std::int32_t temperatureLowParam, std::int32_t temperatureHighParam,
                  std::int32_t windLowParam, std::int32_t windHighParam,
                  BetTemperatureUnits tempUnits, std::string_view windSpeedUnits);

    // Always ResolvedBet.
    NotificationType Type() const override { return NotificationType::ResolvedBet; }
    std::optional<std::string> UserID() const override { return m_userID; }
    void SetUserID(std::optional<std::string> userID) override { m_userID = std::move(userID); }
    // The local reading of the resolution moment; setting it stores its whole Unix seconds.
    engine::DateTime DateTime() const override;
    void SetDateTime(const engine::DateTime& dateTime) override;
    std::optional<std::string> NotificationID() const override { return m_notificationID; }
    void SetNotificationID(std::optional<std::string> notificationID) override {
        m_notificationID = std::move(notificationID);
    }

    // Odds widened to double times the wager, truncated: odds 2.3f and 100 give 229.
    std::int64_t Win() const;

    // The element the place-bet body is written from.
    BetServerElement ToBetServerElement() const;
    // The bet over fifteen lines (fourteen without items), for the log.
    std::string ToString() const;

    std::string WindSpeedUnits;
    std::optional<std::string> BetID;
    // Unix seconds at which the bet resolves.
    double TimestampOfResolution = 0.0;
    std::int32_t LocationID = 0;
    std::int64_t TimeslotHours = 0;
    float Odds = 0.0f;
    std::int64_t Wager = 0;
    WeatherOvercast WeatherParam = WeatherOvercast::Clear;
    std::int32_t TemperatureMinParam = 0;
    std::int32_t TemperatureMaxParam = 0;
    std::int32_t WindMinParam = 0;
    std::int32_t WindMaxParam = 0;
    BetTemperatureUnits betTemperatureUnits = BetTemperatureUnits::Celsius;
    bool WasBetResolved = false;
    // Absent until the bet button sets it.
    std::optional<std::vector<std::string>> ItemsList;

private:
    std::optional<std::string> m_userID;
    std::optional<std::string> m_notificationID;
};

// "Celsius" or "Fahrenheit".
std::string BetTemperatureUnitsName(BetDataObject::BetTemperatureUnits units);

}  // namespace skyvane
