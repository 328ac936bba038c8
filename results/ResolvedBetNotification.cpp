/*
 * Builds the bet that the game shows, either from a record of the notifications service or as a
 * fixed sample. The record path copies the values over and changes three things on the way: Unix
 * times become local date-times, sky codes become enum values, and the numeric type becomes one of
 * two kinds. Neither path computes or checks a result; wins and mistakes are taken as given.
 */
#include "results/ResolvedBetNotification.h"

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"

namespace skyvane {

ResolvedBetNotification::ResolvedBetNotification() {
    m_type = NotificationType::ResolvedBet;
    engine::DateTime now = engine::DateTime::Now();
    // Created a day ago but resolved an hour ago, both counted from the one clock reading above.
    m_dateTime = now.AddDays(-1);
    // Without a current profile the user id stays empty.
    if (auto profile = Neighbours::Current().CurrentUserProfile()) {
        m_userID = profile->UserID;
    }
    Bet_LocationID = 795157;
    User_Temperature_Low = 21;
    User_Temperature_High = 21;
    User_WindSpeed_Low = 1;
    User_WindSpeed_High = 6;
    User_Overcast = WeatherOvercast::Clear;
    // The sample misses two parameters: 20 lies outside 21 to 21, and the wind of 8 lies outside 1
    // to 6.
    Actual_Temperature_Low = 20;
    Actual_Temperature_High = 20;
    Actual_WindSpeed_Low = 8;
    Actual_WindSpeed_High = 8;
    Actual_Overcast = WeatherOvercast::Clear;
    Bet_Time_Resolved = now.AddHours(-1);
    Wager = 1500;
    // More than the stake of 1500, so WasBetWon() is true.
    Win = 2500;
    m_notificationID = "asfdsa";
    LeaderboardScore = 520;
    MistakesTemperature = 1;
    MistakesOvercast = 0;
    MistakesWindSpeed = 1;
}

// The odds and the claimed flag of the record are not carried over. Types 3 and 4 give
// ResolvedCelebrityBet, and any other number falls back to ResolvedBet.
ResolvedBetNotification::ResolvedBetNotification(const ResolvedBetNotificationServer& n)
    : User_Temperature_Low(n.user_temp_low),
      User_Temperature_High(n.user_temp_high),
      User_WindSpeed_Low(n.user_windspd_low),
      User_WindSpeed_High(n.user_windspd_high),
      TemperatureUnits(n.temperatureUnits),
      // Sky codes are taken over as they are, without a range check.
      User_Overcast(static_cast<WeatherOvercast>(n.user_overcast)),
      Actual_Temperature_Low(n.actual_temp_low),
      Actual_Temperature_High(n.actual_temp_high),
      Actual_WindSpeed_Low(n.actual_windspd_low),
      Actual_WindSpeed_High(n.actual_windspd_high),
      Actual_Overcast(static_cast<WeatherOvercast>(n.actual_overcast)),
      Bet_Time_Resolved(AuxiliaryMethods::UnixTimeStampToLocalDateTime(n.bet_resolution_time)),
      Bet_LocationID(n.bet_locationID),
      Wager(n.bet_cash_spent),
      Win(n.bet_cash_won),
      LeaderboardScore(n.leaderboard_score),
      MistakesTemperature(n.mistakesTemperature),
      MistakesOvercast(n.mistakesOvercast),
      MistakesWindSpeed(n.mistakesWindspeed),
      TotalMistakes(n.totalMistakes),
      bet_id(n.bet_id),
      DataBeforeApplyingItem(n.dataBeforeApplyingItem),
      ItemsList(n.itemsList),
      m_dateTime(AuxiliaryMethods::UnixTimeStampToLocalDateTime(n.time_created)),
      m_type(n.type == 3 || n.type == 4 ? NotificationType::ResolvedCelebrityBet
                                        : NotificationType::ResolvedBet),
      m_userID(n.user_id),
      m_notificationID(n.notification_id) {}

}  // namespace skyvane
